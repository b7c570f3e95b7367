/*
 * Keeps the construction lines between a spline's control points in step with those points.
 * RDxGetControlPolygon3 collects the lines and sorts them along the polygon; RDxLayControlPolygon3
 * reuses them in that order, creates those that are lacking and deletes the rest.
 */
#include "dsgmodel/sketch3d/control_polygon3.h"

#include <algorithm>
#include <cstddef>

#include "apikit/early_return.h"

namespace {

std::size_t PlaceOf(const std::vector<RDxPoint3*>& points, const RDxLine3* line) {
  // A start that is not among the points gives points.size(), which sorts its line to the end.
  return std::ranges::find(points, line->GetStartPoint()) - points.begin();
}

}  // namespace

RSE_DEFINE_OBJECT(RDxPolygonLine3);

RDxPolygonLine3::RDxPolygonLine3(RDxSpline3& spline, RDxPoint3* start, RDxPoint3* end)
    : RDxSketchLine3(start, end), spline_(this, &spline) {
  SetConstruction(true);
}

std::optional<RDxControlPolygon3> RDxGetControlPolygon3(const RDxSpline3& spline) {
  if (!spline.IsControlPolygonSpline()) {
    return std::nullopt;
  }
  RDxControlPolygon3 polygon{spline.GetFitPoints(), {}};
  for (RDxPolygonLine3* line : spline.Dependents().Items<RDxPolygonLine3>()) {
    if (line->GetOwnerSpline() == &spline) {
      polygon.lines.push_back(line);
    }
  }
  std::ranges::stable_sort(polygon.lines, {},
                           [&](const RDxLine3* line) { return PlaceOf(polygon.points, line); });
  return polygon;
}

HRESULT RDxLayControlPolygon3(RDxSpline3& spline) {
  const std::vector<RDxLine3*> lines =
      RDxGetControlPolygon3(spline).value_or(RDxControlPolygon3()).lines;
  const std::vector<RDxPoint3*> points = spline.GetFitPoints();
  std::size_t used = 0;
  for (std::size_t index = 1; index < points.size(); ++index) {
    RDxPoint3* start = points[index - 1];
    RDxPoint3* end = points[index];
    // Neighbours in the same place get no line: four points whose middle two coincide are joined
    // by two lines.
    if (start == end || start->GetPoint().isEqualTo(end->GetPoint())) {
      continue;
    }
    if (used < lines.size()) {
      // The cast holds because the polygon collects nothing but RDxPolygonLine3.
      static_cast<RDxPolygonLine3*>(lines[used++])->SetPoints(*start, *end);
      continue;
    }
    auto* line = spline.GetFragment()->Create<RDxPolygonLine3>(spline, start, end);
    line->SetSketch3d(spline.GetSketch3d());
  }
  RDxNodes unused;
  // Lines beyond those used above are gathered and deleted in one call.
  for (; used < lines.size(); ++used) {
    unused.push_back(lines[used]);
  }
  return unused.empty() ? S_OK : RDxFragment::DeleteNodes(unused);
}
