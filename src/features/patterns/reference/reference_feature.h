#pragma once

#include "compmodel/derived_components.h"
#include "features/base/feature_list.h"
#include "features/base/part_feature.h"
#include "features/hub/part_features.h"
#include "idl/features/patterns/reference.h"

// What a reference feature shares with every kind of feature that a part takes over from another
// document: the derived part or assembly that owns it, and what that link leads to.
class CKxReferenceFeatureBase : public CKxPartFeatureBase {
 public:
  using CKxPartFeatureBase::CKxPartFeatureBase;

  // The feature's browser parent, past the collectors that gather what an occurrence or the bodies
  // bring. S_OK and null for a feature with no parent.
  HRESULT GetOwningDerivedNode(RDxNode** node) const;
  // True when the owner is neither a derived part nor a derived assembly.
  HRESULT IsOutsideDerivedComponent(bool* outside) const;
  // The root of the source's component, or null: a derived part's link must be live.
  RDxComponent* GetSourceRoot() const;
  // True when the feature has no content: neither bodies nor geometry that it brought.
  HRESULT IsContentEmpty(bool* empty) const;

  // A feature of a derived part or assembly comes and goes with its link only.
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override;

  virtual HRESULT GetReferenceComponent(IDispatch** result);
  virtual HRESULT GetReferencedEntity(IDispatch** result);
  // The object of the source that the feature stands for, as the face queries ask for it.
  HRESULT GetSourceObject(IDispatch** result) { return GetReferencedEntity(result); }
};

// A reference feature, seen directly or through an occurrence.
class CKxReferenceFeature final
    : public CKxPartFeature<ReferenceFeature, ReferenceFeatureProxy, CKxReferenceFeatureBase> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kReferenceFeatureProxyObject : kReferenceFeatureObject;
  }

  HRESULT get_ReferencedEntity(IDispatch** result) override { return GetReferencedEntity(result); }
  HRESULT get_ReferenceComponent(IDispatch** result) override {
    return GetReferenceComponent(result);
  }
};

// The features that derived parts and assemblies bring into the part, in the browser's order.
// E_FAIL when the part's root cannot be read.
HRESULT KxCollectReferenceFeatures(CCalvoraPvtFactory& factory, RDxNodes& features);

// The reference features of a part, which clients cannot add to.
class CKxReferenceFeatures final
    : public KxFeatureList<KxAutomation<KxObject, ReferenceFeatures>, ReferenceFeature> {
 public:
  explicit CKxReferenceFeatures(CKxPartFeatures& hub) : KxFeatureList(hub) {}

  LONG TypeCode() const override { return kReferenceFeaturesObject; }

 protected:
  HRESULT ListItems(RDxNodes& features) override;
  HRESULT WrapItem(RDxNode* const& feature, ReferenceFeature** result) override;
  // One name a feature: its own.
  KxItemNames NamesOf(RDxNode* const& feature) override;

 private:
  CKxPartFeatures& Hub() const { return OwnerAs<CKxPartFeatures>(); }
};
