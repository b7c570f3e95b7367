#pragma once

#include "core/factory/private_factory.h"
#include "featsvc/swept/coil_operations.h"

// Readers of what clients give to coils.

// A text gives itself and 0; a null text is E_INVALIDARG; anything else must convert to a number,
// which comes with an empty text.
HRESULT KxReadCoilValue(const VARIANT& value, KxFeatureValue& result);
// The same, where a value left out gives the fallback.
HRESULT KxReadOptionalCoilValue(const VARIANT& value, double fallback, KxFeatureValue& result);

// A work axis of the document or a sketch line. `known` is false for any other object, which
// leaves the axis empty. E_INVALIDARG for a work axis of another document or component.
HRESULT KxReadCoilAxis(CCalvoraPvtFactory& factory, IUnknown* object, KxCoilAxis& axis,
                       bool& known);
