#pragma once

#include "apikit/object_handle.h"
#include "platform/com.h"
#include "platform/interface_id.h"

class FBxPathedObject;

KX_DECLARE_INTERFACE(_IKxObjectSupport, IUnknown, "425458DB-4495-11D3-B791-0060B0F159EF");

// The way from an automation object back to the model. Clients never use it.
struct _IKxObjectSupport : IUnknown {
  virtual HRESULT GetObject(KxObjectHandle* result) = 0;
  virtual HRESULT GetPathedObject(FBxPathedObject* result) = 0;
  virtual HRESULT GetDatabaseInterface(IUnknown** result) = 0;
  virtual const GUID* GetTypeGuid() = 0;
};
