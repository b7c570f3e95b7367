#pragma once

#include "dsgmodel/features/patterns/combine/combine.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// A join, cut or intersection of a base body with tool bodies, seen directly or through an
// occurrence.
class CKxCombineFeature final : public CKxPartFeature<CombineFeature, CombineFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kCombineFeatureProxyObject : kCombineFeatureObject;
  }

  HRESULT SetInputs(SurfaceBody* base, ObjectCollection* tools, LONG operation) override;
  HRESULT get_KeepToolBodies(VARIANT_BOOL* keep) override;
  HRESULT get_Operation(LONG* operation) override;
  HRESULT put_Operation(LONG operation) override;
  HRESULT get_ToolBodies(SurfaceBodies** bodies) override;
};

// The combines of a part, and the way to make one.
class CKxCombineFeatures final
    : public KxFeatureCollection<CombineFeatures, CombineFeature, RDxCombine> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kCombineFeaturesObject; }

  HRESULT Add(SurfaceBody* base, ObjectCollection* tools, LONG operation, VARIANT_BOOL keep,
              CombineFeature** result) override;
};
