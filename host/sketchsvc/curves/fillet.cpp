/*
 * Rounds the corner between two lines, arcs or circles of one sketch. Each curve is wrapped in a
 * leg that knows its shape, its longer carrier and where it was picked. The centre of the fillet
 * is found where the two curves parallel to the carriers, one radius away, cross; the feet of that
 * centre on the carriers are the ends of the arc. Only then is a transaction opened, in which the
 * arc is added and both legs are made to end at its points.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "conic_editor.h"
#include "geomlib/crossings.h"
#include "geomlib/line_seg.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/units/unit_util.h"

namespace {

// A line, arc or circle that a fillet joins. Its carrier is the whole circle, or the line made
// longer at both ends.
class FilletLeg {
 public:
  // The fields are initialised in the order of their declaration, and that order matters: the
  // carrier is cloned from the shape, and the pick is moved onto it.
  FilletLeg(const KxFilletSide& side, double extension)
      : curve_(*side.curve),
        shape_(curve_.AllocZmGeCurve2d()),
        carrier_(shape_->clone()),
        pick_(shape_->nearestPoint(side.pick)) {
    // A line's parameter runs from 0 to 1, so the extension is turned into a share of its length:
    // a length of 4 and an extension of 10 give 2.5, and the range -2.5 to 3.5. CheckFilletSide
    // has already refused curves of no length, which would divide by zero here.
    const double beyond = extension / shape_->length();
    carrier_->trimTo(Circle() ? ZmGeInterval{0, kTwoPi} : ZmGeInterval{-beyond, 1 + beyond});
  }

  const ZmGePoint2d& Pick() const { return pick_; }
  ZmGePoint2d FootOf(const ZmGePoint2d& point) const { return carrier_->nearestPoint(point); }

  // Where the centre of the fillet may lie: beside the carrier, on the side of the other leg.
  std::unique_ptr<ZmGeCurve2d> CenterLocus(const FilletLeg& other, double radius) const {
    // A pick at the very corner names no side.
    const bool atCorner = FootOf(other.pick_) == other.pick_;
    // The other leg's midpoint steps in because a pick on this carrier is its own foot, and the
    // step towards the side would have no direction.
    const ZmGePoint2d side = atCorner ? other.shape_->midPoint() : other.pick_;
    if (const ZmGeCircArc2d* circle = Circle()) {
      const bool inside = circle->center().distanceTo(side) < circle->radius();
      // Around a circle of radius 5, a fillet of radius 2 has its centre at distance 3 if it lies
      // inside and 7 if outside. A fillet larger than the circle it lies in gives a negative
      // radius, which is why FindFilletCenter tests the locus.
      return std::make_unique<ZmGeCircArc2d>(circle->center(),
                                             circle->radius() + (inside ? -radius : radius));
    }
    std::unique_ptr<ZmGeCurve2d> parallel = carrier_->clone();
    parallel->transformBy(ZmGeMatrix2d::translation((side - FootOf(side)).normalized() * radius));
    return parallel;
  }

  // Makes the curve end where the fillet leaves it. E_INVALIDARG if nothing would be left of it.
  HRESULT EndAt(RDxPoint2& foot, const RDxPoint2& otherFoot) const {
    // A whole circle has no ends to move and stays whole beside the fillet. This comes before the
    // driven test, so a driven circle can still be joined.
    if (!curve_.IsBounded()) {
      return S_OK;
    }
    const ZmGePoint2d& position = foot.GetPosition();
    const ZmGeVector2d heading = carrier_->derivativeAt(carrier_->nearestParam(position));
    // Example: a line from (0, 0) to (10, 0) has its foot at (8, 0) and the other foot is (10, 2).
    // The heading (1, 0) times (2, 2) gives 2, above 0, so the start is kept and the end is cut.
    const bool runsIntoFillet = heading.dot(otherFoot.GetPosition() - position) > 0;
    RDxPoint2* kept = runsIntoFillet ? curve_.GetStartPoint() : curve_.GetEndPoint();
    RDxPoint2* cut = runsIntoFillet ? curve_.GetEndPoint() : curve_.GetStartPoint();
    // The nearest point on the original shape is the kept end itself when the foot lies on or
    // beyond it: for the line above, a foot at (-1, 0) gives (0, 0).
    KX_REQUIRE(shape_->nearestPoint(position) != kept->GetPosition(), E_INVALIDARG);
    KX_REQUIRE(!curve_.IsDriven(), E_FAIL);

    RDxPoints2 points = curve_.GetRawPointUses();
    // Only this curve's list of points changes; the old end point is not deleted here, as other
    // curves may use it.
    std::ranges::replace(points, cut, &foot);
    curve_.SetPointUses(std::move(points));
    return S_OK;
  }

 private:
  const ZmGeCircArc2d* Circle() const { return dynamic_cast<const ZmGeCircArc2d*>(shape_.get()); }

  RDxCurve2& curve_;
  std::unique_ptr<ZmGeCurve2d> shape_;
  std::unique_ptr<ZmGeCurve2d> carrier_;
  ZmGePoint2d pick_;
};

// The order matters: the sketch is compared only once the curve is known to exist, and its kind
// and length only once it is known to belong here. A curve without a sketch is reported as being
// of another document.
HRESULT CheckFilletSide(const KxFilletSide& side, const RDxPlanarSketch& sketch,
                        std::wstring_view argument) {
  using enum KxArgumentFault;
  KX_REQUIRE(side.curve, KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"a curve"));
  const RDxPlanarSketch* owner = side.curve->GetPlanarSketch();
  KX_REQUIRE(owner == &sketch || (owner && owner->Database() == sketch.Database()),
             KxRefuseArgument(E_INVALIDARG, argument, kOtherDocument));
  KX_REQUIRE(owner == &sketch,
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, L"an entity of another sketch"));
  const RDxGeometryEnum kind = side.curve->GetGeometryEnum();
  KX_REQUIRE(kind == RDxGeometryEnum::kLine || kind == RDxGeometryEnum::kArc,
             KxRefuseArgument(E_FAIL, argument, kWrongKind, L"a line, an arc or a circle"));
  KX_REQUIRE(!side.curve->IsDegenerate(),
             KxRefuseArgument(E_FAIL, argument, kWrongKind, L"a curve of some length"));
  return S_OK;
}

// Evaluated in the fragment's unit context with its current length unit. The result is empty if
// the text cannot be evaluated; whether the size is usable is for the caller to test.
std::optional<double> EvaluateLength(const std::wstring& expression, const RDxFragment* fragment) {
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(fragment);
  const RDxUnitComplex unit = context.CurrentUnitSystem().Instance(RDxUnitKind::kLength);
  return RDxUnitUtil::Evaluate(expression, context, fragment, unit);
}

// How far apart any two points of the curves can be.
double ExtentOf(const RDxCurve2& first, const RDxCurve2& second) {
  const ZmGeBoundBlock2d other = second.AllocZmGeCurve2d()->orthoBoundBlock();
  ZmGeBoundBlock2d both = first.AllocZmGeCurve2d()->orthoBoundBlock();
  both.add(other.minPoint).add(other.maxPoint);
  return both.minPoint.distanceTo(both.maxPoint);
}

// Of the two centres that a circle may leave, the one nearer to the picks.
std::optional<ZmGePoint2d> FindFilletCenter(const FilletLeg& first, const FilletLeg& second,
                                            double radius) {
  const std::unique_ptr<ZmGeCurve2d> firstLocus = first.CenterLocus(second, radius);
  const std::unique_ptr<ZmGeCurve2d> secondLocus = second.CenterLocus(first, radius);
  if (!firstLocus->isValid() || !secondLocus->isValid()) {
    return std::nullopt;
  }
  const std::vector<ZmGeCrossing> centers = ZmGeFindCrossings(*firstLocus, *secondLocus);
  // Picks at (5, 0) and (10, 5) give (7.5, 2.5), and the crossing nearest to that is taken.
  const ZmGePoint2d between = first.Pick().midwayTo(second.Pick());
  const auto nearest = std::ranges::min_element(
      centers, {}, [&](const ZmGeCrossing& center) { return center.point.distanceTo(between); });
  // Without a crossing, min_element returns the end, which must not be read and becomes an empty
  // result.
  return nearest == centers.end() ? std::nullopt : std::optional(nearest->point);
}

}  // namespace

HRESULT KxSketchConicEditor::AddFilletArc(RDxPlanarSketch& sketch, const KxFilletSide& first,
                                          const KxFilletSide& second, const std::wstring& radius,
                                          RDxArc2*& arc) {
  KX_TRY(CheckFilletSide(first, sketch, L"first"));
  KX_TRY(CheckFilletSide(second, sketch, L"second"));
  KX_REQUIRE(first.curve != second.curve,
             KxFailBecause(E_INVALIDARG, L"first and second are one curve"));
  const std::optional<double> size = EvaluateLength(radius, sketch.GetFragment());
  KX_REQUIRE(size, KxRefuseArgument(E_INVALIDARG, L"radius", KxArgumentFault::kNotExpression));
  KX_REQUIRE(ZmGeIsSize(*size),
             KxRefuseArgument(E_INVALIDARG, L"radius", KxArgumentFault::kOutOfRange, L"above 0"));

  // Both legs copy the geometry before anything changes, so the second leg is still cut by its
  // original shape after the first has been altered.
  const double extension = ExtentOf(*first.curve, *second.curve);
  const FilletLeg firstLeg(first, extension);
  const FilletLeg secondLeg(second, extension);
  const std::optional<ZmGePoint2d> center = FindFilletCenter(firstLeg, secondLeg, *size);
  KX_REQUIRE(center, KxFailBecause(E_INVALIDARG,
                                   L"no arc of radius fits between first and "
                                   L"second"));

  const ZmGePoint2d start = firstLeg.FootOf(*center);
  const ZmGePoint2d end = secondLeg.FootOf(*center);
  // The sign of the cross product picks the shorter way round: with the centre (8, 2), start (8,
  // 0) and end (10, 2), (0, -2) cross (2, 0) is 4, so the arc runs counter-clockwise through 90
  // degrees.
  const bool counterClockwise = (start - *center).cross(end - *center) > 0;
  return sketch.Transact(L"Sketch Fillet", [&] {
    // The feet are passed as mere positions, so the arc gets end points of its own, which the legs
    // then take over. The arc must therefore be made first.
    KX_TRY(AddArcByCenterStartEnd(sketch, {*center}, {start}, {end}, counterClockwise, arc));
    KX_TRY(firstLeg.EndAt(*arc->GetStartPoint(), *arc->GetEndPoint()));
    // The second leg sees the arc from its other end, so the two points change places. Its result
    // ends the transaction's body, so a leg that cannot be cut makes the whole fillet fail.
    return secondLeg.EndAt(*arc->GetEndPoint(), *arc->GetStartPoint());
  });
}
