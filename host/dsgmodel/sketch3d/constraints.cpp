/*
 * Holds two constraints of 3D sketches. The fitted spline constraint keeps an ordered list of
 * points that are also its inputs, and its editing methods change both before they call Touch. The
 * bend rounds a corner: Compute passes the far points, the corner and the radius to Round, then
 * stores the tangent points, centre and normal that the bend's arc and points read. Its lines and
 * arc arrive later through SetMembers, since the arc is itself built from the bend.
 */
#include "dsgmodel/sketch3d/constraints.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "apikit/early_return.h"
#include "dsgmodel/sketch3d/arc3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/sketch3d/constraints/codes.h"

RSE_DEFINE_OBJECT(RDxBendConstraint);
RSE_DEFINE_OBJECT(RDxFittedSpline3dConstraint);

RDxFittedSpline3dConstraint::RDxFittedSpline3dConstraint(const std::vector<RDxPoint3*>& fitPoints)
    : fitPoints_(this, std::vector<RDxNode*>(fitPoints.begin(), fitPoints.end())) {
  for (RDxPoint3* point : fitPoints) {
    AddDependency(point);
  }
}

LONG RDxFittedSpline3dConstraint::GetTypeCode() const {
  return kSplineFitPointsConstraint3DObject;
}

RDxSpline3* RDxFittedSpline3dConstraint::GetSpline() const {
  // The constraint holds no pointer to its spline, but looks among its dependents for one that
  // names it in return. Until there is one, GetSpline and GetOwnSketch3d give null.
  for (RDxSpline3* spline : Dependents().Items<RDxSpline3>()) {
    if (spline->GetFittedSplineConstraint() == this) {
      return spline;
    }
  }
  return nullptr;
}

RDxSketch3d* RDxFittedSpline3dConstraint::GetOwnSketch3d() const {
  const RDxSpline3* spline = GetSpline();
  return spline ? spline->GetSketch3d() : nullptr;
}

std::vector<RDxPoint3*> RDxFittedSpline3dConstraint::GetFitPoints() const {
  std::vector<RDxPoint3*> points;
  for (RDxNode* node : *fitPoints_) {
    // A deleted point can still stand in the stored list and is passed over here. Indexes
    // therefore count living points: with B deleted from A, B, C, the point C has index 1.
    if (node && !node->IsDeleted()) {
      points.push_back(static_cast<RDxPoint3*>(node));
    }
  }
  return points;
}

RDxPoint3* RDxFittedSpline3dConstraint::GetFitPoint(std::size_t index) const {
  const std::vector<RDxPoint3*> points = GetFitPoints();
  return index < points.size() ? points[index] : nullptr;
}

LONG RDxFittedSpline3dConstraint::GetFitPointIndex(const RDxPoint3& point) const {
  const std::vector<RDxPoint3*> points = GetFitPoints();
  for (std::size_t index = 0; index < points.size(); ++index) {
    if (points[index] == &point) {
      return static_cast<LONG>(index);
    }
  }
  return -1;
}

void RDxFittedSpline3dConstraint::InsertFitPoint(std::size_t index, RDxPoint3& point) {
  std::vector<RDxPoint3*> points = GetFitPoints();
  // An index beyond the end appends. As the list started from GetFitPoints, writing it back also
  // drops entries for deleted points.
  points.insert(points.begin() + static_cast<std::ptrdiff_t>(std::min(index, points.size())),
                &point);
  fitPoints_.Set(std::vector<RDxNode*>(points.begin(), points.end()));
  AddDependency(&point);
  Touch();
}

void RDxFittedSpline3dConstraint::RemoveFitPoint(const RDxPoint3& point) {
  std::vector<RDxPoint3*> points = GetFitPoints();
  // Takes out each occurrence of the point, so that no entry is left once the dependency goes.
  points.erase(std::remove(points.begin(), points.end(), &point), points.end());
  fitPoints_.Set(std::vector<RDxNode*>(points.begin(), points.end()));
  RemoveDependency(const_cast<RDxPoint3*>(&point));
  Touch();
}

void RDxFittedSpline3dConstraint::TruncateAfter(std::size_t index) {
  std::vector<RDxPoint3*> points = GetFitPoints();
  // The point at the index is kept: index 2 of five points leaves the first three. A list that is
  // already short enough loses nothing.
  while (points.size() > index + 1) {
    RemoveDependency(points.back());
    points.pop_back();
  }
  fitPoints_.Set(std::vector<RDxNode*>(points.begin(), points.end()));
  Touch();
}

RDxBendConstraint::RDxBendConstraint(RDxSketch3d& sketch, RDxPoint3& firstFar, RDxPoint3& secondFar,
                                     const ZmGePoint3d& corner, RDxReal& radius)
    : sketch_(this, &sketch),
      firstFar_(this, &firstFar),
      secondFar_(this, &secondFar),
      corner_(this, corner),
      radius_(this, &radius) {}

LONG RDxBendConstraint::GetTypeCode() const {
  return kBendConstraintObject;
}

void RDxBendConstraint::SetMembers(RDxCurve3& firstLine, RDxCurve3& secondLine, RDxCurve3& arc) {
  firstLine_.Set(&firstLine);
  secondLine_.Set(&secondLine);
  arc_.Set(&arc);
}

namespace {

RDxCurve3* Alive(RDxNode* node) {
  // A member that has been deleted reads as null. The cast holds because SetMembers accepts only
  // curves.
  return node && !node->IsDeleted() ? static_cast<RDxCurve3*>(node) : nullptr;
}

}  // namespace

RDxCurve3* RDxBendConstraint::GetLine1() const {
  return Alive(*firstLine_);
}

RDxCurve3* RDxBendConstraint::GetLine2() const {
  return Alive(*secondLine_);
}

RDxCurve3* RDxBendConstraint::GetArc() const {
  return Alive(*arc_);
}

std::vector<RDxBendConstraint*> RDxGetBendsOf(const RDxGeometry3& geometry) {
  std::vector<RDxBendConstraint*> bends;
  if (const auto* arc = KxMetaCast<RDxBendArc3>(&geometry)) {
    // An arc belongs to one bend at most, while a line can have one at each end.
    if (RDxBendConstraint* bend = arc->GetBend()) {
      bends.push_back(bend);
    }
    return bends;
  }
  const auto* line = KxMetaCast<RDxLine3>(&geometry);
  if (!line) {
    return bends;
  }
  for (const RDxPoint3* end : {line->GetStartPoint(), line->GetEndPoint()}) {
    const auto* tangent = KxMetaCast<RDxBendPoint3>(end);
    RDxBendConstraint* bend = tangent ? tangent->GetBend() : nullptr;
    // Another line may end on the same tangent point, so the bend must also name this line as its
    // own.
    if (bend && (bend->GetLine1() == line || bend->GetLine2() == line)) {
      bends.push_back(bend);
    }
  }
  return bends;
}

// Finds the arc of the given radius that touches both lines. With the corner at the origin, far
// points (10, 0, 0) and (0, 10, 0) and radius 2, the half angle is 45 degrees and the trim 2, so
// the tangent points are (2, 0, 0) and (0, 2, 0) and the centre is (2, 2, 0). The outputs are
// written only after the checks have passed.
HRESULT RDxBendConstraint::Round(const ZmGePoint3d& firstFar, const ZmGePoint3d& secondFar,
                                 const ZmGePoint3d& corner, double radius, ZmGePoint3d& first,
                                 ZmGePoint3d& second, ZmGePoint3d& center, ZmGeVector3d& normal) {
  constexpr double kTolerance = 1e-10;
  const ZmGeVector3d towardsFirst = firstFar - corner;
  const ZmGeVector3d towardsSecond = secondFar - corner;
  const double firstLength = towardsFirst.length();
  const double secondLength = towardsSecond.length();
  // The lengths are checked before they are divided by below.
  KX_REQUIRE(radius > kTolerance && firstLength > kTolerance && secondLength > kTolerance,
             E_INVALIDARG);
  const ZmGeVector3d one = towardsFirst / firstLength;
  const ZmGeVector3d two = towardsSecond / secondLength;
  // The angle at the corner, between the two lines as they leave it.
  const double angle = std::acos(std::clamp(one.dot(two), -1.0, 1.0));
  // At an angle of 0 the trim would divide by zero; at pi the two directions cancel and show no
  // way to the centre.
  KX_REQUIRE(angle > kTolerance && std::numbers::pi - angle > kTolerance, E_INVALIDARG);
  const double trim = radius / std::tan(angle / 2);
  // The tangent points must fall short of the far points. At a right angle, lines of length 10
  // take a radius of 9 but not of 10.
  KX_REQUIRE(trim < firstLength - kTolerance && trim < secondLength - kTolerance, E_INVALIDARG);
  first = corner + one * trim;
  second = corner + two * trim;
  center = corner + (one + two).normalized() * (radius / std::sin(angle / 2));
  // Taken from first to second, so the arc turns the short way between them; in the example above
  // it points to (0, 0, -1).
  normal = (first - center).cross(second - center).normalized();
  return S_OK;
}

HRESULT RDxBendConstraint::Compute() {
  const RDxPoint3* firstFar = firstFar_;
  const RDxPoint3* secondFar = secondFar_;
  const RDxReal* radius = radius_;
  KX_REQUIRE(firstFar && secondFar && radius, E_FAIL);
  ZmGePoint3d first;
  ZmGePoint3d second;
  ZmGePoint3d center;
  ZmGeVector3d normal;
  // The results go to locals first, so a corner that cannot be rounded leaves the stored places as
  // they were.
  KX_TRY(Round(firstFar->GetPoint(), secondFar->GetPoint(), *corner_, radius->GetValue(), first,
               second, center, normal));
  first_.Set(first);
  second_.Set(second);
  center_.Set(center);
  normal_.Set(normal);
  return S_OK;
}
