#include "sketch/profiles/profile_entity.h"

#include "core/transient.h"
#include "dsgmodel/sketch/views.h"
#include "idl/sketch/points.h"
#include "sketch/base/sketch_base.h"
#include "sketch/profiles/profile.h"

HRESULT CKxProfileEntity::get_Parent(ProfilePath** result) {
  return KxHandOut(&OwnerAs<CKxProfilePath>(), result);
}

HRESULT CKxProfileEntity::get_Curve(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));
  return KxMakeTransient(Factory(), *traversal->GetDirectedCurve().AllocZmGeCurve2d(), result);
}

HRESULT CKxProfileEntity::get_CurveType(Curve2dTypeEnum* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));

  const RDxICurve2 curve(traversal->GetCurve());
  const bool closed = curve.AllocZmGeCurve2d()->isClosed();
  switch (curve.GetGeometryEnum()) {
    case RDxGeometryEnum::kLine:
      return KxGetValue(kLineSegmentCurve2d, type);
    case RDxGeometryEnum::kArc:
      return KxGetValue(closed ? kCircleCurve2d : kCircularArcCurve2d, type);
    case RDxGeometryEnum::kEllipticArc:
      return KxGetValue(closed ? kEllipseCurve2d : kEllipticalArcCurve2d, type);
    case RDxGeometryEnum::kSpline:
    case RDxGeometryEnum::kRefSpline:
      return KxGetValue(kBSplineCurve2d, type);
    default:
      return E_UNEXPECTED;
  }
}

HRESULT CKxProfileEntity::get_SketchEntity(SketchEntity** result) {
  KX_CLEAR_OUT(result);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));
  return GetOwnerProfile().GetOwnerSketch().GetEntityObject(traversal->GetCurve(),
                                                            KX_IID_AND_OUT(result));
}

HRESULT CKxProfileEntity::get_StartSketchPoint(SketchPoint** result) {
  return GetPointObject(&RDxCurve2Traversal::GetStartPoint, result);
}

HRESULT CKxProfileEntity::get_EndSketchPoint(SketchPoint** result) {
  return GetPointObject(&RDxCurve2Traversal::GetEndPoint, result);
}

HRESULT CKxProfileEntity::get_Reversed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));
  return KxGetFlag(!traversal->IsForward(), value);
}

HRESULT CKxProfileEntity::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));
  const CComPtr<CKxProfile> profile = GetOwnerProfile().GetNativeProfile();
  KX_REQUIRE(profile, E_FAIL);
  return profile->GetProfileEntityObject(*traversal, KX_IID_AND_OUT(result));
}

CKxProfile& CKxProfileEntity::GetOwnerProfile() const {
  return OwnerAs<CKxProfilePath>().GetOwnerProfile();
}

HRESULT CKxProfileEntity::GetPointObject(PointGetter getter, SketchPoint** result) {
  KX_CLEAR_OUT(result);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));
  const RDxIPoint2 point((traversal->*getter)());
  return point ? GetOwnerProfile().GetOwnerSketch().GetEntityObject(point, KX_IID_AND_OUT(result))
               : S_FALSE;
}

HRESULT CKxProfileEntity::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}
