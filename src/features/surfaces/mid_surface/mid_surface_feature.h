#pragma once

#include "dsgmodel/features/surfaces/mid_surface.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "features/surfaces/mid_surface/mid_surface_thicknesses.h"

// The class of a mid-surface over `Base`, the base of a part's features or of an assembly's
// surface features: sheets midway through thin bodies.
template <class Base>
class CKxMidSurfaceOf : public CKxPartFeature<MidSurfaceFeature, MidSurfaceFeatureProxy, Base> {
 public:
  using CKxMidSurfaceOf::CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return this->InContext() ? kMidSurfaceFeatureProxyObject : kMidSurfaceFeatureObject;
  }

  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_InputBodies(SurfaceBodies** result) override;
  HRESULT get_ResultBodies(SurfaceBodies** result) override;
  HRESULT SetInputBodies(ObjectCollection* bodies) override;
  HRESULT get_Thicknesses(MidSurfaceThicknesses** result) override;

 private:
  KxChild<CKxMidSurfaceThicknesses> thicknesses_;
};

extern template class CKxMidSurfaceOf<CKxPartFeatureBase>;

// A mid-surface of a part, seen directly or through an occurrence.
class CKxMidSurfaceFeature final : public CKxMidSurfaceOf<CKxPartFeatureBase> {
 public:
  using CKxMidSurfaceOf::CKxMidSurfaceOf;
};

// The mid-surfaces of a part or of an assembly.
class CKxMidSurfaceFeatures final
    : public KxTwinFeatureCollection<MidSurfaceFeatures, MidSurfaceFeature, RDxMidSurfaceStates> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kMidSurfaceFeaturesObject; }

  HRESULT Add(LONG options, ObjectCollection* bodies, MidSurfaceFeature** result) override;
  // An assembly's lists no enumerator.
  HRESULT get__NewEnum(IUnknown** result) override;
};
