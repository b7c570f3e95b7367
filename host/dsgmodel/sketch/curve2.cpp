/*
 * Holds the points that a sketch curve uses, with its dependencies kept to match, and checks on
 * computing that the shape is valid and begins and ends at those points.
 */
#include "dsgmodel/sketch/curve2.h"

#include <algorithm>
#include <utility>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"

namespace {

// Rounding grows with the distance from the origin.
constexpr double kRelativeGap = 1e-8;

// A missing point passes, as a closed curve may have no ends. The gap widens with distance: about
// 1e-8 at the origin, and about 1e-5 at 1000 from it.
bool LiesAt(const RDxPoint2* point, const ZmGePoint2d& position) {
  const ZmGeTol gap(kRelativeGap * (1 + position.fromOrigin().length()));
  return !point || point->GetPosition().isEqualTo(position, gap);
}

// What a member whose edit would leave a curve so says.
HRESULT RefuseShape() {
  return KxFailBecause(E_INVALIDARG,
                       L"it would leave a curve that the sketch cannot hold: of no size, or off "
                       L"its points");
}

}  // namespace

RSE_DEFINE_OBJECT(RDxCurve2);

RDxCurve2::RDxCurve2(RDxPlanarSketch& sketch, RDxPoints2 points) : RDxGeometry2(sketch) {
  SetPointUses(std::move(points));
}

bool RDxCurve2::Uses(const RDxPoint2& point) const {
  return std::ranges::find(GetRawPointUses(), &point) != GetRawPointUses().end();
}

void RDxCurve2::SetPointUses(RDxPoints2 points) {
  // Needs both the old and the new points, so it runs before the assignment moves the new ones
  // away.
  ReplaceDependencies(points_, points);
  points_.Assign(std::move(points));
}

RDxPoint2* RDxCurve2::PointAt(std::size_t index) const {
  return index < points_.size() ? points_[index] : nullptr;
}

HRESULT RDxCurve2::Compute() {
  const std::unique_ptr<ZmGeCurve2d> shape = AllocZmGeCurve2d();
  // Validity is settled before the shape is asked for its ends.
  KX_REQUIRE(shape->isValid(), RefuseShape());
  KX_REQUIRE(LiesAt(GetStartPoint(), shape->startPoint()), RefuseShape());
  KX_REQUIRE(LiesAt(GetEndPoint(), shape->endPoint()), RefuseShape());
  return S_OK;
}
