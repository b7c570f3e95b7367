#pragma once

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "features/base/part_feature_base.h"
#include "idl/features/extents.h"

// A live view on how far its owner, a feature, reaches. It keeps nothing of its own.
class CKxPartFeatureExtentBase : public XObjectSupport {
 public:
  explicit CKxPartFeatureExtentBase(CKxPartFeatureBase& owner) : XObjectSupport(&owner) {}

  virtual PartFeatureExtentEnum Kind() const = 0;

  HRESULT GetObject(KxObjectHandle* result) override;

 protected:
  CKxPartFeatureBase& Owner() const { return OwnerAs<CKxPartFeatureBase>(); }

  // E_FAIL once the owner has an extent of another kind.
  virtual HRESULT ValidateAgainstOwner() const;

  // The owner's parameter at the slot, after that check.
  HRESULT GetStateParameter(RDxStateSlot<RDxReal> slot, Parameter** result) const;
};

// The class of one kind of extent. It leaves to the kind the members of its own interface.
template <class Interface, LONG kTypeCode, PartFeatureExtentEnum kOwnKind,
          class Base = CKxPartFeatureExtentBase>
class CKxPartFeatureExtent : public KxAutomation<Base, Interface> {
 public:
  static constexpr PartFeatureExtentEnum kKind = kOwnKind;

  using KxAutomation<Base, Interface>::KxAutomation;

  LONG TypeCode() const override { return kTypeCode; }
  PartFeatureExtentEnum Kind() const override { return kKind; }

  HRESULT get_Parent(PartFeature** parent) override { return KxHandOut(&this->Owner(), parent); }
};

// Keeps a feature's extent for as long as the feature has one of that kind.
class KxExtentSlot {
 public:
  // `Extents` are the classes to choose from; E_FAIL when none is of the owner's present kind.
  template <class... Extents>
  HRESULT HandOut(CKxPartFeatureBase& owner, PartFeatureExtent** result) {
    KX_CLEAR_OUT(result);
    PartFeatureExtentEnum kind = {};
    KX_TRY(owner.GetExtentType(kind));
    if (extent_.Get() && extent_.Get()->Kind() != kind) {
      extent_.Drop();
    }
    CComPtr<CKxPartFeatureExtentBase> extent;
    ((extent = kind == Extents::kKind ? extent_.GetOrCreate<Extents>(owner) : extent), ...);
    return KxHandOut(extent, result);
  }

 private:
  KxChild<CKxPartFeatureExtentBase> extent_;
};
