/*
 * Edits a fixed spline in place or turns it into an ordinary one; the spline service does the work
 * once BeginEdit has supplied the node.
 */
#include "sketch/splines/fixed_spline.h"

#include "sketch/splines/fixed_spline_input.h"

HRESULT CKxSketchFixedSpline::ReplaceGeometry(IDispatch* curve, VARIANT startPoint,
                                              VARIANT endPoint) {
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  KxFixedSplineInput input;
  KX_TRY(KxGetFixedSplineInput(curve, startPoint, endPoint, input));

  RDxSpline2* spline = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(spline, service));
  // The ends are checked against the spline's own sketch, so this waits for BeginEdit but comes
  // before the geometry changes.
  KX_TRY(KxRequireEndsOf(*spline->GetPlanarSketch(), input));
  return service->Splines().ReplaceFixedSplineGeometry(*spline, input);
}

HRESULT CKxSketchFixedSpline::ConvertToSpline(SketchSpline** result) {
  KX_CLEAR_OUT(result);
  RDxSpline2* spline = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(BeginEdit(spline, service));
  KX_TRY(service->Splines().ConvertFixedSplineToSpline(*spline));
  // The same node is looked up again, now as a SketchSpline.
  return GetSiblingObject(spline, KX_IID_AND_OUT(result));
}
