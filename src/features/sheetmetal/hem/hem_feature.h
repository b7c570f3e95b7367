#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/sheetmetal/hem/hem_definition.h"

// A hem of a sheet-metal part, seen directly or through an occurrence.
class CKxHemFeature final : public CKxPartFeature<HemFeature, HemFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kHemFeatureProxyObject : kHemFeatureObject;
  }

  HRESULT get_Definition(HemDefinition** definition) override;

 private:
  KxChild<CKxHemDefinition> definition_;
};

// The hems of a sheet-metal part, and the way to make new ones.
class CKxHemFeatures final : public KxFeatureCollection<HemFeatures, HemFeature, MBxHem> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kHemFeaturesObject; }

  HRESULT Add(HemDefinition* definition, HemFeature** result) override;
  HRESULT CreateHemDefinition(EdgeCollection* edges, HemDefinition** result) override;
};
