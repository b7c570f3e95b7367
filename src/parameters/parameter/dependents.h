#pragma once

#include "paramcore/node_set.h"

// What a user would say that the parameter drives: its dependents in the browser, and for each
// hidden one the object that it serves.
RDxNodeSet KxFindDrivenNodes(const RDxNode& parameter);
