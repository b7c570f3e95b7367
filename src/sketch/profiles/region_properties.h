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

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_Accuracy(RegionAccuracyEnum* value) override;
  HRESULT put_Accuracy(RegionAccuracyEnum value) override;
  HRESULT get_Area(double* value) override;
  HRESULT get_Perimeter(double* value) override;
  HRESULT get_Centroid(IDispatch** result) override;
  HRESULT GetPrincipalAxes(Vector** first, Vector** second) override;
  HRESULT GetPrincipalMoments(double* first, double* second, double* third) override;
  HRESULT GetMomentsOfInertia(double* xx, double* yy, double* zz, double* xy, double* yz,
                              double* xz) override;
  HRESULT GetRadiusOfGyration(double* first, double* second, double* third) override;
  HRESULT get_RotationAngle(double* value) override;
  HRESULT GetTorsionalProperties(double* constant, double* sectionModulus, Point** center,
                                 LONG mode) override;
  HRESULT GetCentroidalMomentsOfInertia(double* xx, double* yy, double* zz, double* xy, double* yz,
                                        double* xz) override;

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
