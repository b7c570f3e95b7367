#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "idl/generic_object.h"
#include "objstore/ref.h"

// What the three kinds of generic object share.
class KxGenericObjectBase : public KxAutomation<KxObject, GenericObject> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kGenericObject; }
  virtual LONG WrappedTypeCode() const = 0;

  HRESULT get_WrappedType(LONG* type) final { return KxGetValue(WrappedTypeCode(), type); }
};

// Stands for a model object that has no automation class of its own. Its identity is all that it
// has to offer; the cache that keeps it knows the model object.
class CKxGenericObject final : public KxGenericObjectBase {
 public:
  using KxGenericObjectBase::KxGenericObjectBase;

  LONG WrappedTypeCode() const override { return kWrappedModelObject; }
};

// The generic objects of one document: one for each model object, while a client holds it.
class KxGenericObjects final : public KxObject {
 public:
  using KxObject::KxObject;

  CComPtr<CKxGenericObject> GetOrCreate(const RSeIDed& object) {
    return objects_.GetOrCreate(&object, *this);
  }

 private:
  KxCache<RSeFatTransactedRef, CKxGenericObject> objects_;
};
