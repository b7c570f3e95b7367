#pragma once

#include "core/factory/routes/route.h"

// Circular and rectangular patterns of 2D sketches.
HRESULT KxAnswerWithSketchPattern(const KxObjectRequest& request);
