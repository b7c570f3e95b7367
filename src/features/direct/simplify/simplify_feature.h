#pragma once

#include "core/child.h"
#include "dsgmodel/features/direct/simplify.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/direct/simplify/simplify_definition.h"

// A simplification of a part, seen directly or through an occurrence. It answers the object
// types that finishes answer.
class CKxSimplifyFeature final : public CKxPartFeature<SimplifyFeature, SimplifyFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kSimplifyFeatureProxyObject : kSimplifyFeatureObject;
  }

  HRESULT get_Definition(SimplifyDefinition** definition) override;
  HRESULT put_Definition(SimplifyDefinition* definition) override;

 private:
  KxChild<CKxSimplifyDefinition> definition_;
};

// The simplifications of a part, and the way to make one.
class CKxSimplifyFeatures final
    : public KxFeatureCollection<SimplifyFeatures, SimplifyFeature, RDxSimplify> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kSimplifyFeaturesObject; }

  HRESULT Add(SimplifyDefinition* definition, SimplifyFeature** result) override;
  HRESULT CreateDefinition(SimplifyDefinition** result) override;
};
