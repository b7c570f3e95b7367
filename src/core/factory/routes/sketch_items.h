#pragma once

#include "core/factory/routes/route.h"

// Texts and pictures of 2D sketches, which are reached through their sketch.

// One that was picked inside a block is seen through the instances of the pick.
HRESULT KxAnswerWithTextBox(const KxObjectRequest& request);
HRESULT KxAnswerWithSketchImage(const KxObjectRequest& request);
