/*
 * Describes one step of a profile path: its curve, the kind of that curve, its end points and its
 * direction. Members that need the curve fetch the step through a check that the curve is still
 * there, and then ask the step or its curve for the answer. Sketch geometry is handed out by the
 * sketch object at the top of the owner chain, whereas bare geometry is built as a transient value
 * and moved into the occurrence's context first.
 */
#include "sketch3d/profiles/profile_entity3d.h"

#include <memory>

#include "core/transient.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/sketch3d/points.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3d/profiles/profile3d.h"

HRESULT CKxProfileEntity3D::get_Parent(ProfilePath3D** result) {
  return KxHandOut(&OwnerAs<CKxProfilePath3D>(), result);
}

HRESULT CKxProfileEntity3D::get_Curve(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCurve3Traversal* traversal = nullptr;
  KX_TRY(GetTraversal(traversal));
  // The curve as the path runs over it: a step against the curve's direction reverses it.
  const std::unique_ptr<ZmGeCurve3d> curve = traversal->AllocFollowedCurve3d();
  KX_REQUIRE(curve, E_FAIL);
  // The curve comes in the sketch's own space. Only an object seen through an occurrence has a
  // transform to apply, and the curve is owned here, so it can be moved in place.
  if (InContext()) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    curve->transformBy(transform);
  }
  return KxMakeTransient(Factory(), *curve, result);
}

HRESULT CKxProfileEntity3D::get_CurveType(CurveTypeEnum* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  RDxCurve3Traversal* traversal = nullptr;
  KX_TRY(GetTraversal(traversal));
  const RDxCurve3* curve = traversal->GetCurve3();
  if (KxIsA<RDxLine3>(curve)) {
    return KxGetValue(kLineSegmentCurve, type);
  }
  if (KxIsA<RDxSpline3, RDxRefSpline3>(curve)) {
    return KxGetValue(kBSplineCurve, type);
  }
  if (KxIsA<RDxCircle3>(curve)) {
    // A circle and its arc share one model class, and openness tells them apart: an open
    // RDxCircle3 gives kCircularArcCurve, a full one kCircleCurve. Ellipses below follow the same
    // rule.
    return KxGetValue(curve->IsOpen() ? kCircularArcCurve : kCircleCurve, type);
  }
  if (KxIsA<RDxEllipse3>(curve)) {
    return KxGetValue(curve->IsOpen() ? kEllipticalArcCurve : kEllipseCurve, type);
  }
  // A curve of another kind is an error, and the caller's value is left unwritten.
  return E_UNEXPECTED;
}

HRESULT CKxProfileEntity3D::get_SketchEntity(SketchEntity3D** result) {
  KX_CLEAR_OUT(result);
  RDxCurve3Traversal* traversal = nullptr;
  KX_TRY(GetTraversal(traversal));
  return GetGeometryObject(traversal->GetCurve3(), KX_IID_AND_OUT(result));
}

HRESULT CKxProfileEntity3D::get_StartSketchPoint(SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxCurve3Traversal* traversal = nullptr;
  KX_TRY(GetTraversal(traversal));
  RDxPoint3* point = traversal->GetStartPoint();
  // A step without this point gives E_FAIL, so S_OK is not returned here with a null point.
  KX_REQUIRE(point, E_FAIL);
  return GetGeometryObject(point, KX_IID_AND_OUT(result));
}

HRESULT CKxProfileEntity3D::get_EndSketchPoint(SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  RDxCurve3Traversal* traversal = nullptr;
  KX_TRY(GetTraversal(traversal));
  RDxPoint3* point = traversal->GetEndPoint();
  KX_REQUIRE(point, E_FAIL);
  return GetGeometryObject(point, KX_IID_AND_OUT(result));
}

HRESULT CKxProfileEntity3D::get_TraversalFlagClear(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxCurve3Traversal* traversal = nullptr;
  // This asks for the node alone, not through GetTraversal, so the direction can still be read
  // when the step's curve is gone.
  KX_TRY(GetNode(traversal));
  return KxGetFlag(traversal->IsForward(), value);
}

// The same step seen without an occurrence, through the profile seen so.
HRESULT CKxProfileEntity3D::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxCurve3Traversal* traversal = nullptr;
  // The node is read before the context is looked at, so a step that is gone fails here too and
  // does not hand out itself.
  KX_TRY(GetNode(traversal));
  if (!InContext()) {
    return KxHandOut(this, result);
  }
  return Factory()->GetObjectFromRefInContext(traversal, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxProfileEntity3D::GetTraversal(RDxCurve3Traversal*& traversal) const {
  KX_TRY(GetNode(traversal));
  // On E_FAIL the traversal is already set, but it has no curve, so callers must stop at the error
  // before they use GetCurve3.
  return traversal->HasCurve() ? S_OK : E_FAIL;
}

HRESULT CKxProfileEntity3D::GetGeometryObject(RDxGeometry3* geometry, REFIID iid, void** result) {
  // The chain runs from step to path to profile to sketch. Ending at that sketch object keeps the
  // geometry with the sketch through which this step was reached.
  CKxSketch3D& sketch = OwnerAs<CKxProfilePath3D>().GetOwnerProfile().GetOwnerSketch();
  return sketch.GetOrCreateEntityObject(geometry, iid, result);
}

HRESULT CKxProfileEntity3D::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}
