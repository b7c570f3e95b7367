#pragma once

#include "core/factory/routes/route.h"

HRESULT KxAnswerWithFeature(const KxObjectRequest& request);
HRESULT KxAnswerWithFeatureDimension(const KxObjectRequest& request);
HRESULT KxAnswerWithEndOfFeatures(const KxObjectRequest& request);
// A loop of a sketch that a pick names as a path.
HRESULT KxAnswerWithPath(const KxObjectRequest& request);
// An occurrence of a pattern feature, which a pick names by its number as the client id.
HRESULT KxAnswerWithPatternElement(const KxObjectRequest& request);
