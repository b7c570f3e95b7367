/*
 * Puts an occurrence at each undeleted point of a planar sketch, as a translation from a base
 * point. Count and transforms both read GetSketchPoints, so occurrence n is the nth such point in
 * the sketch's geometry order, and deleting a point renumbers those after it.
 */
#include "dsgmodel/features/patterns/sketch_driven/sketch_driven_pattern.h"

#include "dsgmodel/sketch/point2.h"
#include "dsgmodel/sketch/sketch.h"

RSE_DEFINE_OBJECT(RDxSketchDrivenPattern);

RDxSketchDrivenPattern::RDxSketchDrivenPattern() : RDxPattern(RDxSketchPattern::kTemplate) {}

std::vector<ZmGePoint3d> RDxSketchDrivenPattern::GetSketchPoints() const {
  std::vector<ZmGePoint3d> points;
  const auto* sketch = KxMetaCast<RDxPlanarSketch>(GetState(kSketch));
  if (!sketch) {
    return points;
  }
  for (const RDxGeometry2* geometry : sketch->GetGeometries()) {
    const auto* point = KxMetaCast<RDxPoint2>(geometry);
    if (point && !point->IsDeleted()) {
      points.push_back(point->GetPosition3d());
    }
  }
  return points;
}

std::optional<ZmGePoint3d> RDxSketchDrivenPattern::GetBasePoint() const {
  if (const auto* point = KxMetaCast<RDxPoint2>(GetState(kBasePoint))) {
    return point->GetPosition3d();
  }
  // Without a base point of its own the pattern starts from the first sketch point, so occurrence
  // 1 does not move.
  const std::vector<ZmGePoint3d> points = GetSketchPoints();
  return points.empty() ? std::nullopt : std::optional(points.front());
}

std::size_t RDxSketchDrivenPattern::GetOccurrenceCount() const {
  return GetSketchPoints().size();
}

std::optional<ZmGeMatrix3d> RDxSketchDrivenPattern::GetOccurrenceTransform(
    std::size_t occurrence) const {
  const std::vector<ZmGePoint3d> points = GetSketchPoints();
  const std::optional<ZmGePoint3d> base = GetBasePoint();
  if (occurrence < 1 || occurrence > points.size() || !base) {
    return std::nullopt;
  }
  // With the base at (1, 0, 0), a point at (4, 2, 0) gives a shift of (3, 2, 0).
  return ZmGeMatrix3d::translation(points[occurrence - 1] - *base);
}
