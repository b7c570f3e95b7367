#pragma once

#include "core/child.h"
#include "dsgmodel/features/sketched/rib.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/sketched/rib/rib_definition.h"

// A rib of a part, seen directly or through an occurrence.
class CKxRibFeature final : public CKxPartFeature<RibFeature, RibFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kRibFeatureProxyObject : kRibFeatureObject;
  }

  // Rebuilds the rib with all the values at once.
  HRESULT ApplyDefinition(const KxRibValues& values);

  HRESULT get_Definition(RibDefinition** definition) override;
  HRESULT put_Definition(RibDefinition* definition) override;

 private:
  KxChild<CKxRibDefinition> definition_;
};

// The ribs of a part, and the way to make one.
class CKxRibFeatures final : public KxFeatureCollection<RibFeatures, RibFeature, RDxRib> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kRibFeaturesObject; }

  HRESULT Add(RibDefinition* definition, RibFeature** result) override;
  HRESULT CreateRibDefinition(IUnknown* profileCurves, VARIANT_BOOL profileDrivesExtent,
                              VARIANT_BOOL extentReversed, VARIANT thickness,
                              RibDefinition** result) override;
};
