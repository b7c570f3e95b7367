#pragma once

#include "apikit/variant_readers.h"
#include "idl/collections.h"
#include "idl/features/pattern_boundary.h"
#include "platform/atl/com_safe_array.h"

// Reads values of one pattern definition and writes them to another, through their interfaces.
// Each step returns the first failure of its read or its write.
template <class Definition>
struct KxDefinitionCopy {
  Definition& source;
  Definition& target;

  template <class Interface>
  HRESULT Object(HRESULT (Definition::*get)(Interface**), HRESULT (Definition::*put)(Interface*)) {
    CComPtr<Interface> value;
    KX_TRY((source.*get)(&value));
    return (target.*put)(value);
  }

  // Only an object that came back is written.
  HRESULT ObjectIfAny(HRESULT (Definition::*get)(IDispatch**),
                      HRESULT (Definition::*put)(IDispatch*)) {
    CComPtr<IDispatch> value;
    KX_TRY((source.*get)(&value));
    return value ? (target.*put)(value) : S_OK;
  }

  HRESULT Value(HRESULT (Definition::*get)(VARIANT*), HRESULT (Definition::*put)(VARIANT),
                bool onlyWritten = false) {
    CComVariant value;
    KX_TRY((source.*get)(&value));
    return onlyWritten && KxIsMissing(value) ? S_OK : (target.*put)(value);
  }

  HRESULT Flag(HRESULT (Definition::*get)(VARIANT_BOOL*),
               HRESULT (Definition::*put)(VARIANT_BOOL)) {
    VARIANT_BOOL value = VARIANT_FALSE;
    KX_TRY((source.*get)(&value));
    return (target.*put)(value);
  }

  // What both kinds copy last: suppression, options, and the boundary when it is used.
  HRESULT Rest() {
    // Owned whatever its element type, since the write may be left by an exception.
    CComSafeArray<LONG> suppressed;
    KX_TRY(source.get_SuppressedElementsByRef(&suppressed));
    if (suppressed) {
      KX_TRY(target.put_SuppressedElementsByRef(suppressed.GetSafeArrayPtr()));
    }
    KX_TRY(Flag(&Definition::get_FirstOption, &Definition::put_FirstOption));
    KX_TRY(Flag(&Definition::get_SecondOption, &Definition::put_SecondOption));
    VARIANT_BOOL useBoundary = VARIANT_FALSE;
    KX_TRY(source.get_UseBoundary(&useBoundary));
    KX_TRY(target.put_UseBoundary(useBoundary));
    if (!useBoundary) {
      return S_OK;
    }
    CComPtr<PatternBoundarySetting> setting;
    KX_TRY(source.get_BoundarySetting(&setting));
    return setting ? target.put_BoundarySetting(setting) : S_OK;
  }
};
