/*
 * Adds points, lines, rectangles and regular polygons to a sketch. The closed shapes only work out
 * where their corners lie, in order round the outline, and leave it to AddOutline to make the
 * points and lines in one transaction. Rectangle corners that the caller gave are passed on as
 * whole inputs, so that a point they name can be used, while computed corners carry just a
 * position.
 */
#include <cmath>
#include <cstddef>
#include <vector>

#include "apikit/early_return.h"
#include "entity_editor.h"
#include "use_point.h"

namespace {

constexpr LONG kFewestSides = 3;

// Appends to `lines` and does not clear it first. Neighbouring lines share the point object at
// their corner, which is what joins the outline.
HRESULT AddOutline(RDxPlanarSketch& sketch, const std::vector<KxPoint2dInput>& corners,
                   RDxNodes& lines) {
  return sketch.Transact(L"Sketch Outline", [&] {
    RDxPoints2 points;
    for (const KxPoint2dInput& corner : corners) {
      points.push_back(KxUsePoint(sketch, corner));
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
      // The remainder closes the outline: with 4 corners, the last line runs from point 3 back to
      // point 0.
      lines.push_back(sketch.Add<RDxLine2>(points[index], points[(index + 1) % points.size()]));
    }
  });
}

// A corner that happens to fall on a given point stands on it.
KxPoint2dInput CornerAt(const ZmGePoint2d& position, const KxPoint2dInput& given) {
  // Returning the whole input keeps the point it may name, which a bare position would lose.
  return position == given.position ? given : KxPoint2dInput{position};
}

}  // namespace

HRESULT KxSketchEntityEditor::AddPoint(RDxPlanarSketch& sketch, const ZmGePoint2d& position,
                                       bool holeCenter, RDxPoint2*& point) {
  return sketch.Transact(L"Sketch Point", [&] {
    point = sketch.Add<RDxPoint2>(position);
    point->SetGeomFlag(RDxPoint2::kHoleCenterFlag, holeCenter);
  });
}

HRESULT KxSketchEntityEditor::AddLine(RDxPlanarSketch& sketch, Input start, Input end,
                                      RDxLine2*& line) {
  return sketch.Transact(L"Sketch Line", [&] {
    // Has a statement of its own because C++ leaves the order of evaluating arguments open; this
    // way the start point is dealt with before the end point.
    RDxPoint2* startPoint = KxUsePoint(sketch, start);
    line = sketch.Add<RDxLine2>(startPoint, KxUsePoint(sketch, end));
  });
}

HRESULT KxSketchEntityEditor::AddConstructionLine(RDxPlanarSketch& sketch, Input start, Input end,
                                                  RDxLine2*& line) {
  // The line and its construction state are set by two calls with transactions of their own, and
  // this outer one groups them. If AddLine fails, `line` is not used.
  return sketch.Transact(L"Sketch Line", [&] {
    KX_TRY(AddLine(sketch, start, end, line));
    return SetConstruction(*line, true);
  });
}

HRESULT KxSketchEntityEditor::AddTwoPointRectangle(RDxPlanarSketch& sketch, Input corner,
                                                   Input opposite, RDxNodes& lines) {
  // The sides run along the sketch axes: corners (1, 1) and (4, 3) give (4, 1) and (1, 3) as the
  // other two.
  const ZmGePoint2d second(opposite.position.x, corner.position.y);
  const ZmGePoint2d fourth(corner.position.x, opposite.position.y);
  return AddOutline(sketch, {corner, {second}, opposite, {fourth}}, lines);
}

HRESULT KxSketchEntityEditor::AddThreePointRectangle(RDxPlanarSketch& sketch, Input first,
                                                     Input second, Input onOppositeSide,
                                                     RDxNodes& lines) {
  // Only the part of the third input that is square to the first side counts, so it need not be a
  // corner. With (0, 0), (4, 0) and (6, 3), `across` is (0, 3) and the far corners are (4, 3) and
  // (0, 3).
  const ZmGeVector2d across =
      (onOppositeSide.position - second.position).orthoProject(second.position - first.position);
  return AddOutline(sketch,
                    {first, second, CornerAt(second.position + across, onOppositeSide),
                     CornerAt(first.position + across, onOppositeSide)},
                    lines);
}

HRESULT KxSketchEntityEditor::AddTwoPointCenteredRectangle(RDxPlanarSketch& sketch, Input center,
                                                           Input corner, RDxNodes& lines) {
  // Mirrors the corner through the center: center (2, 2) and corner (5, 3) give (-1, 1).
  const ZmGePoint2d opposite = center.position - (corner.position - center.position);
  return AddTwoPointRectangle(sketch, corner, {opposite}, lines);
}

HRESULT KxSketchEntityEditor::AddThreePointCenteredRectangle(RDxPlanarSketch& sketch, Input center,
                                                             Input sideMiddle, Input onNextSide,
                                                             RDxNodes& lines) {
  const ZmGeVector2d along = sideMiddle.position - center.position;
  const ZmGeVector2d across = (onNextSide.position - center.position).orthoProject(along);
  std::vector<KxPoint2dInput> corners;
  // The order goes round the rectangle, as AddOutline joins neighbours. Around (0, 0), with
  // `along` (2, 0) and `across` (0, 1), the corners are (2, -1), (2, 1), (-2, 1) and (-2, -1).
  for (const ZmGeVector2d& step :
       {along - across, along + across, across - along, -along - across}) {
    corners.push_back(CornerAt(center.position + step, onNextSide));
  }
  return AddOutline(sketch, corners, lines);
}

HRESULT KxSketchEntityEditor::AddPolygon(RDxPlanarSketch& sketch, const KxPolygonInput& polygon,
                                         RDxNodes& lines) {
  KX_REQUIRE(polygon.sides >= kFewestSides, E_INVALIDARG);
  const double step = kTwoPi / polygon.sides;
  // When the vertex marks the middle of a side, the first corner lies half a step before it and
  // farther out, by 1 / cos of that half step. For 4 sides, center (0, 0) and vertex (1, 0), the
  // spoke is about 1.414 long and the corners start at (1, -1), then (1, 1). With three sides or
  // more the half step is at most 60 degrees, so the cosine never falls below 0.5.
  const double lead = polygon.throughCorner ? 0 : -step / 2;
  const ZmGeVector2d spoke = (polygon.vertex - polygon.center) / std::cos(lead);

  std::vector<KxPoint2dInput> corners;
  for (LONG side = 0; side < polygon.sides; ++side) {
    corners.push_back({polygon.center + ZmGeMatrix2d::rotation(lead + side * step) * spoke});
  }
  return AddOutline(sketch, corners, lines);
}
