// Slots: the outline that a round cutter leaves along a line or an arc.

#include <cmath>
#include <initializer_list>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/shape_builder.h"
#include "geomlib/line_seg.h"
#include "geomlib/parallel.h"
#include "layout_editor.h"
#include "sketchsvc/use_point.h"

namespace {

using enum KxArgumentFault;

// A slot's way from the first of its points to the second is no way when they are one.
HRESULT RefuseOnePoint() {
  return KxRefuseArgument(E_INVALIDARG, L"secondPoint", kOutOfRange, L"apart from firstPoint");
}

HRESULT RefuseWidth(std::wstring_view detail) {
  return KxRefuseArgument(E_INVALIDARG, L"size", kOutOfRange, detail);
}

// The half circle that starts on the right of the way at one of its ends, or on the left.
ZmGeCircArc2d CapOf(const ZmGeCurve2d& way, double param, double radius, double side) {
  return {way.pointAt(param), radius, (ZmGeRightOf(way, param) * side).angle(), kPi};
}

// Sketch points among the inputs are stood on wherever the outline has a point there.
HRESULT AddSlot(RDxPlanarSketch& sketch, const ZmGeCurve2d& way, double width,
                std::initializer_list<KxPoint2dInput> inputs, RDxNodes& curves) {
  KX_REQUIRE(way.isValid(), RefuseOnePoint());
  KX_REQUIRE(ZmGeIsSize(width), RefuseWidth(L"above 0"));
  const double radius = width / 2;
  const std::unique_ptr<ZmGeCurve2d> right = ZmGeParallelTo(way, radius);
  const std::unique_ptr<ZmGeCurve2d> left = ZmGeParallelTo(way, -radius);
  KX_REQUIRE(right && left, RefuseWidth(L"less than the diameter of its arc"));
  left->reverseParam();

  return sketch.Transact(L"Sketch Slot", [&] {
    RDxShapeBuilder builder(sketch);
    for (const KxPoint2dInput& input : inputs) {
      if (input.point.GetOnlyGeometry()) {
        builder.Share(KxUsePoint(sketch, input));
      }
    }
    curves = {builder.Add(*right), builder.Add(CapOf(way, way.endParam(), radius, 1)),
              builder.Add(*left), builder.Add(CapOf(way, way.startParam(), radius, -1))};
  });
}

HRESULT AddArcSlot(RDxPlanarSketch& sketch, const ZmGeCircArc2d& way, double width,
                   std::initializer_list<KxPoint2dInput> inputs, RDxNodes& curves) {
  KX_REQUIRE(way.isValid(), RefuseOnePoint());
  const bool endsOverlap =
      way.sweepAng() > kPi && way.startPoint().distanceTo(way.endPoint()) <= width;
  KX_REQUIRE(!endsOverlap, RefuseWidth(L"less than the gap between the ends of its arc"));
  return AddSlot(sketch, way, width, inputs, curves);
}

}  // namespace

HRESULT KxSketchLayoutEditor::AddSlotByCenters(RDxPlanarSketch& sketch, Input first, Input second,
                                               double width, RDxNodes& curves) {
  return AddSlot(sketch, ZmGeLineSeg2d(first.position, second.position), width, {first, second},
                 curves);
}

HRESULT KxSketchLayoutEditor::AddSlotByTips(RDxPlanarSketch& sketch, Input first, Input second,
                                            double width, RDxNodes& curves) {
  const ZmGeVector2d overall = second.position - first.position;
  KX_REQUIRE(overall.length() > width, RefuseWidth(L"less than the distance between the points"));
  const ZmGeVector2d inwards = overall.normalized() * (width / 2);
  return AddSlot(sketch, ZmGeLineSeg2d(first.position + inwards, second.position - inwards), width,
                 {first, second}, curves);
}

HRESULT KxSketchLayoutEditor::AddSlotByMiddle(RDxPlanarSketch& sketch, Input middle,
                                              Input endCenter, double width, RDxNodes& curves) {
  const ZmGePoint2d start = middle.position - (endCenter.position - middle.position);
  return AddSlot(sketch, ZmGeLineSeg2d(start, endCenter.position), width, {middle, endCenter},
                 curves);
}

HRESULT KxSketchLayoutEditor::AddArcSlotByThreePoints(RDxPlanarSketch& sketch, Input start,
                                                      Input over, Input end, double width,
                                                      RDxNodes& curves) {
  const auto way = ZmGeCircArc2d::through(start.position, over.position, end.position);
  KX_REQUIRE(way, KxRefuseArgument(E_INVALIDARG, L"thirdPoint", kOutOfRange,
                                   L"off the line through firstPoint and secondPoint"));
  return AddArcSlot(sketch, *way, width, {start, over, end}, curves);
}

HRESULT KxSketchLayoutEditor::AddArcSlotByCenter(RDxPlanarSketch& sketch, Input center, Input start,
                                                 double sweep, double width, RDxNodes& curves) {
  const ZmGeVector2d spoke = start.position - center.position;
  return AddArcSlot(sketch, ZmGeCircArc2d(center.position, spoke.length(), spoke.angle(), sweep),
                    width, {center, start}, curves);
}
