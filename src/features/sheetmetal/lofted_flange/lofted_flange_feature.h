#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/sheetmetal/feature_base.h"
#include "features/sheetmetal/lofted_flange/lofted_flange_definition.h"

// A lofted flange of a sheet-metal part, seen directly or through an occurrence.
class CKxLoftedFlangeFeature final
    : public CKxSheetMetalFeature<LoftedFlangeFeature, LoftedFlangeFeatureProxy> {
 public:
  using CKxSheetMetalFeature::CKxSheetMetalFeature;

  LONG TypeCode() const override {
    return InContext() ? kLoftedFlangeFeatureProxyObject : kLoftedFlangeFeatureObject;
  }

  MBxLoftedFlangeFeature* LoftedFlangeNode() const { return NodeAs<MBxLoftedFlangeFeature>(); }

  HRESULT get_Definition(LoftedFlangeDefinition** definition) override;
  HRESULT put_Definition(LoftedFlangeDefinition* definition) override;

 private:
  KxChild<CKxLoftedFlangeDefinition> definition_;
};

// The lofted flanges of a sheet-metal part, and the way to make new ones.
class CKxLoftedFlangeFeatures final
    : public KxFeatureCollection<LoftedFlangeFeatures, LoftedFlangeFeature,
                                 MBxLoftedFlangeFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kLoftedFlangeFeaturesObject; }

  HRESULT Add(LoftedFlangeDefinition* definition, LoftedFlangeFeature** result) override;
  HRESULT CreateLoftedFlangeDefinition(Path* profileOne, Path* profileTwo,
                                       LoftedFlangeDefinition** result) override;
};
