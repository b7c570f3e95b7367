/*
 * Adds and deletes the geometric constraints of a sketch. AddConstraint checks the entities
 * against a table with one row per kind, then resolves them to operands through KxUseOperands and
 * creates the constraint, both in one transaction. The predicates in the table are built from
 * AllAre and OneIs, which test the entities' geometry types. DeleteConstraint refuses the kinds
 * that do not stand alone.
 */
#include "constraint_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "operands.h"

namespace {

using Entities = std::vector<RDxIGeometry2>;

template <class... Kinds>
bool Is(const RDxIGeometry2& entity) {
  return KxIsA<Kinds...>(entity.GetGeometry());
}

template <class... Kinds>
bool AllAre(const Entities& entities) {
  return std::ranges::all_of(entities, Is<Kinds...>);
}

template <class... Kinds>
bool OneIs(const Entities& entities) {
  return std::ranges::any_of(entities, Is<Kinds...>);
}

bool HaveDirections(const Entities& entities) {
  return AllAre<RDxLine2, RDxEllipticArc2>(entities);
}

// One entity at least has to be a point: point with point or point with curve passes, curve with
// curve does not.
bool CanCoincide(const Entities& entities) {
  return AllAre<RDxPoint2, RDxCurve2>(entities) && OneIs<RDxPoint2>(entities);
}

// A point can share the centre of a conic, but two points are refused because neither has one.
bool CanShareCenter(const Entities& entities) {
  return AllAre<RDxPoint2, RDxConic2>(entities) && OneIs<RDxConic2>(entities);
}

// Refuses a pair of lines; a line with another kind of curve passes.
bool CanTouch(const Entities& entities) {
  return AllAre<RDxCurve2>(entities) && !AllAre<RDxLine2>(entities);
}

bool CanJoinSmoothly(const Entities& entities) {
  return AllAre<RDxCurve2>(entities) && OneIs<RDxFreeformCurve2>(entities);
}

// Depends on the order: the curve comes first and the point second, as AddConstraint arranges. An
// unbounded curve is refused, for it has no middle.
bool CanBeMidpoint(const Entities& entities) {
  return Is<RDxLine2, RDxArc2>(entities[0]) && RDxICurve2(entities[0]).IsBounded() &&
         Is<RDxPoint2>(entities[1]);
}

// The first two entities are the pair and must be of the same geometry type; the third is the line
// they mirror across.
bool CanMirror(const Entities& entities) {
  return AllAre<RDxPoint2, RDxCurve2>(entities) && Is<RDxLine2>(entities[2]) &&
         entities[0].GetGeometryEnum() == entities[1].GetGeometryEnum();
}

// What one kind of constraint can be put on.
struct OperandRule {
  RDxConstraintKind2 kind;
  std::size_t count;
  // Called only after the count has matched, so it may index the entities up to count - 1.
  bool (*accepts)(const Entities& entities);
};

bool CanConstrain(RDxConstraintKind2 kind, const Entities& entities) {
  using enum RDxConstraintKind2;
  static constexpr OperandRule kRules[] = {
      {kGround, 1, AllAre<RDxPoint2, RDxCurve2>},
      {kHorizontal, 1, HaveDirections},
      {kVertical, 1, HaveDirections},
      {kParallel, 2, HaveDirections},
      {kPerpendicular, 2, HaveDirections},
      {kCollinear, 2, HaveDirections},
      {kMidpoint, 2, CanBeMidpoint},
      {kEqualLength, 2, AllAre<RDxLine2>},
      {kConcentric, 2, CanShareCenter},
      {kTangent, 2, CanTouch},
      {kEqualRadius, 2, AllAre<RDxArc2>},
      {kEqualX, 2, AllAre<RDxPoint2>},
      {kEqualY, 2, AllAre<RDxPoint2>},
      {kSymmetry, 3, CanMirror},
      {kCoincident, 2, CanCoincide},
      {kCurvature, 2, CanJoinSmoothly},
  };
  // A kind without a row is refused. This keeps dimension kinds and kinds such as kPattern from
  // being created as plain constraints.
  const auto rule = std::ranges::find(kRules, kind, &OperandRule::kind);
  // The order of the tests matters: the rule must be found before it is read, and the size must
  // match before the predicate indexes the list.
  return rule != std::end(kRules) && entities.size() == rule->count && rule->accepts(entities);
}

}  // namespace

HRESULT KxSketchConstraintEditor::AddConstraint(RDxPlanarSketch& sketch,
                                                const KxConstraintRequest& request,
                                                RDxConstraint2*& constraint) {
  Entities entities = request.entities;
  if (request.kind == RDxConstraintKind2::kMidpoint) {
    // Brings the curve to the front for CanBeMidpoint, so {point, line} becomes {line, point}.
    // Only this kind is reordered; the others keep the caller's order. It works on a copy, as the
    // request is const.
    std::ranges::partition(entities, Is<RDxCurve2>);
  }
  KX_REQUIRE(CanConstrain(request.kind, entities),
             KxFailBecause(E_INVALIDARG, L"the entities are not of the kinds that it joins"));
  KX_REQUIRE(request.choices.nearPoint.isFinite(),
             KxRefuseArgument(E_INVALIDARG, L"nearPoint", KxArgumentFault::kNotFinite));

  RDxConstraintChoices choices = request.choices;
  if (request.kind == RDxConstraintKind2::kCollinear) {
    // Added to whatever state the caller chose, so a collinear constraint carries this bit in
    // every case.
    choices.state |= RDxConstraintChoices::kAxesChosen;
  }
  return sketch.Transact(L"Sketch Constraint", [&] {
    RDxConstraint2::Operands operands;
    // May create helper objects in the fragment, so it has to run inside the transaction. If it
    // fails, the lambda returns before a constraint is created.
    KX_TRY(KxUseOperands(sketch, entities, operands));
    constraint = sketch.GetFragment()->Create<RDxConstraint2>(request.kind, operands, choices);
    return S_OK;
  });
}

// Also the gate for DeleteConstraint, which returns E_FAIL for these three kinds and leaves them
// in place.
bool KxSketchConstraintEditor::StandsAlone(const RDxConstraint2& constraint) {
  using enum RDxConstraintKind2;
  const RDxConstraintKind2 kind = constraint.GetKind();
  return kind != kPattern && kind != kRigidBox && kind != kSplineFitPoint;
}

HRESULT KxSketchConstraintEditor::DeleteConstraint(RDxConstraint2& constraint) {
  return StandsAlone(constraint) ? constraint.Delete() : E_FAIL;
}
