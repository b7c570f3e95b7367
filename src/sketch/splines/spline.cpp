/*
 * Serves a sketch spline's fit points, fit method, tension, closure and handles. Getters read the
 * node or a view of it, while edits are handed to the spline service. The handle members share
 * FindHandleSite, which makes sure that a point is a fit point of this spline and finds its
 * handle. Clients count fit points from 1, while the node's list counts from 0.
 */
#include "sketch/splines/spline.h"

#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/factory/private_factory.h"
#include "idl/sketch/points.h"
#include "sketch/base/entity_input.h"
#include "sketch/splines/fit_method.h"
#include "sketchsvc/spline_operations.h"

namespace {

// A null spline counts as having no fit points, which lets callers pass a failed cast straight in.
LONG FitPointCountOf(const RDxSpline2* spline) {
  return spline ? static_cast<LONG>(spline->GetNumFitPoints()) : 0;
}

}  // namespace

HRESULT CKxSketchSpline::get_FitPointCount(LONG* value) {
  KX_CLEAR_OUT(value);
  RDxCurve2* curve = nullptr;
  // The geometry is asked for as a curve, because a projected spline need not be an RDxSpline2.
  // The cast below then gives null and the count is 0, where asking for the narrower type could
  // fail.
  KX_TRY(GetGeometry(curve));
  return KxGetValue(FitPointCountOf(KxMetaCast<RDxSpline2>(curve)), value);
}

HRESULT CKxSketchSpline::get_FitPoint(LONG index, SketchPoint** result) {
  KX_CLEAR_OUT(result);
  RDxISpline2 view;
  KX_TRY(GetView(view));
  const RDxSpline2* spline = view.GetGeometry();
  // This also guards the access below: a null spline has a count of 0, which leaves no valid
  // position.
  KX_TRY(KxRequirePosition(index, FitPointCountOf(spline), L"index"));
  const RDxPoint2* point = spline->GetRawPointUses()[index - 1];
  return GetSiblingObject(view.Beside(point), KX_IID_AND_OUT(result));
}

HRESULT CKxSketchSpline::InsertFitPoint(IDispatch* point, LONG index, VARIANT_BOOL before,
                                        SketchPoint** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(KxRequireGiven({{point, L"point"}}));
  KX_REQUIRE(index >= 0, KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kOutOfRange));
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  RDxSpline2* spline = nullptr;
  KX_TRY(GetGeometry(spline));
  // The node is looked at before the edit begins, so a bad index starts none. With 4 fit points
  // the refusal names the range 0 to 4.
  KX_REQUIRE(index <= FitPointCountOf(spline),
             KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kOutOfRange,
                              L"0 to " + std::to_wstring(FitPointCountOf(spline))));
  KxPoint2dInput input;
  KX_TRY(KxGetPoint2dInput(point, input, L"point"));

  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(spline, service));
  KX_TRY(KxRequireEntityOf(*spline->GetPlanarSketch(), input.point, L"point"));
  // A point with no sketch node behind it cannot be in the spline yet, so it skips the test.
  KX_REQUIRE(!input.point || !spline->Uses(*input.point.GetGeometry()),
             KxRefuseArgument(E_FAIL, L"point", KxArgumentFault::kWrongKind,
                              L"a point that is no fit point of the spline yet"));
  // Index 3 gives position 2 with before set and 3 without. Index 0 gives -1 whichever way before
  // is set.
  const LONG position = before != VARIANT_FALSE || index == 0 ? index - 1 : index;
  RDxPoint2* inserted = nullptr;
  KX_TRY(service->Splines().InsertFitPoint(*spline, input, position, inserted));
  return Factory()->GetObjectFromRef(inserted, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchSpline::put_Closed(VARIANT_BOOL value) {
  RDxSpline2* spline = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(spline, service));
  // The service call toggles, so the current state is compared first; otherwise closing a closed
  // spline would open it. S_FALSE tells the client that nothing changed.
  if (spline->IsPeriodic() == (value != VARIANT_FALSE)) {
    return S_FALSE;
  }
  return service->Splines().TogglePeriodic(*spline);
}

HRESULT CKxSketchSpline::get_FitMethod(FitMethodEnum* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxSpline2* spline = nullptr;
  KX_TRY(GetGeometry(spline));
  return KxToClientFitMethod(spline->GetFitMethod(), *value);
}

HRESULT CKxSketchSpline::put_FitMethod(FitMethodEnum value) {
  RDxSpline2* spline = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(spline, service));
  RDxSpline2::FITMETHOD method{};
  KX_TRY(KxToHostFitMethod(value, method));
  return method == spline->GetFitMethod() ? S_OK : service->Splines().SetFitMethod(*spline, method);
}

HRESULT CKxSketchSpline::get_Tension(LONG* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxSpline2* spline = nullptr;
  KX_TRY(GetGeometry(spline));
  return KxGetValue(spline->GetTension(), value);
}

HRESULT CKxSketchSpline::put_Tension(LONG value) {
  RDxSpline2* spline = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(spline, service));
  return service->Splines().SetTension(*spline, value);
}

HRESULT CKxSketchSpline::GetHandleActive(SketchPoint* fitPoint, VARIANT_BOOL* value) {
  KX_REQUIRE(fitPoint, KxRefuseArgument(E_FAIL, L"fitPoint", KxArgumentFault::kNotGiven));
  KX_REQUIRE(value, E_INVALIDARG);
  HandleSite site;
  KX_TRY(FindHandleSite(fitPoint, site));
  return KxGetFlag(site.handle != nullptr, value);
}

HRESULT CKxSketchSpline::SetHandleActive(SketchPoint* fitPoint, VARIANT_BOOL active) {
  HandleSite site;
  KX_TRY(FindHandleSite(fitPoint, site));
  // This comes before the comparison below, so a projected spline refuses even a request that
  // would change nothing.
  KX_REQUIRE(!site.spline->IsGeomFlagOn(RDxGeometry::kReferenceFlag),
             KxFailBecause(E_FAIL,
                           L"the spline is projected, and what it comes from gives its "
                           L"handles"));
  if ((site.handle != nullptr) == (active != VARIANT_FALSE)) {
    return S_OK;
  }
  IKxSketchService* service = nullptr;
  // FindHandleSite has the nodes already, so just the service is fetched.
  KX_TRY(GetDocumentEditor(service));
  return service->Splines().ToggleHandle(*site.spline, *site.point);
}

HRESULT CKxSketchSpline::GetHandle(SketchPoint* fitPoint, SketchSplineHandle** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  HandleSite site;
  KX_TRY(FindHandleSite(fitPoint, site));
  // Having no handle is a valid answer: success with a null result.
  return site.handle ? GetSiblingObject(site.handle, KX_IID_AND_OUT(result)) : S_OK;
}

HRESULT CKxSketchSpline::FindHandleSite(SketchPoint* fitPoint, HandleSite& site) const {
  KX_REQUIRE(fitPoint, KxRefuseArgument(E_FAIL, L"fitPoint", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  KX_TRY(KxGetEntityNode(fitPoint, site.point, L"fitPoint"));
  KX_TRY(GetGeometry(site.spline));
  KX_REQUIRE(site.point && site.spline->IsFitPoint(*site.point),
             KxRefuseArgument(E_INVALIDARG, L"fitPoint", KxArgumentFault::kWrongKind,
                              L"a fit point of this spline"));
  // A null handle means that the point has none, which the callers read as inactive.
  site.handle = site.spline->GetHandleAt(*site.point);
  return S_OK;
}
