#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/sheetmetal/corner_round/corner_round_definition.h"

// A corner round of a sheet-metal part, seen directly or through an occurrence.
class CKxCornerRoundFeature final
    : public CKxPartFeature<CornerRoundFeature, CornerRoundFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kCornerRoundFeatureProxyObject : kCornerRoundFeatureObject;
  }

  HRESULT get_Definition(CornerRoundDefinition** definition) override;

 private:
  KxChild<CKxCornerRoundDefinition> definition_;
};

// The corner rounds of a sheet-metal part, the way to make new ones, and the edges that a
// feature offers them.
class CKxCornerRoundFeatures final
    : public KxFeatureCollection<CornerRoundFeatures, CornerRoundFeature, MBxFillet> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kCornerRoundFeaturesObject; }

  HRESULT Add(CornerRoundDefinition* definition, CornerRoundFeature** result) override;
  HRESULT CreateCornerRoundDefinition(EdgeCollection* edges, VARIANT radius,
                                      CornerRoundDefinition** result) override;
  HRESULT GetEdgesForRound(IDispatch* feature, EdgeCollection** result) override;
};
