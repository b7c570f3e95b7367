/*
 * Answers the ITypeInfo methods that late binding does without, so that a derived type has to
 * define only the three named below and those of IUnknown.
 */
#pragma once

#include "platform/com.h"

// An ITypeInfo that is only asked for `GetIDsOfNames`, `Invoke` and `GetDocumentation`.
struct LateBindingTypeInfo : ITypeInfo {
  // The out parameters are not written, so a caller has to go by the result.
  HRESULT GetTypeAttr(TYPEATTR**) final { return E_NOTIMPL; }
  HRESULT GetTypeComp(ITypeComp**) final { return E_NOTIMPL; }
  HRESULT GetFuncDesc(UINT, FUNCDESC**) final { return E_NOTIMPL; }
  HRESULT GetVarDesc(UINT, VARDESC**) final { return E_NOTIMPL; }
  HRESULT GetNames(MEMBERID, BSTR*, UINT, UINT*) final { return E_NOTIMPL; }
  HRESULT GetRefTypeOfImplType(UINT, HREFTYPE*) final { return E_NOTIMPL; }
  HRESULT GetImplTypeFlags(UINT, INT*) final { return E_NOTIMPL; }
  HRESULT GetDllEntry(MEMBERID, INVOKEKIND, BSTR*, BSTR*, WORD*) final { return E_NOTIMPL; }
  HRESULT GetRefTypeInfo(HREFTYPE, ITypeInfo**) final { return E_NOTIMPL; }
  HRESULT AddressOfMember(MEMBERID, INVOKEKIND, void**) final { return E_NOTIMPL; }
  HRESULT CreateInstance(IUnknown*, REFIID, void**) final { return E_NOTIMPL; }
  HRESULT GetMops(MEMBERID, BSTR*) final { return E_NOTIMPL; }
  HRESULT GetContainingTypeLib(ITypeLib**, UINT*) final { return E_NOTIMPL; }
  // The release methods have nothing to do, because the getters above never hand out a structure.
  void ReleaseTypeAttr(TYPEATTR*) final {}
  void ReleaseFuncDesc(FUNCDESC*) final {}
  void ReleaseVarDesc(VARDESC*) final {}
};
