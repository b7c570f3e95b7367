#pragma once

#include <string>

#include "compsvc/finish_util.h"
#include "support/scene.h"

// A number of a finish feature, 0.1 cm. Such parameters are not a client's to add.
RDxScalar* SeedFinishParameter(const TestDocument& part, CMxFinishParameterType type,
                               const std::wstring& name);

// A part with parameters, tables and groups of every kind, its source of copies, and a drawing.
Scene ParameterScene();
