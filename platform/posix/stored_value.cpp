/*
 * Sizes, copies and frees a value given its type and address, for both VARIANT contents and array
 * elements. Copying treats the target as raw memory and never frees what it held. Types that own
 * nothing are copied as plain bytes.
 */
#include "platform/posix/stored_value.h"

#include "platform/atl/com_bstr.h"
#include "platform/atl/com_ptr.h"

std::size_t StoredSize(VARTYPE type) {
  switch (type) {
    case VT_I1:
    case VT_UI1:
      return sizeof(BYTE);
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return sizeof(SHORT);
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_R4:
    case VT_ERROR:
      return sizeof(LONG);
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return sizeof(LONGLONG);
    case VT_DECIMAL:
      return sizeof(VARIANT::wholeValue);
    case VT_BSTR:
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return sizeof(void*);
    case VT_VARIANT:
      return sizeof(VARIANT);
    default:
      // Callers take 0 as the sign of an unsupported type. Types with the array flag also end
      // here.
      return 0;
  }
}

HRESULT CopyStoredValue(VARTYPE type, const void* source, void* target) {
  // Tested before the switch, since a type with the flag set matches none of the cases.
  if (type & VT_ARRAY) {
    return SafeArrayCopy(*static_cast<SAFEARRAY* const*>(source), static_cast<SAFEARRAY**>(target));
  }
  switch (type) {
    case VT_BSTR: {
      // The target is nulled before the copy, so it can still be freed if the allocation fails.
      const BSTR text = *static_cast<const BSTR*>(source);
      *static_cast<BSTR*>(target) = nullptr;
      return text ? CopyToBstr(BstrView(text), static_cast<BSTR*>(target)) : S_OK;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return CComPtr(*static_cast<IUnknown* const*>(source))
          .CopyTo(static_cast<IUnknown**>(target));
    case VT_VARIANT:
      // VariantCopy clears its target, so the raw memory must first read as VT_EMPTY.
      VariantInit(static_cast<VARIANT*>(target));
      return VariantCopy(static_cast<VARIANT*>(target), static_cast<const VARIANT*>(source));
    default:
      std::memcpy(target, source, StoredSize(type));
      return S_OK;
  }
}

HRESULT FreeStoredValue(VARTYPE type, void* value) {
  if (type & VT_ARRAY) {
    // A locked array is not freed, and its error goes back to the caller.
    return SafeArrayDestroy(*static_cast<SAFEARRAY**>(value));
  }
  switch (type) {
    case VT_BSTR:
      SysFreeString(*static_cast<BSTR*>(value));
      return S_OK;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (IUnknown* object = *static_cast<IUnknown**>(value)) {
        object->Release();
      }
      return S_OK;
    case VT_VARIANT:
      return VariantClear(static_cast<VARIANT*>(value));
    default:
      return S_OK;
  }
}
