#include "sketch/profiles/region_properties.h"

#include <utility>

#include "core/transient.h"
#include "dsgmodel/profile/profile_util.h"
#include "idl/geometry.h"
#include "sketch/profiles/profile.h"

HRESULT CKxRegionProperties::get_Parent(IDispatch** result) {
  return KxHandOut(&OwnerAs<CKxProfile>(), result);
}

HRESULT CKxRegionProperties::get_Accuracy(RegionAccuracyEnum* value) {
  return KxGetValue(accuracy_, value);
}

HRESULT CKxRegionProperties::put_Accuracy(RegionAccuracyEnum value) {
  KX_REQUIRE(value >= kLowRegionAccuracy && value <= kHighestRegionAccuracy, E_INVALIDARG);
  accuracy_ = value;
  return S_OK;
}

HRESULT CKxRegionProperties::get_Area(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeAreaIntegrals integrals;
  KX_TRY(Integrate(integrals));
  return KxGetValue(integrals.area, value);
}

HRESULT CKxRegionProperties::get_Perimeter(double* value) {
  KX_CLEAR_OUT(value);
  Faces faces;
  KX_TRY(BuildRegionFaces(faces));
  return KxGetValue(MIxPerimeterOf(faces.regions), value);
}

HRESULT CKxRegionProperties::get_Centroid(IDispatch** result) {
  KX_CLEAR_OUT(result);
  MIxPrincipalProperties principal;
  KX_TRY(Compute(principal));
  return KxMakeTransient(Factory(), principal.centroid, result);
}

HRESULT CKxRegionProperties::GetPrincipalAxes(Vector** first, Vector** second) {
  KX_TRY(KxClearOuts(first, second));
  MIxPrincipalProperties principal;
  CComPtr<Vector> firstAxis;
  KX_TRY(Compute(principal));
  KX_TRY(KxMakeTransient(Factory(), principal.axes[0], &firstAxis));
  KX_TRY(KxMakeTransient(Factory(), principal.axes[1], second));
  return firstAxis.CopyTo(first);
}

HRESULT CKxRegionProperties::GetPrincipalMoments(double* first, double* second, double* third) {
  KX_TRY(KxClearOuts(first, second, third));
  MIxPrincipalProperties principal;
  KX_TRY(Compute(principal));
  *first = principal.moments[0];
  *second = principal.moments[1];
  return S_OK;
}

HRESULT CKxRegionProperties::GetMomentsOfInertia(double* xx, double* yy, double* zz, double* xy,
                                                 double* yz, double* xz) {
  KX_TRY(KxClearOuts(xx, yy, zz, xy, yz, xz));
  ZmGeAreaIntegrals integrals;
  KX_TRY(Integrate(integrals));
  *xx = integrals.xx;
  *yy = integrals.yy;
  *xy = integrals.xy;
  return S_OK;
}

HRESULT CKxRegionProperties::GetRadiusOfGyration(double* first, double* second, double* third) {
  KX_TRY(KxClearOuts(first, second, third));
  MIxPrincipalProperties principal;
  KX_TRY(Compute(principal));
  *first = principal.gyrationRadii[0];
  *second = principal.gyrationRadii[1];
  return S_OK;
}

HRESULT CKxRegionProperties::get_RotationAngle(double* value) {
  KX_CLEAR_OUT(value);
  MIxPrincipalProperties principal;
  KX_TRY(Compute(principal));
  return KxGetValue(principal.angle * kDegreesPerRadian, value);
}

HRESULT CKxRegionProperties::GetTorsionalProperties(double* constant, double* sectionModulus,
                                                    Point** center, LONG) {
  KX_TRY(KxClearOuts(constant, sectionModulus, center));
  Faces faces;
  KX_TRY(BuildRegionFaces(faces));
  KX_REQUIRE(!faces.regions.empty(), E_FAIL);

  // Regions never touch, so the first face of their union is the first of them.
  const std::optional<MIxTorsion> torsion = MIxTorsionOf(faces.regions.front(), faces.plane);
  KX_REQUIRE(torsion, E_FAIL);
  *constant = torsion->constant;
  *sectionModulus = torsion->sectionModulus;
  return KxMakeTransient(Factory(), torsion->center, center);
}

HRESULT CKxRegionProperties::GetCentroidalMomentsOfInertia(double* xx, double* yy, double* zz,
                                                           double* xy, double* yz, double* xz) {
  KX_TRY(KxClearOuts(xx, yy, zz, xy, yz, xz));
  ZmGeAreaIntegrals integrals;
  KX_TRY(Integrate(integrals));
  const ZmGeAreaIntegrals centroidal = integrals.area > 0 ? integrals.aboutCentroid() : integrals;
  *xx = centroidal.xx;
  *yy = centroidal.yy;
  *xy = centroidal.xy;
  return S_OK;
}

HRESULT CKxRegionProperties::BuildRegionFaces(Faces& faces) const {
  RDxProfile* profile = nullptr;
  KX_TRY(OwnerAs<CKxProfile>().GetNode(profile));
  RDxLoops loops = profile->GetLoops();
  std::erase_if(loops, [](const RDxLoop* loop) { return !loop->IsClosed(); });

  std::optional<std::vector<MIxRegion>> regions = RDxProfileUtil::BuildRegions(loops);
  KX_REQUIRE(regions, E_FAIL);
  faces = {std::move(*regions), profile->GetPlane()};
  return S_OK;
}

HRESULT CKxRegionProperties::Integrate(ZmGeAreaIntegrals& integrals) const {
  Faces faces;
  KX_TRY(BuildRegionFaces(faces));
  integrals = MIxIntegralsOf(faces.regions);
  return S_OK;
}

HRESULT CKxRegionProperties::Compute(MIxPrincipalProperties& principal) const {
  Faces faces;
  KX_TRY(BuildRegionFaces(faces));
  const auto computed = MIxPrincipalPropertiesOf(faces.regions, faces.plane);
  KX_REQUIRE(computed, E_FAIL);
  principal = *computed;
  return S_OK;
}
