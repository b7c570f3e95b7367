#pragma once

#include "core/child.h"
#include "dsgmodel/features/placed/fillet.h"
#include "featsvc/placed/fillet_operations.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/placed/fillet/fillet_definition.h"
#include "idl/features/placed/fillet.h"

// A fillet of a part, seen directly or through an occurrence.
class CKxFilletFeature final : public CKxPartFeature<FilletFeature, FilletFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kFilletFeatureProxyObject : kFilletFeatureObject;
  }

  HRESULT get_Definition(FilletDefinition** result) override;
  HRESULT get_StateFlag2(VARIANT_BOOL* value) override;
  HRESULT get_InvertedStateFlag4(VARIANT_BOOL* value) override;
  HRESULT get_StateFlag8(VARIANT_BOOL* value) override;
  HRESULT get_StateFlag3(VARIANT_BOOL* value) override;
  HRESULT get_StateFlag5(VARIANT_BOOL* value) override;

 private:
  HRESULT GetFlagOfHub(RDxStateSlot<bool> slot, VARIANT_BOOL* value);

  KxChild<CKxFilletDefinition> definition_;
};

// The fillets of a part, and the ways to make one.
class CKxFilletFeatures final
    : public KxFeatureCollection<FilletFeatures, FilletFeature, RDxFillet> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kFilletFeaturesObject; }

  HRESULT AddFromEdges(IDispatch* edges, VARIANT radius, VARIANT_BOOL concave, VARIANT_BOOL convex,
                       VARIANT_BOOL flag3, VARIANT_BOOL flag4, VARIANT_BOOL flag5,
                       VARIANT_BOOL flag6, FilletFeature** result) override;
  HRESULT AddFromDefinition(IDispatch* definition, VARIANT_BOOL flag1, VARIANT_BOOL flag2,
                            VARIANT_BOOL flag3, VARIANT_BOOL flag4, VARIANT_BOOL flag5,
                            FilletFeature** result) override;
  HRESULT CreateDefinition(FilletDefinition** result) override;

 private:
  HRESULT AddEdgeFillet(CKxFilletDefinition& definition, const KxFilletFlags& flags,
                        FilletFeature** result);
  HRESULT AddFaceFillet(CKxFilletDefinition& definition, const KxFilletFlags& flags,
                        FilletFeature** result);
  HRESULT AddFullRoundFillet(CKxFilletDefinition& definition, const KxFilletFlags& flags,
                             FilletFeature** result);
  // The end of every road. A definition's refused creation is E_FAIL, whatever the service said.
  template <class Input>
  HRESULT Create(HRESULT (IKxFilletOperations::*create)(RDxFragment&, const Input&, RDxFeature*&),
                 const Input& input, FilletFeature** result, bool refusalIsFailure = true);
};
