#pragma once

#include <vector>

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/sketch/profiles.h"
#include "idl/sketch/region_properties.h"
#include "modelquery/region_properties.h"

// The measures of what the closed loops of a profile bound. Each is computed afresh.
class CKxRegionProperties final : public KxAutomation<XObjectSupport, RegionProperties> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kRegionPropertiesObject; }
  const GUID* GetTypeGuid() override { return &PrimaryType(); }

  KX_MEMBERS(RegionProperties);

 private:
  // The regions of the profile, and the plane in whose coordinates they are given.
  struct Faces {
    std::vector<MIxRegion> regions;
    ZmGePlane plane;
  };

  HRESULT BuildRegionFaces(Faces& faces) const;
  HRESULT Integrate(ZmGeAreaIntegrals& integrals) const;
  HRESULT Compute(MIxPrincipalProperties& principal) const;

  RegionAccuracyEnum accuracy_ = kHighestRegionAccuracy;
};
