#pragma once

#include "assembly/features/surfaces/surface_feature_base.h"
#include "features/surfaces/mid_surface/mid_surface_feature.h"

extern template class CKxMidSurfaceOf<CKxAssemblySurfaceFeatureBase>;

// A mid-surface of an assembly over bodies of the parts that its occurrences place, seen directly
// or through an occurrence: it keeps each body by one of its faces, through that occurrence, and
// lists it so.
class CKxAssemblyMidSurfaceFeature final : public CKxMidSurfaceOf<CKxAssemblySurfaceFeatureBase> {
 public:
  using CKxMidSurfaceOf::CKxMidSurfaceOf;

  HRESULT get_InputBodies(SurfaceBodies** result) override;

 protected:
  RDxOccurrencePath KeptOccurrencePath(const RDxFeature& feature) const override;
};
