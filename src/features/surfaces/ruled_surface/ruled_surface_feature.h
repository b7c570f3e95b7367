#pragma once

#include "core/child.h"
#include "dsgmodel/features/surfaces/ruled_surface.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/surfaces/ruled_surface/ruled_surface_definition.h"

// A ruled surface of a part, seen directly or through an occurrence.
class CKxRuledSurfaceFeature final
    : public CKxPartFeature<RuledSurfaceFeature, RuledSurfaceFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kRuledSurfaceFeatureProxyObject : kRuledSurfaceFeatureObject;
  }

  HRESULT get_Definition(RuledSurfaceDefinition** definition) override;
  HRESULT put_Definition(RuledSurfaceDefinition* definition) override;

 private:
  KxChild<CKxRuledSurfaceDefinition> definition_;
};

// The ruled surfaces of a part, the way to make one, and pairs of edges and faces for clients.
class CKxRuledSurfaceFeatures final
    : public KxFeatureCollection<RuledSurfaceFeatures, RuledSurfaceFeature, RDxRuledSurface> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kRuledSurfaceFeaturesObject; }

  HRESULT Add(RuledSurfaceDefinition* definition, RuledSurfaceFeature** result) override;
  HRESULT CreateDefinition(LONG type, IDispatch* edges, VARIANT distance, VARIANT direction,
                           RuledSurfaceDefinition** result) override;
  HRESULT CreateEdgeFacePairs(RuledSurfaceEdgeFacePairs** result) override;
};
