#pragma once

#include <string_view>

#include "core/factory/private_factory.h"
#include "featsvc/feature_axis.h"

// What a feature winds or turns round, as a client gives it: a work axis of the document or a
// sketch line. `known` is false for any other object, which leaves the axis empty. E_INVALIDARG for
// a work axis of another document or component, which names `argument`.
HRESULT KxReadFeatureAxis(CCalvoraPvtFactory& factory, IUnknown* object, KxFeatureAxis& axis,
                          bool& known, std::wstring_view argument = {});
