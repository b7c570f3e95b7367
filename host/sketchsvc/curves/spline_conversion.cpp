/*
 * Turns fixed splines, offset curves and control-point splines into splines through fit points,
 * and adds a control point by inserting a knot, which keeps the curve's shape. The conversions
 * share AddFitPointsAlong, which reads the present shape and so has to run before the fit method
 * changes. An offset curve is replaced by a new spline and deleted, while the other kinds are
 * changed in place.
 */
#include <algorithm>
#include <cstddef>
#include <vector>

#include "apikit/early_return.h"
#include "dsgmodel/layer.h"
#include "dsgmodel/sketch/control_polygon2.h"
#include "dsgmodel/sketch/graphics.h"
#include "spline_editor.h"

namespace {

constexpr wchar_t kConversionName[] = L"Convert to Spline";
constexpr auto kConvertedMethod = RDxSpline2::FITMETHOD::kChordLength;

bool CanBeConverted(const RDxFreeformCurve2& curve) {
  return !curve.IsDriven() && !curve.IsDegenerate();
}

// Fit points along the curve, among them the points on which it ends.
RDxPoints2 AddFitPointsAlong(const RDxFreeformCurve2& curve) {
  RDxPlanarSketch& sketch = *curve.GetPlanarSketch();
  const ZmGeNurbCurve2d& shape = curve.GetNurb();
  const auto pointAt = [&](RDxPoint2* existing, double param) {
    return existing ? existing : sketch.AddCurvePoint(shape.pointAt(param));
  };

  RDxPoints2 points{pointAt(curve.GetStartPoint(), shape.startParam())};
  for (const ZmGeInterval& piece : shape.gentlePieces()) {
    const ZmGePoint2d position = shape.pointAt(piece.lower);
    // If the first piece starts where the curve does, this test keeps a second point from being
    // made there. Pieces give their lower ends only, so a bounded curve gets its end point below.
    // Pieces 0-1, 1-2 and 2-3 give points at 0, 1, 2 and 3 on a bounded curve, and at 0, 1 and 2
    // on one that is not.
    if (position != points.back()->GetPosition()) {
      points.push_back(sketch.AddCurvePoint(position));
    }
  }
  if (curve.IsBounded()) {
    points.push_back(pointAt(curve.GetEndPoint(), shape.endParam()));
  }
  return points;
}

void CopyAppearance(const RDxCurve2& from, RDxCurve2& to) {
  to.SetConstruction(from.IsConstructionFlagUsed());
  to.SetSketchOnlyVisible(from.IsSketchOnlyVisible());
  to.SetGeomFlag(RDxCurve2::kCurveFlag, from.IsGeomFlagOn(RDxCurve2::kCurveFlag));
  // Attributes are made on the target only where the source has them, so a curve without graphics
  // or style of its own passes none on.
  if (const auto* graphics = KxFindAttribute<RDxGeom2GraphicsAttr>(&from)) {
    KxEnsureAttribute<RDxGeom2GraphicsAttr>(to)->SetRecord(graphics->GetRecord());
  }
  if (const auto* style = RDxObjectStyleAttribute::Find(from)) {
    KxEnsureAttribute<RDxObjectStyleAttribute>(to)->SetLayer(style->Layer());
  }
}

}  // namespace

HRESULT KxSketchSplineEditor::ConvertFixedSplineToSpline(RDxSpline2& spline) {
  KX_REQUIRE(spline.IsFixed() && CanBeConverted(spline), E_FAIL);
  return spline.Transact(kConversionName, [&] {
    // Boundedness and fit points are both read while the spline still has the shape to be
    // converted.
    spline.SetPeriodic(!spline.IsBounded());
    spline.SetPointUses(AddFitPointsAlong(spline));
    spline.SetFitMethod(kConvertedMethod);
  });
}

HRESULT KxSketchSplineEditor::ConvertOffsetCurveToSpline(RDxOffsetCurve2& curve,
                                                         RDxSpline2*& spline) {
  KX_REQUIRE(CanBeConverted(curve), E_FAIL);
  return curve.Transact(kConversionName, [&] {
    spline = curve.GetPlanarSketch()->Add<RDxSpline2>(AddFitPointsAlong(curve), kConvertedMethod);
    spline->SetPeriodic(!curve.IsBounded());
    CopyAppearance(curve, *spline);
    // Goes last, as the steps above still read from the curve.
    return curve.Delete();
  });
}

HRESULT KxSketchSplineEditor::InsertControlPoint(RDxSpline2& spline, double param) {
  KX_REQUIRE(spline.IsControlPolygonSpline() && !spline.IsDriven(), E_FAIL);
  // The knot goes into a copy, so the spline is unchanged when a check below fails.
  ZmGeNurbCurve2d shape = spline.GetNurb();
  KX_REQUIRE(shape.isValid(), E_FAIL);
  const ZmGeInterval interval = shape.getInterval();
  // For the interval 0 to 1, a param of 0 is refused and 1 is let through.
  KX_REQUIRE(param > interval.lower && param <= interval.upper, E_INVALIDARG);
  shape.insertKnot(param);

  // The control points keep their order and move to the new poles; the new one comes in where
  // the first of them has to move, and never at either end.
  const std::vector<ZmGePoint2d>& poles = shape.getDefinitionData().poles;
  RDxPoints2 points = spline.GetRawPointUses();
  // The loops below pair points and poles by index, which works only if the knot brought exactly
  // one more pole.
  KX_REQUIRE(poles.size() == points.size() + 1, E_FAIL);
  // For a single cubic piece with poles A, B, C, D, a knot inside gives A, P, Q, R, D. Only A
  // matches, so the new point comes in at index 1 and takes P, B moves to Q, C moves to R, and D
  // stays.
  std::size_t added = 0;
  while (added < points.size() && points[added]->GetPosition() == poles[added]) {
    ++added;
  }
  added = std::clamp<std::size_t>(added, 1, points.size() - 1);
  return spline.Transact(L"Insert Control Point", [&] {
    RDxPlanarSketch& sketch = *spline.GetPlanarSketch();
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(added),
                  sketch.AddCurvePoint(poles[added]));
    for (std::size_t index = 0; index < points.size(); ++index) {
      if (points[index]->GetPosition() != poles[index]) {
        points[index]->SetPosition(poles[index]);
      }
    }
    // `poles` refers into `shape`, so the shape may be moved away only after the points have been
    // placed.
    spline.SetNurb(std::move(shape));
    spline.SetPointUses(std::move(points));
    return RDxLayControlPolygon(spline);
  });
}

HRESULT KxSketchSplineEditor::ConvertControlPointSpline(RDxSpline2& spline) {
  KX_REQUIRE(spline.IsControlPolygonSpline() && CanBeConverted(spline), E_FAIL);
  return spline.Transact(kConversionName, [&] {
    // Read while the spline still has its control points. Without a polygon the list of lines is
    // empty, and none are deleted below.
    const RDxControlPolygon2 polygon = RDxGetControlPolygon(spline).value_or(RDxControlPolygon2());
    spline.SetPointUses(AddFitPointsAlong(spline));
    spline.SetFitMethod(kConvertedMethod);
    return RDxFragment::DeleteNodes(RDxNodes(polygon.lines.begin(), polygon.lines.end()));
  });
}
