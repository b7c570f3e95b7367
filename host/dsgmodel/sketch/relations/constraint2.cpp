/*
 * Holds the kind of a sketch constraint and the geometry it acts on, its operands. The operands
 * are dependencies too, so On can find the constraints of a piece of geometry by searching its
 * dependents. The type code is looked up from the kind, and the sketch is taken from the first
 * operand.
 */
#include "dsgmodel/sketch/constraint2.h"

#include <algorithm>
#include <utility>

#include "dsgmodel/sketch/block.h"
#include "idl/sketch/relations/codes.h"

RSE_DEFINE_OBJECT(RDxConstraint2);

RDxConstraint2::RDxConstraint2(RDxConstraintKind2 kind, Operands operands,
                               const RDxConstraintChoices& choices)
    : kind_(kind), choices_(choices) {
  // The operands come first, because GetPlanarSketch reads the sketch from them.
  SetGeometries(std::move(operands));
  AddDependency(GetPlanarSketch());
}

// Several kinds may share one code: horizontal and vertical distances are both two-point
// distances. A kind that the table lacks, such as kInternal, gets the generic code.
LONG RDxConstraint2::GetTypeCode() const {
  using enum RDxConstraintKind2;
  using KindAndType = std::pair<RDxConstraintKind2, LONG>;
  // The names cross over for alignment: points with equal X stand one above the other, so kEqualX
  // is the vertical alignment and kEqualY the horizontal one.
  static constexpr KindAndType kTypes[] = {
      {kHorizontalDistance, kTwoPointDistanceDimConstraintObject},
      {kVerticalDistance, kTwoPointDistanceDimConstraintObject},
      {kAngle, kTwoLineAngleDimConstraintObject},
      {kAngle3Points, kThreePointAngleDimConstraintObject},
      {kRadius, kRadiusDimConstraintObject},
      {kDiameter, kDiameterDimConstraintObject},
      {kMajorRadius, kEllipseRadiusDimConstraintObject},
      {kMinorRadius, kEllipseRadiusDimConstraintObject},
      {kOffsetDistance, kOffsetSplineDimConstraintObject},
      {kArcLength, kArcLengthDimConstraintObject},
      {kGround, kGroundConstraintObject},
      {kHorizontal, kHorizontalConstraintObject},
      {kVertical, kVerticalConstraintObject},
      {kParallel, kParallelConstraintObject},
      {kPerpendicular, kPerpendicularConstraintObject},
      {kCollinear, kCollinearConstraintObject},
      {kMidpoint, kMidpointConstraintObject},
      {kEqualLength, kEqualLengthConstraintObject},
      {kConcentric, kConcentricConstraintObject},
      {kTangent, kTangentSketchConstraintObject},
      {kEqualRadius, kEqualRadiusConstraintObject},
      {kEqualX, kVerticalAlignConstraintObject},
      {kEqualY, kHorizontalAlignConstraintObject},
      {kSymmetry, kSymmetryConstraintObject},
      {kCoincident, kCoincidentConstraintObject},
      {kSplineFitPoint, kSplineFitPointConstraintObject},
      {kEqualDistance, kOffsetConstraintObject},
      {kPattern, kPatternConstraintObject},
      {kRigidBox, kTextBoxConstraintObject},
      {kCurvature, kSmoothConstraintObject},
  };
  const auto row = std::ranges::find(kTypes, kind_, &KindAndType::first);
  return row == std::end(kTypes) ? kGenericTypeCode : row->second;
}

// Null without operands; otherwise the first one answers for all.
RDxPlanarSketch* RDxConstraint2::GetPlanarSketch() const {
  return GetGeometries().empty() ? nullptr : GetGeometries().front()->GetPlanarSketch();
}

// A position past the end is treated as a null operand rather than read out of range. Geometry
// that stands in for a member of a block instance is answered with what it stands for, seen
// through the instance.
RDxIGeometry2 RDxConstraint2::GetOperand(std::size_t position) const {
  const RDxGeometry2* operand = position < operands_.size() ? operands_[position] : nullptr;
  const auto* standIn = KxMetaCast<RDxRigidSetInstanceGeom2>(operand);
  return standIn ? standIn->GetSketchOccGeom() : RDxSketchOccGeom(operand);
}

// The old operands must still be in the member when dependencies are exchanged, so the assignment,
// which empties the argument, comes last.
void RDxConstraint2::SetGeometries(Operands operands) {
  ReplaceDependencies(operands_, operands);
  operands_.Assign(std::move(operands));
}

std::vector<RDxConstraint2*> RDxConstraint2::On(const RDxGeometry2& geometry) {
  auto constraints = geometry.Dependents().Items<RDxConstraint2>();
  // A constraint may depend on geometry for some other reason, so only those that list it among
  // their operands are kept. One that lists it twice still appears once.
  std::erase_if(constraints, [&](const RDxConstraint2* constraint) {
    return std::ranges::count(constraint->GetGeometries(), &geometry) == 0;
  });
  return constraints;
}
