#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/sheetmetal/corner/corner_definition.h"

// A corner seam of a sheet-metal part, seen directly or through an occurrence.
class CKxCornerFeature final : public CKxPartFeature<CornerFeature, CornerFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kCornerFeatureProxyObject : kCornerFeatureObject;
  }

  HRESULT get_Definition(CornerDefinition** definition) override;

 private:
  KxChild<CKxCornerDefinition> definition_;
};

// The corner seams of a sheet-metal part, and the way to make new ones.
class CKxCornerFeatures final
    : public KxFeatureCollection<CornerFeatures, CornerFeature, MBxCorner> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kCornerFeaturesObject; }

  HRESULT Add(CornerDefinition* definition, CornerFeature** result) override;
  HRESULT CreateCornerDefinition(EdgeCollection* edges, VARIANT_BOOL allowSingleEdge,
                                 CornerDefinition** result) override;
};
