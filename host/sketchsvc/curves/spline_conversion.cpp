#include "apikit/early_return.h"
#include "dsgmodel/layer.h"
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
    return curve.Delete();
  });
}
