#pragma once

#include "core/factory/routes/route.h"

HRESULT KxAnswerWithFeature(const KxObjectRequest& request);
HRESULT KxAnswerWithFeatureDimension(const KxObjectRequest& request);
HRESULT KxAnswerWithEndOfFeatures(const KxObjectRequest& request);
// A loop of a sketch that a pick names as a path.
HRESULT KxAnswerWithPath(const KxObjectRequest& request);
