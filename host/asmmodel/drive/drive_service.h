#pragma once

#include <map>
#include <memory>

#include "asmmodel/drive/drives.h"
#include "paramcore/complex_template.h"

// Drives the relations of one assembly, and keeps what its user interface has recorded.
std::unique_ptr<IKxDriveService> KxMakeDriveService(RDxComplexTemplate& root);
