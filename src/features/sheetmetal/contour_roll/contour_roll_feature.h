#pragma once

#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "idl/features/sheetmetal/contour_roll.h"
#include "sheetmodel/read_only_features.h"

// A contour roll of a sheet-metal part, seen directly or through an occurrence. It has only what
// every feature has.
class CKxContourRollFeature final
    : public CKxPartFeature<ContourRollFeature, ContourRollFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kContourRollFeatureProxyObject : kContourRollFeatureObject;
  }
};

// The contour rolls of a sheet-metal part; clients cannot add to them.
class CKxContourRollFeatures final
    : public KxFeatureCollection<ContourRollFeatures, ContourRollFeature, MBxContourRoll> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kContourRollFeaturesObject; }
};
