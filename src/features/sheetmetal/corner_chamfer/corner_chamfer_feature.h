#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/sheetmetal/corner_chamfer/corner_chamfer_definition.h"

// A corner chamfer of a sheet-metal part, seen directly or through an occurrence.
class CKxCornerChamferFeature final
    : public CKxPartFeature<CornerChamferFeature, CornerChamferFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kCornerChamferFeatureProxyObject : kCornerChamferFeatureObject;
  }

  HRESULT get_Definition(CornerChamferDefinition** definition) override;

 private:
  KxChild<CKxCornerChamferDefinition> definition_;
};

// The corner chamfers of a sheet-metal part, and the way to make new ones.
class CKxCornerChamferFeatures final
    : public KxFeatureCollection<CornerChamferFeatures, CornerChamferFeature, MBxChamfer> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kCornerChamferFeaturesObject; }

  HRESULT Add(CornerChamferDefinition* definition, CornerChamferFeature** result) override;
  HRESULT CreateCornerChamferDefinition(IDispatch* edges, VARIANT distance,
                                        CornerChamferDefinition** result) override;
};
