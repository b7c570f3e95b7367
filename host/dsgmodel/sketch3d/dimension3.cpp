/*
 * Measures 3D sketch dimensions of distance, angle, spline length and radius, and keeps their
 * parameters up to date. The base class makes the parameter from Measure and refreshes it in
 * Compute while the dimension is driven; each kind supplies its own Measure, and GetPlaces for the
 * points it is shown between. Distance and angle are computed from those same places, so the order
 * of the list matters. A driving radius works the other way and resizes its curve to the
 * parameter.
 */
#include "dsgmodel/sketch3d/dimension3.h"

#include <algorithm>
#include <cmath>

#include "apikit/early_return.h"
#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch3d/arc3.h"
#include "dsgmodel/sketch3d/circle3.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "idl/sketch3d/constraints/codes.h"
#include "paramcore/parameters/measured_parameter.h"

RSE_DEFINE_OBJECT(RDxDimension3);
RSE_DEFINE_OBJECT(RDxDistanceDimension3);
RSE_DEFINE_OBJECT(RDxAngleDimension3);
RSE_DEFINE_OBJECT(RDxSplineLengthDimension3);
RSE_DEFINE_OBJECT(RDxRadiusDimension3);

namespace {

// The two ends of a curve, or nothing.
bool AddEnds(const RDxGeometry3* geometry, std::vector<ZmGePoint3d>& places) {
  const auto* curve = KxMetaCast<RDxCurve3>(geometry);
  // Both ends are checked before either is added, so a failure leaves the list unchanged.
  if (!curve || !curve->GetStartPoint() || !curve->GetEndPoint()) {
    return false;
  }
  places.push_back(curve->GetStartPoint()->GetPoint());
  places.push_back(curve->GetEndPoint()->GetPoint());
  return true;
}

}  // namespace

HRESULT RDxDimension3::CreateParameter(bool driven) {
  const std::optional<double> measured = Measure();
  // Geometry that cannot be measured gets no parameter at all.
  KX_REQUIRE(measured, E_INVALIDARG);
  RDxReal* parameter = nullptr;
  KX_TRY(RDxMeasuredParameter::Make(*this, *measured, GetUnitKind(), false, parameter));
  // Has to be stored before SetDriven, which reads it back through GetDimensionParameter.
  parameter_.Set(parameter);
  return SetDriven(driven);
}

bool RDxDimension3::IsDriven() const {
  // A dimension that has no parameter yet does not count as driven.
  return GetDimensionParameter() && RDxMeasuredParameter::IsDriven(*GetDimensionParameter());
}

HRESULT RDxDimension3::SetDriven(bool driven) {
  if (driven == IsDriven()) {
    return S_OK;
  }
  // Brings the parameter to the present measure before the switch, so that a dimension which
  // begins to drive starts from the size the geometry has. If there is no measure, the switch does
  // not take place.
  KX_TRY(Remeasure());
  RDxMeasuredParameter::SetDriven(*this, *GetDimensionParameter(), driven);
  return S_OK;
}

HRESULT RDxDimension3::Remeasure() {
  const std::optional<double> measured = Measure();
  KX_REQUIRE(measured && GetDimensionParameter(), E_FAIL);
  return GetDimensionParameter()->SetValue(*measured);
}

HRESULT RDxDimension3::Compute() {
  // Driving, the base class changes neither the parameter nor the geometry; RDxRadiusDimension3
  // overrides this to do so.
  return IsDriven() ? Remeasure() : S_OK;
}

LONG RDxDistanceDimension3::GetTypeCode() const {
  const RDxGeometries3& geometries = GetGeometries();
  if (geometries.size() == 1) {
    return kLineLengthDimConstraint3DObject;
  }
  const bool toPlane = std::ranges::any_of(
      geometries, [](const RDxGeometry3* each) { return KxIsA<RDxPlane>(each); });
  return toPlane ? kPointAndPlaneDistanceDimConstraint3DObject
                 : kTwoPointDistanceDimConstraint3DObject;
}

std::optional<std::vector<ZmGePoint3d>> RDxDistanceDimension3::GetPlaces() const {
  const RDxGeometries3& geometries = GetGeometries();
  std::vector<ZmGePoint3d> places;
  if (geometries.size() == 1) {
    // A single curve is measured straight from end to end, not along its course.
    return AddEnds(geometries[0], places) ? std::optional(places) : std::nullopt;
  }
  if (geometries.size() != 2) {
    return std::nullopt;
  }
  const auto* first = KxMetaCast<RDxPoint3>(geometries[0]);
  // Here the point comes first and the plane second. For a point at (1, 2, 5) and the plane z = 0
  // the second place is (1, 2, 0), and the distance is 5.
  if (const auto* plane = KxMetaCast<RDxPlane>(geometries[1]); first && plane) {
    return std::vector{first->GetPoint(), plane->GetPlane().nearestPoint(first->GetPoint())};
  }
  const auto* second = KxMetaCast<RDxPoint3>(geometries[1]);
  if (!first || !second) {
    return std::nullopt;
  }
  return std::vector{first->GetPoint(), second->GetPoint()};
}

std::optional<double> RDxDistanceDimension3::Measure() const {
  const auto places = GetPlaces();
  if (!places) {
    return std::nullopt;
  }
  // GetPlaces gives two places whenever it gives a list, so both indexes hold.
  return (*places)[0].distanceTo((*places)[1]);
}

namespace {

// The shape of the one spline that a dimension measures; null while it has none.
const ZmGeNurbCurve3d* ShapeOfSpline(const RDxGeometries3& geometries) {
  const auto* spline = geometries.size() == 1 ? KxMetaCast<RDxSpline3>(geometries[0]) : nullptr;
  // Null covers several cases alike: the wrong number of operands, an operand that is no spline,
  // and a spline without a shape.
  return spline ? spline->GetSpline3() : nullptr;
}

}  // namespace

LONG RDxSplineLengthDimension3::GetTypeCode() const {
  return kSplineLengthDimConstraint3DObject;
}

std::optional<std::vector<ZmGePoint3d>> RDxSplineLengthDimension3::GetPlaces() const {
  const ZmGeNurbCurve3d* shape = ShapeOfSpline(GetGeometries());
  if (!shape) {
    return std::nullopt;
  }
  // Only the ends are given as places; the length itself is taken along the curve in Measure.
  return std::vector{shape->startPoint(), shape->endPoint()};
}

std::optional<double> RDxSplineLengthDimension3::Measure() const {
  const ZmGeNurbCurve3d* shape = ShapeOfSpline(GetGeometries());
  if (!shape) {
    return std::nullopt;
  }
  // Taken over the curve's whole parameter interval.
  return shape->length(shape->getInterval());
}

LONG RDxAngleDimension3::GetTypeCode() const {
  return kTwoLineAngleDimConstraint3DObject;
}

std::optional<std::vector<ZmGePoint3d>> RDxAngleDimension3::GetPlaces() const {
  const RDxGeometries3& geometries = GetGeometries();
  std::vector<ZmGePoint3d> places;
  // The list holds the start and end of the first curve, then those of the second; Measure counts
  // on this order.
  if (geometries.size() != 2 || !AddEnds(geometries[0], places) ||
      !AddEnds(geometries[1], places)) {
    return std::nullopt;
  }
  return places;
}

std::optional<double> RDxAngleDimension3::Measure() const {
  const auto places = GetPlaces();
  if (!places) {
    return std::nullopt;
  }
  // Each direction runs from start to end, so turning a line round changes the angle. Directions
  // (1, 0, 0) and (-1, 1, 0) give 135 degrees; with the second reversed they give 45.
  const ZmGeVector3d first = (*places)[1] - (*places)[0];
  const ZmGeVector3d second = (*places)[3] - (*places)[2];
  // A line whose ends coincide has no direction and hence no angle.
  if (!first.isDirection() || !second.isDirection()) {
    return std::nullopt;
  }
  const double cosine = first.normalized().dot(second.normalized());
  // Rounding can push the cosine of parallel lines just past 1, where acos gives no number. The
  // result is in radians, from 0 to pi.
  return std::acos(std::clamp(cosine, -1.0, 1.0));
}

namespace {

// The shape of the circle or arc that a radius is measured on.
std::optional<ZmGeCircArc3d> CircleOf(const RDxGeometries3& geometries) {
  if (geometries.size() != 1) {
    return std::nullopt;
  }
  if (const auto* circle = KxMetaCast<RDxSketchCircle3>(geometries[0])) {
    return circle->GetCircle3();
  }
  if (const auto* arc = KxMetaCast<RDxSketchArc3>(geometries[0])) {
    return arc->GetCircle3();
  }
  return std::nullopt;
}

}  // namespace

LONG RDxRadiusDimension3::GetTypeCode() const {
  return kRadiusDimConstraint3DObject;
}

std::optional<std::vector<ZmGePoint3d>> RDxRadiusDimension3::GetPlaces() const {
  const std::optional<ZmGeCircArc3d> circle = CircleOf(GetGeometries());
  if (!circle) {
    return std::nullopt;
  }
  // The text position is brought into the plane of the circle, so the spoke points towards the
  // text. With the centre at the origin, normal z, radius 5 and text at (0, 8, 3), the second
  // place is (0, 5, 0).
  const ZmGeVector3d toText = (GetTextPosition() - circle->center()).orthoProject(circle->normal());
  // Text right above the centre gives no direction, and the circle's reference direction serves
  // instead.
  const ZmGeVector3d across = toText.isDirection() ? toText.normalized() : circle->refVec();
  return std::vector<ZmGePoint3d>{circle->center(), circle->center() + across * circle->radius()};
}

std::optional<double> RDxRadiusDimension3::Measure() const {
  const std::optional<ZmGeCircArc3d> circle = CircleOf(GetGeometries());
  return circle ? std::optional(circle->radius()) : std::nullopt;
}

// A driving radius resizes its curve; its parameter then measures what it gave.
HRESULT RDxRadiusDimension3::Compute() {
  if (IsDriven()) {
    return RDxDimension3::Compute();
  }
  const RDxReal* parameter = GetDimensionParameter();
  const std::optional<ZmGeCircArc3d> circle = CircleOf(GetGeometries());
  KX_REQUIRE(parameter && circle, E_FAIL);
  const double radius = parameter->GetValue();
  // A radius at or near zero is refused before the curve is touched.
  KX_REQUIRE(radius > 1e-10, E_INVALIDARG);
  // The allowance grows with the radius, from about 1e-12 near zero to about 1e-10 at 100. A curve
  // that already fits is not written again.
  if (std::abs(circle->radius() - radius) <= 1e-12 * (1 + radius)) {
    return S_OK;
  }
  // Centre, plane and angles are kept, so the ends of an arc slide along their spokes: from radius
  // 2 to 3, an end at (2, 0, 0) about the origin moves to (3, 0, 0).
  const ZmGeCircArc3d resized(circle->center(), circle->normal(), circle->refVec(), radius,
                              circle->startAng(), circle->sweepAng());
  if (auto* full = KxMetaCast<RDxSketchCircle3>(GetGeometries()[0])) {
    full->SetCircle3(resized);
    return S_OK;
  }
  // A bend places its own arc.
  auto* arc = KxMetaCast<RDxSketchArc3>(GetGeometries()[0]);
  // Resizing a bend's arc here would pull its ends off the tangent points that the bend computes.
  KX_REQUIRE(arc && !KxIsA<RDxBendArc3>(arc), E_INVALIDARG);
  // This moves the arc's end points, and the arc takes its new shape from them at its own Compute.
  arc->SetCircle3(resized);
  return S_OK;
}
