#pragma once

#include "core/child.h"
#include "dsgmodel/features/direct_feature.h"
#include "features/base/feature_collection.h"
#include "features/base/group_aggregation.h"
#include "features/base/part_feature.h"
#include "idl/features/direct/direct_edit.h"

class CKxDirectEditOperations;

// A direct edit of a part: a group of edits made straight on faces and bodies, seen directly or
// through an occurrence. It has no feature of its own, so it answers from its group node and from
// the operations gathered under it.
class CKxDirectEditFeature final
    : public CKxPartFeature<DirectEditFeature, DirectEditFeatureProxy> {
 public:
  explicit CKxDirectEditFeature(const KxFeatureSubject& subject);
  ~CKxDirectEditFeature() override;

  LONG TypeCode() const override {
    return InContext() ? kDirectEditFeatureProxyObject : kDirectEditFeatureObject;
  }

  RDxFeature* GetInternalFeature() const override { return nullptr; }
  HRESULT GetGroup(RDxDirectFeature*& group) const;
  // The group's operations in browser order; E_FAIL for one that is no feature.
  HRESULT GetOperations(std::vector<RDxFeature*>& operations) const;

  // Null when memory is exhausted.
  CComPtr<CKxDirectEditOperations> GetOperationsObject();
  HRESULT get_Operations(DirectEditOperations** result) override;

  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_Adaptive(VARIANT_BOOL* value) override;
  HRESULT put_Adaptive(VARIANT_BOOL value) override;
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override;
  HRESULT get_SurfaceBody(SurfaceBody** result) override;
  HRESULT get_Suppressed(VARIANT_BOOL* value) override;
  HRESULT put_Suppressed(VARIANT_BOOL value) override;
  HRESULT get_Parameters(ParametersEnumerator** result) override;
  HRESULT get_Shared(VARIANT_BOOL* value) override;
  HRESULT put_Shared(VARIANT_BOOL value) override;
  HRESULT SetAffectedBodies(ObjectCollection* bodies) override;
  HRESULT ApplyObjectOperation(IDispatch* body) override;
  HRESULT get_RangeBox(Box** result) override;
  HRESULT get_Faces(Faces** result) override;
  HRESULT get_SurfaceBodies(SurfaceBodies** result) override;
  HRESULT GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) override;
  HRESULT SetRenderStyle(StyleSourceTypeEnum source, VARIANT style) override;
  HRESULT get_Appearance(Asset** result) override;
  HRESULT put_Appearance(Asset* appearance) override;
  HRESULT get_AppearanceSourceType(AppearanceSourceTypeEnum* source) override;
  HRESULT put_AppearanceSourceType(AppearanceSourceTypeEnum source) override;

 private:
  HRESULT GetDirectEdits(RDxDirectFeature*& group, IKxDirectEditOperations*& edits) const;
  // What the operations but the transformations show alike. E_FAIL when they differ.
  HRESULT GetAgreedAppearance(KxAgreedAppearance& agreed) const;

  KxChild<CKxDirectEditOperations> operations_;
};

// The direct edits of a part. Clients do not make them.
class CKxDirectEditFeatures final
    : public KxFeatureCollection<DirectEditFeatures, DirectEditFeature, RDxDirectFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kDirectEditFeaturesObject; }
};
