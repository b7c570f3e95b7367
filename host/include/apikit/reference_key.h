#pragma once

#include "platform/com.h"
#include "platform/interface_id.h"

struct IKxComponentOccurrence;

KX_DECLARE_INTERFACE(IKxReferenceKey, IUnknown, "5DF86026-6B16-11D3-B794-0060B0F159EF");
KX_DECLARE_INTERFACE(IKxGeometryProxy, IUnknown, "5DF86010-6B16-11D3-B794-0060B0F159EF");

// An object that can be named now and found again later.
struct IKxReferenceKey : IUnknown {
  virtual HRESULT get_ObjectType(GUID* result) = 0;
  // The caller frees the bytes with CoTaskMemFree.
  virtual HRESULT get_Key(LONG keyContext, ULONG* size, BYTE** bytes) = 0;
  virtual HRESULT get_TransientKey(ULONG* result) = 0;
  virtual HRESULT get_RevisionId(GUID* result) = 0;
};

// An object seen through an occurrence of an assembly.
struct IKxGeometryProxy : IUnknown {
  virtual HRESULT get_NativeObject(REFIID iid, void** result) = 0;
  virtual HRESULT get_ContainingOccurrence(IKxComponentOccurrence** result) = 0;
};
