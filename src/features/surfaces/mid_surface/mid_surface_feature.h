#pragma once

#include "dsgmodel/features/surfaces/mid_surface.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "features/surfaces/mid_surface/mid_surface_thicknesses.h"

// A mid-surface of a part, seen directly or through an occurrence.
class CKxMidSurfaceFeature final
    : public CKxPartFeature<MidSurfaceFeature, MidSurfaceFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kMidSurfaceFeatureProxyObject : kMidSurfaceFeatureObject;
  }

  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_InputBodies(SurfaceBodies** result) override;
  HRESULT get_ResultBodies(SurfaceBodies** result) override;
  HRESULT SetInputBodies(ObjectCollection* bodies) override;
  HRESULT get_Thicknesses(MidSurfaceThicknesses** result) override;

 private:
  KxChild<CKxMidSurfaceThicknesses> thicknesses_;
};

// The mid-surfaces of a part.
class CKxMidSurfaceFeatures final
    : public KxTwinFeatureCollection<MidSurfaceFeatures, MidSurfaceFeature, RDxMidSurfaceStates> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kMidSurfaceFeaturesObject; }

  HRESULT Add(LONG options, ObjectCollection* bodies, MidSurfaceFeature** result) override;
};
