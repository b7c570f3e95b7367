#pragma once

#include "dsgmodel/features/surfaces/freeform.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// A Skald freeform feature of a part, seen directly or through an occurrence.
class CKxSkaldFreeformFeature final
    : public CKxPartFeature<SkaldFreeformFeature, SkaldFreeformFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kSkaldFreeformFeatureProxyObject : kSkaldFreeformFeatureObject;
  }

  HRESULT SetFreeformBodies(IDispatch* bodies) override;
};

// The Skald freeform features of a part, and the way to make one from a body.
class CKxSkaldFreeformFeatures final
    : public KxFeatureCollection<SkaldFreeformFeatures, SkaldFreeformFeature, RDxSkaldFreeform> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kSkaldFreeformFeaturesObject; }

  HRESULT Add(IDispatch* body, SkaldFreeformFeature** result) override;
};
