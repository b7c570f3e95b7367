#pragma once

#include "apikit/object_support.h"
#include "core/object.h"

// An object that answers _IKxObjectSupport; by default, that it stands for nothing in the model.
class XObjectSupport : public KxObject, public _IKxObjectSupport {
 public:
  using KxObject::KxObject;

  KX_FORWARD_UNKNOWN;

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;
  HRESULT GetDatabaseInterface(IUnknown** result) override;
  const GUID* GetTypeGuid() override;

 protected:
  HRESULT InternalQueryInterface(REFIID iid, void** result) override;
};
