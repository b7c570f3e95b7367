/*
 * Keeps the construction lines of a spline's control polygon in step with its points, one line for
 * each pair of neighbours that lie apart. RDxGetControlPolygon gathers the existing lines in the
 * order of the points, and RDxLayControlPolygon then moves, adds or deletes lines to fit.
 */
#include "dsgmodel/sketch/control_polygon2.h"

#include <algorithm>
#include <cstddef>

#include "apikit/early_return.h"
#include "dsgmodel/sketch/sketch.h"

namespace {

// A line is placed by its start point; one whose start the spline no longer uses gets the count of
// points and sorts last.
std::size_t PlaceOf(const RDxSpline2& spline, const RDxLine2* line) {
  const RDxPoints2& points = spline.GetRawPointUses();
  return std::ranges::find(points, line->GetStartPoint()) - points.begin();
}

}  // namespace

RSE_DEFINE_OBJECT(RDxPolygonLine2);

RDxPolygonLine2::RDxPolygonLine2(RDxPlanarSketch& sketch, RDxSpline2& spline, RDxPoint2* start,
                                 RDxPoint2* end)
    : RDxLine2(sketch, start, end), spline_(this, &spline) {
  SetConstruction(true);
}

std::optional<RDxControlPolygon2> RDxGetControlPolygon(const RDxSpline2& spline) {
  if (!spline.IsControlPolygonSpline()) {
    return std::nullopt;
  }
  RDxControlPolygon2 polygon{spline.GetRawPointUses(), {}};
  for (RDxPolygonLine2* line : spline.Dependents().Items<RDxPolygonLine2>()) {
    if (line->GetOwnerSpline() == &spline) {
      polygon.lines.push_back(line);
    }
  }
  std::ranges::stable_sort(polygon.lines, {},
                           [&](const RDxLine2* line) { return PlaceOf(spline, line); });
  return polygon;
}

HRESULT RDxLayControlPolygon(RDxSpline2& spline) {
  std::vector<RDxLine2*> lines = RDxGetControlPolygon(spline).value_or(RDxControlPolygon2()).lines;
  const RDxPoints2& points = spline.GetRawPointUses();
  std::size_t used = 0;
  for (std::size_t index = 1; index < points.size(); ++index) {
    RDxPoint2* start = points[index - 1];
    RDxPoint2* end = points[index];
    // Such a pair would give a line without length. Points at A, B, B, C thus get two lines, A to
    // B and B to C; if three existed, the third is deleted below.
    if (start == end || start->GetPosition() == end->GetPosition()) {
      continue;
    }
    // Lines are reused before new ones are added, so that existing nodes survive a change of
    // points.
    if (used < lines.size()) {
      lines[used++]->SetPointUses({start, end});
    } else {
      spline.GetPlanarSketch()->Add<RDxPolygonLine2>(spline, start, end);
    }
  }
  for (; used < lines.size(); ++used) {
    KX_TRY(lines[used]->Delete());
  }
  return S_OK;
}
