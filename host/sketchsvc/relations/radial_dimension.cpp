/*
 * Measures a radius or diameter and, when driving, resizes the arc or circle to a new value. Drive
 * compares the radius asked for with drivenTo_, the one asked for last. A new radius is recorded
 * and applied through Resize; a repeated one only checks that the curve still has that size, which
 * is how other edits of the size get refused.
 */
#include "radial_dimension.h"

#include <algorithm>
#include <cmath>

#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "sketchsvc/point_drag.h"

namespace {

// The radius of an arc comes from its points, whose rounding grows away from the origin.
bool HasRadius(const RDxArc2& arc, double radius) {
  const double reach = radius + arc.GetCenterPoint()->GetPosition().fromOrigin().length();
  // The allowance grows with the reach: radius 10 with a centre 90 from the origin gives a reach
  // of 100, so the gap may be 101 times kDefault.
  return std::abs(arc.GetRadius() - radius) <= ZmGeTol::kDefault * (1 + reach);
}

// The centre stays, and the ends of an arc keep their directions from it.
HRESULT Resize(RDxArc2& arc, double radius) {
  if (arc.IsCircle()) {
    arc.SetCircleRadius(radius);
    return S_OK;
  }
  const ZmGePoint2d center = arc.GetCenterPoint()->GetPosition();
  RDxPointDrag drag;
  // Sending the centre to where it already stands keeps it in place while the ends move.
  drag.Send(*arc.GetCenterPoint(), center);
  for (RDxPoint2* end : {arc.GetStartPoint(), arc.GetEndPoint()}) {
    // With centre (0, 0), radius 10 and an end at (3, 4), the direction is (0.6, 0.8) and the end
    // goes to (6, 8).
    drag.Send(*end, center + (end->GetPosition() - center).normalized() * radius);
  }
  return drag.Finish();
}

}  // namespace

RSE_DEFINE_OBJECT(RDxRadialDimension2);

std::optional<RDxMeasurement> RDxRadialDimension2::Measure() const {
  const RDxIArc2 curve(GetOperand(0));
  if (!curve) {
    return std::nullopt;
  }
  const ZmGeCircArc2d arc = curve.GetArc();
  // The rim point nearest the text, so the places follow the text while the value stays the same.
  const ZmGePoint2d rim = arc.nearestPoint(GetDisplay().textPosition);
  if (!IsDiameter()) {
    return RDxMeasurement{arc.radius(), {arc.center(), rim}};
  }
  // The far end is the rim point mirrored through the centre: centre (2, 0) and rim (5, 0) give
  // (-1, 0) and a diameter of 6.
  return RDxMeasurement{2 * arc.radius(), {arc.center() - (rim - arc.center()), rim}};
}

HRESULT RDxRadialDimension2::Drive(double value) {
  auto* arc = KxMetaCast<RDxArc2>(GetOperand(0).GetOnlyGeometry());
  KX_REQUIRE(arc, KxFailBecause(E_FAIL, L"a radial dimension stands on an arc or a circle"));
  KX_REQUIRE(IsSoleDriverOf(*arc),
             KxFailBecause(E_FAIL, L"the arc's size is driven by more than one dimension"));
  // From here on only radii are compared and stored, so a diameter of 10 is kept in drivenTo_ as
  // 5.
  const double radius = IsDiameter() ? value / 2 : value;
  KX_REQUIRE(ZmGeIsSize(radius),
             KxFailBecause(E_INVALIDARG,
                           IsDiameter() ? L"a diameter is above 0, of a size that can be drawn"
                                        : L"a radius is above 0, of a size that can be drawn"));
  if (radius == *drivenTo_) {
    // The arc was resized by what moved its points, not by its dimension.
    return HasRadius(*arc, radius)
               ? S_OK
               : KxFailBecause(E_FAIL,
                               L"it would change the size of an arc that a driving "
                               L"dimension holds");
  }

  // Recorded even if the arc already has this size, so that the next call with the same value
  // takes the check above.
  drivenTo_.Set(radius);
  if (!HasRadius(*arc, radius)) {
    KX_TRY(Resize(*arc, radius));
  }
  return arc->IsDegenerate() ? KxFailBecause(E_INVALIDARG, L"it would leave an arc of no size")
                             : S_OK;
}

// Other radial dimensions count as rivals only while they drive, since driven ones merely measure.
// An arc that is itself driven accepts no dimension as its driver.
bool RDxRadialDimension2::IsSoleDriverOf(const RDxArc2& arc) const {
  const auto isRival = [this](const RDxRadialDimension2* other) {
    return other != this && !other->IsDriven();
  };
  return !arc.IsDriven() &&
         std::ranges::none_of(arc.Dependents().Items<RDxRadialDimension2>(), isRival);
}
