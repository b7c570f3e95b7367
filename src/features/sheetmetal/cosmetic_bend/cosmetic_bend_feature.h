#pragma once

#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "idl/features/sheetmetal/cosmetic_bend.h"
#include "sheetmodel/read_only_features.h"

// The marks of a bend in a flat pattern, seen directly or through an occurrence. It has only what
// every feature has.
class CKxCosmeticBendFeature final
    : public CKxPartFeature<CosmeticBendFeature, CosmeticBendFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kCosmeticBendFeatureProxyObject : kCosmeticBendFeatureObject;
  }
};

// The cosmetic bends of a flat pattern; clients cannot add to them.
class CKxCosmeticBendFeatures final
    : public KxFeatureCollection<CosmeticBendFeatures, CosmeticBendFeature, MBxCosmeticHitLines> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kCosmeticBendFeaturesObject; }
};
