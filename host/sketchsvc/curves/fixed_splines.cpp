/*
 * Adds splines of a given fixed shape and gives existing ones a new shape. Both paths open the
 * transaction themselves and then call ShapeFixedSpline, which settles the two end points by a
 * drag before it hands over points and shape. A newly added spline starts without points, so it
 * has no spare ends to use again.
 */
#include "apikit/early_return.h"
#include "sketchsvc/point_drag.h"
#include "sketchsvc/use_point.h"
#include "spline_editor.h"

namespace {

// The point that the input names; else one of `spares` that is already in place; else a new one.
RDxPoint2* ChooseEnd(RDxPlanarSketch& sketch, const KxPoint2dInput& input,
                     const ZmGePoint2d& position, const RDxPoints2& spares) {
  if (input.point) {
    return KxUsePoint(sketch, input);
  }
  for (RDxPoint2* spare : spares) {
    if (spare->GetPosition() == position) {
      return spare;
    }
  }
  return sketch.AddCurvePoint(position);
}

HRESULT ShapeFixedSpline(RDxSpline2& spline, const KxFixedSplineInput& input) {
  KX_REQUIRE(input.shape.isValid(), E_INVALIDARG);
  RDxPlanarSketch& sketch = *spline.GetPlanarSketch();
  // Taken before the uses are cleared, since the former ends may serve the new shape.
  RDxPoints2 spares = spline.GetRawPointUses();
  // Otherwise its former shape would follow the drag.
  spline.SetPointUses({});

  RDxPointDrag drag;
  RDxPoint2* start = ChooseEnd(sketch, input.start, input.shape.startPoint(), spares);
  drag.Send(*start, input.shape.startPoint());
  // The start joins the spares before the end is chosen, so a shape that ends where it starts can
  // have one point for both ends.
  spares.insert(spares.begin(), start);
  RDxPoint2* end = ChooseEnd(sketch, input.end, input.shape.endPoint(), spares);
  drag.Send(*end, input.shape.endPoint());
  // A failed drag returns here, before the new ends and shape are set.
  KX_TRY(drag.Finish());

  spline.SetPointUses({start, end});
  spline.SetNurb(input.shape);
  return S_OK;
}

}  // namespace

HRESULT KxSketchSplineEditor::AddFixedSpline(RDxPlanarSketch& sketch,
                                             const KxFixedSplineInput& input, RDxSpline2*& spline) {
  return sketch.Transact(L"Sketch Fixed Spline", [&] {
    spline = sketch.Add<RDxSpline2>(RDxPoints2(), FitMethod::kFixed);
    return ShapeFixedSpline(*spline, input);
  });
}

HRESULT KxSketchSplineEditor::ReplaceFixedSplineGeometry(RDxSpline2& spline,
                                                         const KxFixedSplineInput& input) {
  KX_REQUIRE(spline.IsFixed() && !spline.IsDriven(), E_FAIL);
  return spline.Transact(L"Edit Fixed Spline", [&] { return ShapeFixedSpline(spline, input); });
}
