/*
 * Defines and redefines assembly constraints from records, and edits their limits and values.
 * Define checks the entities and the constraint to be redefined before it opens a transaction; the
 * value is made inside it, where a failure is thrown. After a definition or a change of value, the
 * components are moved to satisfy the constraint, within the same step. One table of rules for
 * each kind supplies the name stem, the entities needed, the unit, and the argument name used in
 * refusals.
 */
#include "asmmodel/constraint_operations.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "asmmodel/relations/constraint_relation.h"
#include "basekit/exception.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/geometry3.h"
#include "modelquery/fbx_object.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/param_util.h"

namespace {

struct KindRules {
  const wchar_t* stem;
  std::size_t entities;  // The least number.
  bool hasValue;
  // Filled in even for kinds without a value, because SetLimitFlags makes the limits in this unit.
  RDxUnitKind unit;
  const wchar_t* value = L"";  // The value's name in the members that make the kind.
};

KindRules RulesOf(RDxAssyConstraintKind kind) {
  using enum RDxAssyConstraintKind;
  switch (kind) {
    case kAngle:
      return {L"Angle:", 2, true, RDxUnitKind::kAngle, L"angle"};
    case kInsert:
      return {L"Insert:", 2, true, RDxUnitKind::kLength, L"distance"};
    case kTangent:
      return {L"Tangent:", 2, true, RDxUnitKind::kLength, L"offset"};
    case kMate:
      return {L"Mate:", 2, true, RDxUnitKind::kLength, L"offset"};
    case kTransitional:
      return {L"Transitional:", 2, false, RDxUnitKind::kLength};
    case kFlush:
      return {L"Flush:", 2, true, RDxUnitKind::kLength, L"offset"};
    case kRotateRotate:
      return {L"Rotate-Rotate:", 2, true, RDxUnitKind::kUnitless, L"ratio"};
    case kRotateTranslate:
      return {L"Rotate-Translate:", 2, true, RDxUnitKind::kLength, L"distance"};
    case kTranslateTranslate:
      return {L"Translate-Translate:", 2, true, RDxUnitKind::kUnitless};
    case kCustom:
      return {L"Custom:", 2, false, RDxUnitKind::kUnitless};
    case kSymmetry:
      return {L"Symmetry:", 3, false, RDxUnitKind::kLength};
  }
  // Reached only by a kind outside the cases above, which is then treated as a relation of two
  // entities without a value.
  return {L"Constraint:", 2, false, RDxUnitKind::kUnitless};
}

// Throws because ValueFor, which uses it, returns a pointer and has no HRESULT to give back; the
// exception carries the result instead.
void Require(bool condition, const char* reason, HRESULT result = E_INVALIDARG) {
  if (!condition)
    throw UTxException(reason, result);
}

// An entity of the assembly itself, or one that it sees through its occurrences.
bool IsSeenBy(const FBxPathedObject& entity, const RDxAssembly& assembly) {
  if (entity.IsNull())
    return false;
  if (entity.Path().IsNull())
    return entity.Database() == assembly.Database();
  // A path must both start in this assembly and still resolve, so an entity seen through an
  // occurrence that no longer resolves is refused.
  return entity.Path().Start() == assembly.Database() &&
         RDxOccurrenceUtil::GetPath(entity.Path()).IsValid();
}

// The main value that the record asks for, given the one that the relation has.
RDxReal* ValueFor(RDxFragment& fragment, const KxConstraintRecord& record, RDxReal* current) {
  const KindRules rules = RulesOf(record.kind);
  if (!rules.hasValue)
    return nullptr;
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(&fragment);
  // A value can be kept only in the unit that the kind calls for. When a mate is redefined as an
  // angle, its length does not match, and a new parameter is made.
  const bool sameUnit =
      current && current->GetUnitType() == context.CurrentUnitSystem().Instance(rules.unit);
  // The value's own name, or the very expression that it shows, leaves the value as it is.
  const auto shows = [&](const RDxReal& real) {
    RDxUnitContext shown = context;
    shown.DisplaySettings().reuseInitialPrecision = true;
    // The comparison is of text, not of size: for a value shown as 10 mm, the text 10 mm keeps it,
    // while 1 cm makes a new parameter of the same length.
    return record.value == real.GetExpression().Text(shown);
  };
  if (current && sameUnit && (record.value == current->GetName() || shows(*current))) {
    return current;
  }
  // An empty text is no expression, as the value's parameter would refuse it.
  if (record.value.empty())
    throw UTxException("A relation was given an empty value.",
                       KxRefuseArgument(E_INVALIDARG, rules.value, KxArgumentFault::kEmpty));
  RDxReal* value = nullptr;
  const HRESULT made = RDxParamUtil::MakeModelParameter(fragment, RDxParameterInput(record.value),
                                                        rules.unit, value);
  // The refusal's own result is dropped: the call is made for the reason it gives, and Require
  // then throws with the same HRESULT.
  if (FAILED(made))
    KxRefuseArgument(made, rules.value, KxArgumentFault::kNotExpression);
  Require(SUCCEEDED(made), "A relation was given a value of the wrong kind.", made);
  return value;
}

// The name that the members making a constraint give its entity at `index`.
std::wstring_view EntityName(RDxAssyConstraintKind kind, std::size_t index) {
  if (index == 0)
    return L"entityOne";
  if (index == 1)
    return L"entityTwo";
  return kind == RDxAssyConstraintKind::kSymmetry ? L"symmetryPlane" : L"referenceEntity";
}

std::vector<RDxAssyConstraintOperand> OperandsOf(const KxConstraintRecord& record) {
  std::vector<RDxAssyConstraintOperand> operands;
  for (std::size_t index = 0; index < record.entities.size(); ++index) {
    RDxAssyConstraintOperand& operand = operands.emplace_back();
    operand.entity = record.entities[index];
    // There may be fewer points than entities: with two entities and one point, only the first
    // operand gets a bias.
    if (index < record.points.size()) {
      operand.bias = record.points[index];
      operand.hasBias = true;
    }
  }
  return operands;
}

}  // namespace

// `constraint` is both input and output: null asks for a new one, anything else is redefined in
// place. It is assigned only after the transaction succeeds, so a failed call leaves the caller's
// pointer as it was.
HRESULT KxConstraintOperations::Define(RDxAssembly& assembly, const KxConstraintRecord& record,
                                       RDxAssyConstraint*& constraint) {
  const KindRules rules = RulesOf(record.kind);
  // A symmetry needs exactly three entities, while the other kinds take two or three. As no kind
  // needs fewer than two, the later use of sides[0] and sides[1] stays in range.
  KX_REQUIRE(record.entities.size() >= rules.entities && record.entities.size() <= 3, E_INVALIDARG);
  for (std::size_t index = 0; index < record.entities.size(); ++index) {
    const FBxPathedObject& entity = record.entities[index];
    // A null entity passes this loop, since a third one may be optional; the next loop refuses
    // null among those that the kind requires.
    KX_REQUIRE(entity.IsNull() || IsSeenBy(entity, assembly),
               KxRefuseArgument(E_INVALIDARG, EntityName(record.kind, index),
                                KxArgumentFault::kOtherDocument));
  }
  for (std::size_t index = 0; index < rules.entities; ++index) {
    KX_REQUIRE(
        !record.entities[index].IsNull(),
        KxRefuseArgument(E_INVALIDARG, EntityName(record.kind, index), KxArgumentFault::kNotGiven));
  }
  KX_REQUIRE(!constraint || !constraint->IsDeleted(), E_FAIL);
  // A new value is created in the assembly's fragment, so a constraint to be redefined must belong
  // to that fragment too.
  KX_REQUIRE(!constraint || constraint->GetFragment() == assembly.GetFragment(), E_INVALIDARG);
  // Two sides that one occurrence moves never come together: no motion makes such a relation hold.
  // A symmetry is the exception, about a plane that the occurrence can be moved across.
  const std::vector<RDxAssyConstraintOperand> sides = OperandsOf(record);
  // When the first side has no instance, the test below lets the pair through whatever the second
  // side is.
  const RDxComponentInstance* moved = sides[0].GetInst();
  KX_REQUIRE(
      record.kind == RDxAssyConstraintKind::kSymmetry || !moved || moved != sides[1].GetInst(),
      KxRefuseArgument(E_INVALIDARG, L"entityTwo", KxArgumentFault::kWrongKind,
                       L"an entity of another occurrence than entityOne"));

  RDxAssyConstraint* const existing = constraint;
  RDxAssyConstraint* made = nullptr;
  KX_TRY(assembly.Transact(L"Assembly Constraint", [&] {
    RDxFragment& fragment = *assembly.GetFragment();
    std::vector<RDxAssyConstraintOperand> operands = OperandsOf(record);
    // Optional entities left null are not stored: a mate given two entities and a null third keeps
    // two operands.
    std::vector<RDxAssyConstraintOperand> kept;
    for (const RDxAssyConstraintOperand& operand : operands) {
      if (!operand.entity.IsNull())
        kept.push_back(operand);
    }
    // The value is settled before the constraint is touched, so a bad expression throws while an
    // existing relation still has its old operands.
    RDxReal* value = ValueFor(fragment, record, existing ? existing->GetValue() : nullptr);
    if (existing) {
      made = existing;
      made->Redefine(record.kind, std::move(kept), value);
    } else {
      made = fragment.Create<RDxAssyConstraint>(record.kind, std::move(kept), value);
      // The kind's stem is used for a new constraint only; redefining a mate as a flush assigns no
      // new name here.
      made->SetName(fragment.NextName(rules.stem));
      made->ShowInBrowser();
    }
    made->SetFlags(record.flags);
    // Only kInsertExtra is taken from the record. The other switches stay as they stand, so the
    // limits turned on through SetLimitFlags are not cleared by this line.
    made->SetSwitches((made->GetSwitches() & ~RDxAssyConstraint::kInsertExtra) |
                      (record.switches & RDxAssyConstraint::kInsertExtra));
    made->SetClientID(record.clientId);
    KxMoveToSatisfy(*made);
  }));
  constraint = made;
  return S_OK;
}

HRESULT KxConstraintOperations::SetLimitFlags(RDxAssyConstraint& constraint, bool extra, bool lower,
                                              bool upper) {
  KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
  return constraint.Transact(L"Constraint Limits", [&]() -> HRESULT {
    // Limits are made the first time that a lower or upper limit is turned on; `extra` alone makes
    // none. Turning them off later only clears switches, so the limit parameters remain for the
    // next time.
    if ((lower || upper) && !constraint.GetLimits()) {
      RDxFragment& fragment = *constraint.GetFragment();
      const RDxReal* value = constraint.GetValue();
      // Both limits start at the present value, or at 0 without one: a constraint at 5 gets 5 and
      // 5, a range of no width until a limit is edited.
      const double at = value ? value->GetValue() : 0;
      const RDxUnitKind unit = RulesOf(constraint.GetKind()).unit;
      RDxReal* low = nullptr;
      RDxReal* high = nullptr;
      // A failure leaves the lambda here, before limits or switches are set on the constraint.
      KX_TRY(RDxParamUtil::MakeModelParameter(fragment, at, unit, low));
      KX_TRY(RDxParamUtil::MakeModelParameter(fragment, at, unit, high));
      constraint.SetLimits(fragment.CreateHelper<RDxAssyConstraintLimits>(low, high));
    }
    std::uint32_t switches = constraint.GetSwitches();
    const auto apply = [&](std::uint32_t mask, bool on) {
      // Changes the bits of the mask alone, so kInsertExtra and other switches survive. Each call
      // writes all three limit switches, so passing false turns one off.
      switches = on ? (switches | mask) : (switches & ~mask);
    };
    apply(RDxAssyConstraint::kExtraLimitOn, extra);
    apply(RDxAssyConstraint::kLowerLimitOn, lower);
    apply(RDxAssyConstraint::kUpperLimitOn, upper);
    constraint.SetSwitches(switches);
    return S_OK;
  });
}

HRESULT KxConstraintOperations::GetEntityKind(const FBxPathedObject& entity,
                                              KxConstraintEntityKind& kind) {
  // Set ahead of the check, so the caller has a defined kind even when a null entity is refused.
  kind = KxConstraintEntityKind::kPlaneOrOther;
  KX_REQUIRE(!entity.IsNull(), E_INVALIDARG);
  if (const MIxFBxObject* picked = entity.Object()->MIxObj()) {
    // Any edge counts as a line, without a look at the shape of its curve.
    switch (picked->Entity().Kind()) {
      case MIxKind::kEdge:
        kind = KxConstraintEntityKind::kLine;
        break;
      case MIxKind::kVertex:
        kind = KxConstraintEntityKind::kPoint;
        break;
      default:
        break;
    }
    return S_OK;
  }
  // An entity without a picked model object is judged by the type of its stored node instead; one
  // that is neither curve nor point keeps the default.
  const RSeIDed* node = entity.StoredObject();
  if (KxIsA<RDxCurve3>(node))
    kind = KxConstraintEntityKind::kLine;
  else if (KxIsA<RDxPoint3>(node))
    kind = KxConstraintEntityKind::kPoint;
  return S_OK;
}

HRESULT KxSetConstraintValue(RDxAssyConstraint& constraint, const std::wstring& text) {
  KX_REQUIRE(!constraint.IsDeleted(), E_FAIL);
  RDxReal* value = constraint.GetValue();
  // A constraint defined without a value, as a symmetry is, has no expression to set and fails
  // here.
  KX_REQUIRE(value, E_FAIL);
  // Its own name is an expression as any other: the value would refer to itself.
  return constraint.Transact(L"Constraint Value", [&]() -> HRESULT {
    // The move comes only after the expression is accepted; a refused text returns first, and no
    // component is moved.
    KX_TRY(value->SetExpression(text));
    KxMoveToSatisfy(constraint);
    return S_OK;
  });
}
