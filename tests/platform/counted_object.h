/*
 * Stands in for a COM object in lifetime tests: smart pointers, variants and arrays take
 * references to it, and tests read the count directly. Release never deletes, since the stack owns
 * the object.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/atl/com_variant.h"

/// An object on the stack whose default value is 7. It fails the test if its count does not
/// balance.
class CountedObject final : public IDispatch {
 public:
  static constexpr LONG kValue = 7;

  // Declare the object before its holders, so that they are destroyed first and have released it
  // by now.
  ~CountedObject() { EXPECT_EQ(references, 0); }

  HRESULT QueryInterface(REFIID iid, void** object) override {
    // The temporary pointer adds a reference and Detach passes it on to the caller.
    const bool known = iid == IID_IUnknown || iid == IID_IDispatch;
    *object = known ? CComPtr<IDispatch>(this).Detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++references; }
  ULONG Release() override { return --references; }

  HRESULT GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    return id == DISPID_VALUE ? CComVariant(kValue).Detach(result) : DISP_E_MEMBERNOTFOUND;
  }

  // Starts at 0, as no reference exists until a holder takes one.
  int references = 0;
};
