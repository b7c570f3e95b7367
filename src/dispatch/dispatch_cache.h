#pragma once

#include "apikit/dispatch.h"

// The type information and the name map of one interface. They are loaded on first use, shared by
// all objects that carry the interface, and dropped with the last of them.
class KxDispatchCache {
 public:
  void AddPart() { ++parts_; }
  void RemovePart();

  ITypeInfo* TypeInfo() const { return typeInfo_; }

  // Each leaves the cache empty when the host has nothing, so that the next call tries again.
  ITypeInfo* LoadFromTypeLibrary(REFIID described);
  ITypeInfo* LoadImplementation(REFIID described);

  HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, LCID locale, DISPID* ids);

 private:
  // Plain pointers: a cache is a static, and needs no destructor because it empties itself.
  ITypeInfo* typeInfo_ = nullptr;
  KxDispatch::NameMap* nameMap_ = nullptr;
  ULONG parts_ = 0;
};

// A new reference to the type library's description of an interface; E_FAIL when it has none.
HRESULT KxGetPublicTypeInfo(REFIID described, ITypeInfo** result);
