#pragma once

#include "dsgmodel/features/surfaces/extend.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// An extend feature of a part, seen directly or through an occurrence. It has only the members
// that every feature has.
class CKxExtendFeature final : public CKxPartFeature<ExtendFeature, ExtendFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kExtendFeatureProxyObject : kExtendFeatureObject;
  }
};

// The extend features of a part. Clients cannot make them.
class CKxExtendFeatures final
    : public KxFeatureCollection<ExtendFeatures, ExtendFeature, RDxExtend> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kExtendFeaturesObject; }
};
