/*
 * Describes how parent geometry of a sketch is repeated, either turned about a centre or shifted
 * along two directions. The common base holds the parents, the elements and the optional boundary,
 * and records the parents as dependencies. The circular and rectangular kinds each turn a row and
 * a column into a matrix in GetMotion, both counting their steps through StepsOf. Elements lie in
 * one flat list, row after row, which GetElement indexes. CheckCounts refuses counts below 1, too
 * many elements or an empty set of parents.
 */
#include "dsgmodel/sketch/pattern2.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/sketch/curve2.h"
#include "dsgmodel/sketch/point2.h"
#include "idl/sketch/patterns.h"

RSE_DEFINE_OBJECT(RDx2dSketchPatternElement);
RSE_DEFINE_OBJECT(RDxPatternDim2);
RSE_DEFINE_OBJECT(RDxPattern2BoundaryConstraint);
RSE_DEFINE_OBJECT(RDx2dSketchPattern);
RSE_DEFINE_OBJECT(RDx2dCircularPattern);
RSE_DEFINE_OBJECT(RDx2dRectPattern);

namespace {

constexpr double kFullTurnTolerance = 1e-9;

// The places of the elements along one direction, counted in steps: the parent geometry at 0,
// then forwards, and with a mid-plane as many of the rest backwards as fit.
double StepsOf(int index, int count, bool midPlane) {
  // Of 5 places with a mid-plane, 2 go backwards and 2 forwards, so indices 0 to 4 give 0, 1, 2,
  // -1, -2. Of 4, the odd one goes forwards: 0, 1, 2, -1. Without a mid-plane the index is the
  // step.
  const int backwards = midPlane ? (count - 1) / 2 : 0;
  const int forwards = count - 1 - backwards;
  return index <= forwards ? index : -(index - forwards);
}

// A point is its own centre and a curve lends its centre point. Anything else, such as a straight
// line, has none, and the circular GetMotion then refuses.
std::optional<ZmGePoint2d> CenterOf(const RDxGeometry2* geometry) {
  if (const auto* point = KxMetaCast<RDxPoint2>(geometry)) {
    return point->GetPosition();
  }
  const auto* curve = KxMetaCast<RDxCurve2>(geometry);
  if (curve && curve->GetCenterPoint()) {
    return curve->GetCenterPoint()->GetPosition();
  }
  return std::nullopt;
}

// The direction runs from the start point to the end point, so exchanging the ends of the line
// turns the pattern round. A curve with a centre is refused even if it has both ends, since an arc
// has no single direction.
std::optional<ZmGeVector2d> DirectionOf(const RDxGeometry2* geometry) {
  const auto* curve = KxMetaCast<RDxCurve2>(geometry);
  if (!curve || curve->GetCenterPoint() || !curve->GetStartPoint() || !curve->GetEndPoint()) {
    return std::nullopt;
  }
  const ZmGeVector2d along =
      curve->GetEndPoint()->GetPosition() - curve->GetStartPoint()->GetPosition();
  // Ends that coincide give no direction, which keeps a vector of zero length from being
  // normalized.
  return along.length() > 0 ? std::optional(along.normalized()) : std::nullopt;
}

}  // namespace

RDx2dSketchPatternElement::RDx2dSketchPatternElement(RDx2dSketchPattern& pattern)
    : pattern_(this, &pattern) {
  AddDependency(&pattern);
}

// The stored list may still name deleted geometry, so a filtered copy is returned and the list
// itself stays as it is.
RDxGeometries2 RDx2dSketchPatternElement::GetAllGeometry() const {
  RDxGeometries2 geometry = geometry_.Items();
  std::erase_if(geometry, [](const RDxGeometry2* each) { return each->IsDeleted(); });
  return geometry;
}

RDxNodes RDx2dSketchPatternElement::GetAllItems() const {
  RDxNodes items = items_.Items();
  std::erase_if(items, [](const RDxNode* each) { return each->IsDeleted(); });
  return items;
}

// Sets no more than the flag, inside a named transaction; the geometry of the element is not
// touched here.
HRESULT RDx2dSketchPatternElement::SetExplicitlySuppressed() {
  return Transact(L"Suppress Pattern Element", [&] { suppressed_.Set(true); });
}

HRESULT RDx2dSketchPatternElement::UnsetExplicitlySuppressed() {
  return Transact(L"Restore Pattern Element", [&] { suppressed_.Set(false); });
}

// The base constructor ties the constraint to its operands and their sketch; the dependency added
// here ties it to the pattern as well.
RDxPatternDim2::RDxPatternDim2(RDx2dSketchPattern& pattern, Operands operands)
    : RDxConstraint2(RDxConstraintKind2::kPattern, std::move(operands)), pattern_(this, &pattern) {
  AddDependency(&pattern);
}

// The point is optional: without one the operand list stays empty rather than holding a null, and
// GetBoundaryPoint then returns null.
RDxPattern2BoundaryConstraint::RDxPattern2BoundaryConstraint(RDx2dSketchPattern& pattern,
                                                             int condition, RDxGeometry2* point)
    : RDxConstraint2(RDxConstraintKind2::kInternal, point ? Operands{point} : Operands{}),
      condition_(this, condition) {
  AddDependency(&pattern);
}

RDxGeometry2* RDxPattern2BoundaryConstraint::GetBoundaryPoint() const {
  return GetGeometries().empty() || GetGeometries().front()->IsDeleted() ? nullptr
                                                                         : GetGeometries().front();
}

RDx2dSketchPattern::RDx2dSketchPattern(RDxGeometries2 parents) {
  SetParentGeometry(std::move(parents));
}

// The first parent speaks for all of them, so the parents are taken to lie in one sketch. Without
// parents there is no sketch to name.
RDxPlanarSketch* RDx2dSketchPattern::GetPlanarSketch() const {
  return parents_.empty() ? nullptr : parents_[0]->GetPlanarSketch();
}

// The dependencies are exchanged first, while the old list is still in the member and the new one
// still in the argument. After the move neither could be read as needed here.
void RDx2dSketchPattern::SetParentGeometry(RDxGeometries2 parents) {
  ReplaceDependencies(parents_, parents);
  parents_.Assign(std::move(parents));
  Touch();
}

void RDx2dSketchPattern::SetParentItems(RDxNodes items) {
  ReplaceDependencies(items_, items);
  items_.Assign(std::move(items));
  Touch();
}

// Null for a place outside the current counts.
RDx2dSketchPatternElement* RDx2dSketchPattern::GetElement(int row, int column) const {
  const int columns = GetCurCount1();
  if (row < 0 || column < 0 || column >= columns || row >= GetCurCount2()) {
    return nullptr;
  }
  // With 4 columns, row 2 and column 1 give 2 * 4 + 1 = 9. The list is separate from the counts
  // and may be shorter than they promise, hence the second check.
  const auto flat = static_cast<std::size_t>(row) * columns + column;
  return flat < elements_.size() ? elements_[flat] : nullptr;
}

RDxGeometries2 RDx2dSketchPattern::GetGeometry() const {
  RDxGeometries2 geometry;
  for (const RDx2dSketchPatternElement* element : elements_) {
    std::ranges::copy(element->GetAllGeometry(), std::back_inserter(geometry));
  }
  return geometry;
}

void RDx2dSketchPattern::SetOptions(bool first, int second) {
  firstOption_.Set(first);
  secondOption_.Set(second);
}

// A deleted constraint counts as none, so callers need not test for deletion themselves.
RDxPattern2BoundaryConstraint* RDx2dSketchPattern::GetBoundaryConstraint() const {
  RDxPattern2BoundaryConstraint* constraint = *boundary_;
  return constraint && !constraint->IsDeleted() ? constraint : nullptr;
}

void RDx2dSketchPattern::SetBoundary(RDxNode* profile, RDxPattern2BoundaryConstraint* constraint) {
  boundaryProfile_.Set(profile);
  boundary_.Set(constraint);
}

// The pattern outlives its boundary profile, but the loss of any other input, such as a parent,
// takes the pattern with it.
RDxLossResponse RDx2dSketchPattern::OnInputDeleted(const RDxNode& input) const {
  return &input == boundaryProfile_.Get() ? RDxLossResponse::kCarryOn : RDxLossResponse::kDeleteToo;
}

// The order of the checks matters: the division further down needs rows to be at least 1 already.
HRESULT RDx2dSketchPattern::CheckCounts() const {
  const int columns = GetCurCount1();
  const int rows = GetCurCount2();
  // Named as the definitions name them: a circular pattern's one count, a rectangular one's two.
  const bool circular = GetTypeCode() == kSketchCircularPatternObject;
  const auto belowOne = [](std::wstring_view count) {
    return KxRefuseArgument(E_INVALIDARG, count, KxArgumentFault::kOutOfRange, L"1 or more");
  };
  KX_REQUIRE(columns >= 1, belowOne(circular ? L"Count" : L"CountOne"));
  KX_REQUIRE(rows >= 1, belowOne(L"CountTwo"));
  // Dividing the limit avoids a product of two large counts that could overflow an int. Were the
  // limit 100, 7 rows would allow 100 / 7 = 14 columns, which make 98 elements, and refuse 15,
  // which make 105.
  KX_REQUIRE(columns <= kMaximumElements / rows,
             KxFailBecause(E_INVALIDARG, L"its counts make more than " +
                                             std::to_wstring(kMaximumElements) +
                                             L" elements, the most that a sketch pattern holds"));
  return parents_.empty() ? KxFailBecause(E_INVALIDARG, L"it is given no geometry to pattern")
                          : S_OK;
}

RDx2dCircularPattern::RDx2dCircularPattern(RDxGeometries2 parents, RDxGeometry2* center,
                                           RDxIntCount* count, RDxReal* angle)
    : RDx2dSketchPattern(std::move(parents)),
      center_(this, center),
      count_(this, count),
      angle_(this, angle) {}

LONG RDx2dCircularPattern::GetTypeCode() const {
  return kSketchCircularPatternObject;
}

// A circular pattern has one count, so the row is ignored. The matrix is written only once the
// centre and the angle have been accepted.
HRESULT RDx2dCircularPattern::GetMotion(int, int column, ZmGeMatrix2d& motion) const {
  const std::optional<ZmGePoint2d> center = CenterOf(center_);
  KX_REQUIRE(center && angle_, E_INVALIDARG);
  const int count = GetCurCount();
  const double angle = angle_->GetValue();
  KX_REQUIRE(std::isfinite(angle), E_INVALIDARG);
  // The sign is dropped for this test, so a full turn in either direction counts. The angle is in
  // radians.
  const bool fullTurn = std::abs(std::abs(angle) - 2 * std::numbers::pi) < kFullTurnTolerance;
  // In a full turn the last element must not land on the first, so 6 elements over 360 degrees
  // stand 60 apart. Otherwise the angle spans first to last: 4 elements over 90 degrees stand 30
  // apart. A single element gets step 0, which avoids dividing by count - 1 = 0.
  double step = fullTurn ? angle / count : count > 1 ? angle / (count - 1) : 0;
  if (GetFlip()) {
    step = -step;
  }
  // The mid-plane is ignored in a full turn, where the elements already go all the way round.
  motion =
      ZmGeMatrix2d::rotation(step * StepsOf(column, count, GetMidPlane() && !fullTurn), *center);
  return S_OK;
}

RDx2dRectPattern::RDx2dRectPattern(RDxGeometries2 parents, const Direction& one,
                                   const Direction& two)
    : RDx2dSketchPattern(std::move(parents)),
      line1_(this, one.line),
      line2_(this, two.line),
      count1_(this, one.count),
      count2_(this, two.count),
      spacing1_(this, one.spacing),
      spacing2_(this, two.spacing) {}

LONG RDx2dRectPattern::GetTypeCode() const {
  return kSketchRectangularPatternObject;
}

void RDx2dRectPattern::SetRefLines(RDxGeometry2* one, RDxGeometry2* two) {
  line1_.Set(one);
  line2_.Set(two);
  Touch();
}

void RDx2dRectPattern::SetSwitches(bool flip1, bool flip2, bool midPlane1, bool midPlane2) {
  flip1_.Set(flip1);
  flip2_.Set(flip2);
  midPlane1_.Set(midPlane1);
  midPlane2_.Set(midPlane2);
}

// The column counts along the first direction and the row along the second. With spacings of 10
// and 5 and no flips or mid-planes, row 1 and column 2 shift by 20 along the first and 5 along the
// second.
HRESULT RDx2dRectPattern::GetMotion(int row, int column, ZmGeMatrix2d& motion) const {
  const std::optional<ZmGeVector2d> one = DirectionOf(line1_);
  KX_REQUIRE(one && spacing1_, E_INVALIDARG);
  // A missing second line means square to the first, whereas a second line that is there but has
  // no direction is refused.
  std::optional<ZmGeVector2d> two = line2_ ? DirectionOf(line2_) : one->perpendicular();
  KX_REQUIRE(two, E_INVALIDARG);
  const double spacing1 = spacing1_->GetValue();
  // Without a spacing of its own the second direction borrows that of the first, before either
  // flip is applied.
  const double spacing2 = spacing2_ ? spacing2_->GetValue() : spacing1;
  const ZmGeVector2d step1 = *one * (GetFlip1() ? -spacing1 : spacing1);
  const ZmGeVector2d step2 = *two * (GetFlip2() ? -spacing2 : spacing2);
  const ZmGeVector2d shift = step1 * StepsOf(column, GetCurCount1(), GetMidPlane1()) +
                             step2 * StepsOf(row, GetCurCount2(), GetMidPlane2());
  // Catches a spacing that is infinite or not a number, which the earlier checks let through.
  KX_REQUIRE(shift.isFinite(), E_INVALIDARG);
  motion = ZmGeMatrix2d::translation(shift);
  return S_OK;
}
