/*
 * Serves one spline of a 3D sketch, reading from the host's spline node and sending edits to the
 * sketch service. The members for fit points, fit method, tension, handles and tangent scales pass
 * through GetFitSpline, which gives E_FAIL for a reference spline. Clients count fit points from 1
 * and the fitted constraint counts from 0, so the readers subtract one. put_Closed, put_FitMethod
 * and SetHandle compare with the present state first and skip the service when nothing would
 * change.
 */
#include "sketch3d/entities/spline.h"

#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/sketch3d/relations3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch3d/points.h"
#include "platform/atl/com_variant.h"
#include "sketch/splines/fit_method.h"
#include "sketch3d/entities/point_input.h"
#include "sketch3d/entities/spline_kinds.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

bool CKxSketchSpline3D::Lists(const RDxGeometry3& geometry) {
  return KxClassifySpline3D(geometry) == KxSpline3dKind::kSpline;
}

// Looks for a reference spline only when the node is no RDxSpline3, so that success leaves exactly
// one pointer set and failure leaves both null.
HRESULT CKxSketchSpline3D::CastCurve(RDxSpline3*& spline, RDxRefSpline3*& reference) const {
  spline = NodeAs<RDxSpline3>();
  reference = spline ? nullptr : NodeAs<RDxRefSpline3>();
  return spline || reference ? S_OK : E_FAIL;
}

HRESULT CKxSketchSpline3D::GetFitSpline(RDxSpline3*& spline) const {
  RDxRefSpline3* reference = nullptr;
  KX_TRY(CastCurve(spline, reference));
  return spline ? S_OK : E_FAIL;
}

// No path succeeds; the steps only decide which refusal the client gets. A malformed curve is
// refused before the kind of spline is looked at, a reference spline then gives E_FAIL, and a
// spline with a fitted constraint gives E_INVALIDARG.
HRESULT CKxSketchSpline3D::put_Geometry(BSplineCurve3d* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  const RDxCurve3* curve = nullptr;
  KX_TRY(GetGeometryAs(curve));
  KX_REQUIRE(curve->GetSketch3d(), E_FAIL);
  ZmGeNurbCurve3d shape;
  KX_TRY(KxReadBSplineCurve3D(value, E_INVALIDARG, shape));
  KX_TRY(FromContext(shape));
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  // Only a spline without fit points could take a shape outright, and every spline of the model
  // is laid through its fit points.
  KX_REQUIRE(!spline->GetFittedSplineConstraint(), E_INVALIDARG);
  return E_FAIL;
}

HRESULT CKxSketchSpline3D::put_Closed(VARIANT_BOOL value) {
  // A spline can be closed here but not opened: false is refused even when the spline is open
  // already.
  KX_REQUIRE(value != VARIANT_FALSE, E_INVALIDARG);
  VARIANT_BOOL closed = VARIANT_FALSE;
  // get_Closed accepts both kinds of spline, so putting true on a closed reference spline
  // succeeds, while an open one is refused by GetFitSpline below.
  KX_TRY(get_Closed(&closed));
  if (closed != VARIANT_FALSE) {
    return S_OK;
  }
  // A reference spline follows what it is computed from.
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().SetSplineClosed(*spline, true);
}

HRESULT CKxSketchSpline3D::AddFitPoint(IUnknown* point, LONG index, VARIANT_BOOL flag,
                                       SketchPoint3D** result) {
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"point", KxArgumentFault::kNotGiven));
  KX_REQUIRE(index >= 0,
             KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kOutOfRange, L"0 or more"));
  KX_CLEAR_OUT(result);
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  LONG count = 0;
  KX_TRY(get_FitPointCount(&count));
  // The upper bound is the count itself, not the count less one: with 4 fit points, indexes 0 to 4
  // pass and 5 is refused.
  KX_REQUIRE(index <= count, KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kOutOfRange,
                                              L"0 to " + std::to_wstring(count)));
  KxSketch3dPointInput input;
  KX_TRY(
      KxReadSketch3dPoint(point, KxSketch3dPointKinds::kModelAndTransientPoints, input, L"point"));
  // Index 0 gives -1 whatever the flag says. Otherwise the flag takes one off: index 3 gives 2
  // with it and 3 without it.
  const LONG position = flag != VARIANT_FALSE || index == 0 ? index - 1 : index;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  RDxPoint3* added = nullptr;
  KX_TRY(service->Entities().InsertSplineFitPoint(*spline, input, position, added));
  KX_REQUIRE(added, E_FAIL);
  return GetSketchObject().GetOrCreateEntityObject(added, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchSpline3D::ReadFitPoint(const VARIANT& fitPoint, RDxSpline3& spline,
                                        RDxPoint3*& point) {
  point = nullptr;
  CComVariant converted;
  KX_TRY(converted.Copy(&fitPoint));
  // The mask drops the by-reference bit, so 0x4009, a reference to an object pointer, is taken as
  // an object like plain 9. ChangeType then follows the reference, and pdispVal can be read.
  if ((fitPoint.vt & VT_TYPEMASK) == VT_DISPATCH) {
    KX_TRY(converted.ChangeType(VT_DISPATCH));
    // Only a point of a 3D sketch can be one of the spline's fit points.
    KX_REQUIRE(converted.pdispVal && KxAnswers(converted.pdispVal, kSketchPoint3DId), E_FAIL);
    KX_TRY(KxResolveNode(converted.pdispVal, point));
  } else {
    // ChangeType coerces other numeric forms, so that 2, 2.0 and the text "2" all name the second
    // fit point. What cannot become a whole number fails here.
    KX_TRY(converted.ChangeType(VT_I4));
    LONG count = 0;
    KX_TRY(get_FitPointCount(&count));
    KX_TRY(KxRequirePosition(converted.lVal, static_cast<std::size_t>(count), L"index"));
    const RDxFittedSpline3dConstraint* fitted = spline.GetFittedSplineConstraint();
    KX_REQUIRE(fitted, E_FAIL);
    // The position was checked against the count above, so taking one off cannot go below zero:
    // position 1 reads fit point 0.
    point = fitted->GetFitPoint(static_cast<std::size_t>(converted.lVal - 1));
  }
  KX_REQUIRE(point, E_INVALIDARG);
  return S_OK;
}

HRESULT CKxSketchSpline3D::SplitAtFitPoint(VARIANT fitPoint, SketchSpline3D** result) {
  KX_CLEAR_OUT(result);
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  RDxPoint3* point = nullptr;
  KX_TRY(ReadFitPoint(fitPoint, *spline, point));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  RDxSpline3* rest = nullptr;
  KX_TRY(service->Entities().SplitSplineAtFitPoint(*spline, *point, rest));
  // The service can succeed and still hand back no second spline; that counts as a bad fit point,
  // not as success with a null result.
  KX_REQUIRE(rest, E_INVALIDARG);
  return GetSketchObject().GetOrCreateEntityObject(rest, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchSpline3D::DeleteFitPoint(VARIANT fitPoint) {
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  RDxPoint3* point = nullptr;
  KX_TRY(ReadFitPoint(fitPoint, *spline, point));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().DeleteSplineFitPoint(*spline, *point);
}

HRESULT CKxSketchSpline3D::get_FitMethod(FitMethodEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  return KxToClientFitMethod(spline->GetFitMethod(), *value);
}

HRESULT CKxSketchSpline3D::put_FitMethod(FitMethodEnum value) {
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  RDxFitMethod method{};
  KX_TRY(KxToHostFitMethod(value, method));
  // Putting the method the spline already has succeeds without an edit.
  if (method == spline->GetFitMethod()) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().SetSplineFitMethod(*spline, method);
}

// Fails with E_FAIL when the spline has no fitted constraint. AddFitPoint, ReadFitPoint and
// get_FitPoint take their upper bound from here, so they fail in the same way.
HRESULT CKxSketchSpline3D::get_FitPointCount(LONG* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  const RDxFittedSpline3dConstraint* fitted = spline->GetFittedSplineConstraint();
  KX_REQUIRE(fitted, E_FAIL);
  *value = static_cast<LONG>(fitted->GetNumFitPoints());
  return S_OK;
}

HRESULT CKxSketchSpline3D::get_FitPoint(LONG index, SketchPoint3D** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_TRY(get_FitPointCount(&count));
  // Clients count from 1: with 4 fit points, index 4 reads entry 3 of the constraint below.
  KX_TRY(KxRequirePosition(index, count, L"index"));
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  const RDxFittedSpline3dConstraint* fitted = spline->GetFittedSplineConstraint();
  KX_REQUIRE(fitted, E_FAIL);
  RDxPoint3* point = fitted->GetFitPoint(static_cast<std::size_t>(index - 1));
  KX_REQUIRE(point, E_FAIL);
  return GetSketchObject().GetOrCreateEntityObject(point, KX_IID_AND_OUT(result));
}

// Finds the tangent constraint at the asked end and hands out its scale as a parameter. Reading
// the property can call PublishTangentScale on the service, so it is not a pure read.
HRESULT CKxSketchSpline3D::GetTangentScale(bool atEnd, Parameter** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  KX_REQUIRE(spline->GetSketch3d(), E_FAIL);
  // The first tangent constraint that holds this end of the spline keeps its scale.
  RDxTangent3* holder = nullptr;
  bool first = false;
  for (RDxTangent3* tangent : spline->Dependents().Items<RDxTangent3>()) {
    const RDxGeometries3& curves = tangent->GetGeometries();
    KX_REQUIRE(curves.size() == 2, E_FAIL);
    // End code 1 stands for the end of the spline and every other code counts as the start. With
    // atEnd false, a code other than 1 makes both sides false, and the constraint matches.
    if ((curves[0] == spline || curves[1] == spline) &&
        (tangent->GetEndCode(*spline) == 1) == atEnd) {
      holder = tangent;
      first = curves[0] == spline;
      break;
    }
  }
  KX_REQUIRE(holder, E_FAIL);
  // The scale is kept per curve, so the side on which the spline stands in the constraint picks
  // the getter. It is a lambda because the scale is read twice, before and after publishing.
  const auto scaleOf = [&] {
    return first ? holder->GetCurve1TangentScale() : holder->GetCurve2TangentScale();
  };
  const RDxReal* scale = scaleOf();
  // A missing or internal scale is published first, with its present value, or with 1.0 where
  // there is none.
  if (!scale || scale->IsInternalParameter()) {
    IKxSketch3dService* service = nullptr;
    KX_TRY(GetSketch3DService(service));
    KX_TRY(
        service->Entities().PublishTangentScale(*spline, atEnd, scale ? scale->GetValue() : 1.0));
  }
  // Read afresh, since the earlier pointer may be null or may be the internal parameter.
  RDxReal* published = scaleOf();
  KX_REQUIRE(published && Factory(), E_FAIL);
  return Factory()->GetObjectFromRef(published, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchSpline3D::get_EndTangentScale(Parameter** result) {
  return GetTangentScale(true, result);
}

HRESULT CKxSketchSpline3D::get_StartTangentScale(Parameter** result) {
  return GetTangentScale(false, result);
}

HRESULT CKxSketchSpline3D::get_Tension(LONG* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  *value = spline->GetTension();
  return S_OK;
}

HRESULT CKxSketchSpline3D::put_Tension(LONG value) {
  RDxSpline3* spline = nullptr;
  KX_TRY(GetFitSpline(spline));
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().SetSplineTension(*spline, value);
}

// Unlike ReadFitPoint, takes only an object, and checks that the point is one of this spline's own
// fit points; a negative index from the constraint means that it is not.
HRESULT CKxSketchSpline3D::GetHandleSite(IUnknown* fitPoint, RDxSpline3*& spline,
                                         RDxPoint3*& point) const {
  KX_REQUIRE(fitPoint, E_FAIL);
  KX_TRY(GetFitSpline(spline));
  KX_REQUIRE(KxGetInternalObject(fitPoint), E_FAIL);
  KX_TRY(KxResolveNode(fitPoint, point));
  const RDxFittedSpline3dConstraint* fitted = spline->GetFittedSplineConstraint();
  KX_REQUIRE(fitted && fitted->GetFitPointIndex(*point) >= 0,
             KxRefuseArgument(E_INVALIDARG, L"fitPoint", KxArgumentFault::kWrongKind,
                              L"a fit point of this spline"));
  return S_OK;
}

HRESULT CKxSketchSpline3D::HasHandle(IUnknown* fitPoint, VARIANT_BOOL* result) {
  KX_REQUIRE(fitPoint && result, E_FAIL);
  RDxSpline3* spline = nullptr;
  RDxPoint3* point = nullptr;
  KX_TRY(GetHandleSite(fitPoint, spline, point));
  return KxGetFlag(spline->GetHandle(*point) != nullptr, result);
}

HRESULT CKxSketchSpline3D::SetHandle(IUnknown* fitPoint, VARIANT_BOOL on) {
  KX_REQUIRE(fitPoint, E_FAIL);
  RDxSpline3* spline = nullptr;
  // Fetched ahead of GetHandleSite so that a tied spline is refused before the point is examined.
  KX_TRY(GetFitSpline(spline));
  // A tied spline takes its shape from what it is tied to.
  KX_REQUIRE(!spline->IsGeomFlagOn(RDxGeometry::kReferenceFlag), E_FAIL);
  RDxPoint3* point = nullptr;
  KX_TRY(GetHandleSite(fitPoint, spline, point));
  // The service call toggles, so it may run only when the wanted state differs from the present
  // one. Without this test, putting true on a point that has a handle would ask for a toggle as
  // well.
  if ((on != VARIANT_FALSE) == (spline->GetHandle(*point) != nullptr)) {
    return S_OK;
  }
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetSketch3DService(service));
  return service->Entities().ToggleHandle(*spline, *point);
}

HRESULT CKxSketchSpline3D::GetHandle(IUnknown* fitPoint, SketchSplineHandle3D** result) {
  KX_REQUIRE(fitPoint && result, E_FAIL);
  *result = nullptr;
  RDxSpline3* spline = nullptr;
  RDxPoint3* point = nullptr;
  KX_TRY(GetHandleSite(fitPoint, spline, point));
  RDxHandle3* handle = spline->GetHandle(*point);
  // A fit point without a handle is no error: the caller gets S_OK and a null result, and has to
  // test for it.
  if (!handle) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  return GetSketchObject().GetOrCreateEntityObject(handle, KX_IID_AND_OUT(result));
}
