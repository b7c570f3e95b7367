#pragma once

#include "core/child.h"
#include "dsgmodel/features/patterns/move.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/patterns/move/move_definition.h"

// A move of solid bodies, seen directly or through an occurrence.
class CKxMoveFeature final : public CKxPartFeature<MoveFeature, MoveFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kMoveFeatureProxyObject : kMoveFeatureObject;
  }

  HRESULT get_Transformation(Matrix** matrix) override;
  HRESULT get_Definition(MoveDefinition** definition) override;
  HRESULT put_Definition(MoveDefinition* definition) override;

 private:
  KxChild<CKxMoveDefinition> definition_;
};

// The moves of a part, and the way to make one.
class CKxMoveFeatures final
    : public KxFeatureCollection<MoveFeatures, MoveFeature, RDxTransformation> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kMoveFeaturesObject; }

  HRESULT Add(MoveDefinition* definition, MoveFeature** result) override;
  HRESULT CreateMoveDefinition(ObjectCollection* bodies, MoveDefinition** result) override;
};
