#pragma once

#include <vector>

#include "dsgmodel/sketch/constraint2.h"
#include "dsgmodel/sketch/sketch.h"

// What a new constraint names for the entities, within its transaction: each itself, or a stand-in
// for one inside a block. E_INVALIDARG unless they are distinct entities that the sketch shows.
HRESULT KxUseOperands(RDxPlanarSketch& sketch, const std::vector<RDxIGeometry2>& entities,
                      RDxConstraint2::Operands& operands);
