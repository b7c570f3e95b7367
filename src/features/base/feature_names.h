#pragma once

#include "core/item_lookup.h"

class RDxBaseSolidCollector;
class RDxNode;

// The collector that shows a feature without a place in the browser, or null.
RDxBaseSolidCollector* KxGetBaseSolidCollector(const RDxNode* feature);

// What the browser calls the feature, which may be nothing; then its own name.
KxItemNames KxGetFeatureNames(const RDxNode& feature);
// The first of those that is not empty.
HRESULT KxGetFeatureName(const RDxNode* feature, BSTR* name);
