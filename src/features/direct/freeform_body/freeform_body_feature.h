#pragma once

#include "dsgmodel/features/direct/freeform_body.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// A feature of a part that holds a freeform body, seen directly or through an occurrence. It
// cannot be deleted while its flag is set.
class CKxFreeformFeature final : public CKxPartFeature<FreeformFeature, FreeformFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kFreeformFeatureProxyObject : kFreeformFeatureObject;
  }

  HRESULT get_FreeformFlag(VARIANT_BOOL* value) override;
  HRESULT put_FreeformFlag(VARIANT_BOOL value) override;
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override;
};

// The freeform body features of a part. Clients do not make them.
class CKxFreeformFeatures final
    : public KxFeatureCollection<FreeformFeatures, FreeformFeature, RDxFreeformFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kFreeformFeaturesObject; }
};
