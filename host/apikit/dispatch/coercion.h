#pragma once

// Conversions between what late-bound clients pass or can use, and what members declare.

#include "apikit/description.h"
#include "platform/atl/com_variant.h"

// Converts `source`, or what it refers to, to the parameter's type. An object is queried for the
// declared interface, and an array is converted element by element.
HRESULT KxCoerce(const VARIANT& source, const KxParameterDescription& parameter,
                 CComVariant& result);

// The zero, or the null, of a type.
KX_HOST_API CComVariant KxZeroOf(VARTYPE type);

// What an optional parameter receives when its argument is omitted.
KX_HOST_API CComVariant KxDefaultOf(const KxParameterDescription& parameter);

// Makes a member's result usable by scripts. They can only index arrays of VARIANT, and they see
// only the members of the IDispatch that they are given, which for a proxy must be its own.
HRESULT KxAdaptForScripts(CComVariant& value);

// Where a VARIANT keeps a value of that type; for VT_VARIANT, the VARIANT itself.
inline void* KxPayloadOf(VARIANT& value, VARTYPE type) {
  return type == VT_VARIANT ? static_cast<void*>(&value) : &value.byref;
}
