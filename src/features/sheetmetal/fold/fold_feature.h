#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/sheetmetal/fold/fold_definition.h"

// A fold of a sheet-metal part, seen directly or through an occurrence.
class CKxFoldFeature final : public CKxPartFeature<FoldFeature, FoldFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kFoldFeatureProxyObject : kFoldFeatureObject;
  }

  HRESULT get_Definition(FoldDefinition** definition) override;
  HRESULT put_Definition(FoldDefinition* definition) override;

 private:
  KxChild<CKxFoldDefinition> definition_;
};

// The folds of a sheet-metal part, and the way to make new ones.
class CKxFoldFeatures final : public KxFeatureCollection<FoldFeatures, FoldFeature, MBxFold> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kFoldFeaturesObject; }

  HRESULT Add(FoldDefinition* definition, FoldFeature** result) override;
  HRESULT CreateFoldDefinition(IDispatch* foldLine, VARIANT angle,
                               FoldDefinition** result) override;
};
