#pragma once

#include "annosvc/dimension_service.h"
#include "support/scene.h"
#include "support/test_document.h"

// A linear dimension between the bottom and the top of the solid, made as the host makes one,
// on the plane of its front.
DUx3DDimension* AddHeightDimension(const TestDocument& part, RDxBody& solid);

// A part with a linear dimension between the bottom and the top of a block, and that dimension
// seen through an occurrence of the part.
Scene LinearDimensionsScene();
