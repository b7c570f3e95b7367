#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/sheetmetal/bend/bend_definition.h"

// A bend of a sheet-metal part, seen directly or through an occurrence: one along edges, or the
// bend of a face or a flange.
class CKxBendFeature final : public CKxPartFeature<BendFeature, BendFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kBendFeatureProxyObject : kBendFeatureObject;
  }

  HRESULT get_Definition(BendDefinition** definition) override;

 private:
  KxChild<CKxBendDefinition> definition_;
};

// The bends of a sheet-metal part, and the way to make new ones.
class CKxBendFeatures final : public KxFeatureCollection<BendFeatures, BendFeature, MBxBend> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kBendFeaturesObject; }

  HRESULT Add(BendDefinition* definition, BendFeature** result) override;
  HRESULT CreateBendDefinition(EdgeCollection* edges, BendDefinition** result) override;
};
