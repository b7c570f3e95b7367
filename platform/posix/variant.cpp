/*
 * Clears and copies VARIANTs by checking the type tag and handing the contents to the stored-value
 * functions. The tag decides everything, so a VARIANT must be initialized before it is cleared or
 * used as a target.
 */
#include "platform/posix/automation.h"
#include "platform/posix/results.h"
#include "platform/posix/stored_value.h"

namespace {

bool IsValidType(VARTYPE type) {
  if (type == VT_EMPTY || type == VT_NULL) {
    return true;
  }
  // The flags are stripped because the size is that of the bare type. VT_BYREF alone is invalid,
  // as VT_EMPTY has no size.
  return StoredSize(type & ~(VT_ARRAY | VT_BYREF)) != 0;
}

/// A bare VT_VARIANT is a valid type, but there is no room for such a value.
bool OwnsValue(const VARIANT& value) {
  return !(value.vt & VT_BYREF) && value.vt != VT_VARIANT;
}

/// Copies before it clears, because the source may live in what the target owns.
HRESULT Assign(VARIANT& target, VARTYPE type, const void* source) {
  VARIANT copy{};
  copy.vt = type;
  HRESULT result = CopyStoredValue(type, source, copy.wholeValue);
  if (FAILED(result)) {
    return result;
  }
  result = VariantClear(&target);
  if (FAILED(result)) {
    // The target did not take the copy over, so it is freed here.
    VariantClear(&copy);
    return result;
  }
  target = copy;
  return S_OK;
}

}  // namespace

void VariantInit(VARIANT* value) {
  value->vt = VT_EMPTY;
}

HRESULT VariantClear(VARIANT* value) {
  if (!IsValidType(value->vt)) {
    return DISP_E_BADVARTYPE;
  }
  const HRESULT result = OwnsValue(*value) ? FreeStoredValue(value->vt, value->wholeValue) : S_OK;
  value->vt = VT_EMPTY;
  return result;
}

HRESULT VariantCopy(VARIANT* target, const VARIANT* source) {
  if (!IsValidType(source->vt)) {
    return DISP_E_BADVARTYPE;
  }
  if (OwnsValue(*source)) {
    return target == source ? S_OK : Assign(*target, source->vt, source->wholeValue);
  }
  // Copies the address, not the value behind it. The local copy survives clearing when both
  // arguments are the same VARIANT.
  const VARIANT reference = *source;
  const HRESULT result = VariantClear(target);
  if (SUCCEEDED(result)) {
    *target = reference;
  }
  return result;
}

HRESULT VariantCopyInd(VARIANT* target, const VARIANT* source) {
  if (!(source->vt & VT_BYREF)) {
    return VariantCopy(target, source);
  }
  if (!IsValidType(source->vt) || !source->byref) {
    return E_INVALIDARG;
  }
  const VARTYPE type = source->vt & ~VT_BYREF;
  if (type != VT_VARIANT) {
    return Assign(*target, type, source->byref);
  }
  // A reference to another VT_BYREF | VT_VARIANT is refused, so the recursion goes one level deep
  // at most.
  return source->pvarVal->vt == source->vt ? E_INVALIDARG : VariantCopyInd(target, source->pvarVal);
}
