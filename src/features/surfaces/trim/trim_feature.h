#pragma once

#include "dsgmodel/features/surfaces/trim.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// A trim feature of a part, seen directly or through an occurrence. It has only the members that
// every feature has.
class CKxTrimFeature final : public CKxPartFeature<TrimFeature, TrimFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kTrimFeatureProxyObject : kTrimFeatureObject;
  }
};

// The trim features of a part. Clients cannot make them.
class CKxTrimFeatures final : public KxFeatureCollection<TrimFeatures, TrimFeature, RDxTrim> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kTrimFeaturesObject; }
};
