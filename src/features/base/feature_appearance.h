#pragma once

#include <string>
#include <string_view>

#include "idl/appearances.h"

class RDxFeature;

// How a feature is coloured.
struct KxFeatureAppearance {
  StyleSourceTypeEnum source = kOwnStyle;
  std::wstring name;  // Of its own appearance or its first body's; empty for the part's.
};

// E_FAIL for a null feature, and for an override that names no colour.
HRESULT KxDescribeAppearance(const RDxFeature* feature, KxFeatureAppearance& appearance);
// E_INVALIDARG, naming the argument, for a code that is no source of a style.
HRESULT KxRequireStyleSource(LONG source, std::wstring_view argument);

// The older form of the same. The style is null when the feature's bodies show several.
HRESULT KxGetStyleOfFeature(const RDxFeature* feature, StyleSourceTypeEnum* source, Asset** style);
