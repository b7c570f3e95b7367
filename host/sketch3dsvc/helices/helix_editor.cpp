/*
 * Creates helical curves in a 3D sketch and edits their definition. A full input is checked by
 * CheckInput before a transaction opens; TakeInput then writes direction, kind, variable flag,
 * rows and both ends to the helix constraint inside that transaction. Creation also builds the
 * axis, the start point and the spline that hangs on the constraint. Two narrower edits change
 * just the direction or the kind and leave rows and ends alone.
 */
#include "helix_editor.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "apikit/early_return.h"
#include "dsgmodel/sketch3d/helix3.h"
#include "paramcore/parameters/param_util.h"

namespace {

constexpr wchar_t kEditName[] = L"Edit Helical Curve";
constexpr LONG kNoTransition = 0x1C501;
constexpr LONG kTransition = 0x1C502;

// The client's helix types, and what the model keeps for each.
std::optional<RDxHelixKind> KindOf(LONG type) {
  switch (type) {
    case 0x1C401:
      return RDxHelixKind::kHeightDerived;
    case 0x1C402:
      return RDxHelixKind::kRevolutionsDerived;
    case 0x1C403:
      return RDxHelixKind::kPitchDerived;
    case 0x1C404:
      return RDxHelixKind::kSpiral;
    default:
      // An unknown number yields no kind, which CheckInput and SetHelixType turn into E_INVALIDARG
      // before the model is touched.
      return std::nullopt;
  }
}

bool IsTransitionType(LONG type) {
  return type == kNoTransition || type == kTransition;
}

// Indexed by a value's position in its row, so the value at index 2 is unitless and the one at
// index 4 is an angle. The order must match that of RDxHelixDefinition::Values, and a row must not
// hold more than these five values.
constexpr RDxUnitKind kRowUnits[] = {RDxUnitKind::kLength, RDxUnitKind::kLength,
                                     RDxUnitKind::kUnitless, RDxUnitKind::kLength,
                                     RDxUnitKind::kAngle};

// What the value stands for: a text that names one of the helix's own parameters is that
// parameter's value now, so that a copy handed back never makes the helix refer to itself.
RDxParameterInput InputOf(const KxHelixValue& value, const std::vector<RDxReal*>& own) {
  // An empty text means that the number counts. Otherwise the text wins and the number is ignored.
  if (value.text.empty()) {
    return value.number;
  }
  for (const RDxReal* parameter : own) {
    // The whole text must equal the name. If the helix owns "d5" with the value 3, the text "d5"
    // gives 3, while "d5 * 2" matches nothing and goes on as text.
    if (parameter->GetName() == value.text) {
      return parameter->GetValue();
    }
  }
  return value.text;
}

HRESULT CheckInput(const KxHelixInput& input) {
  const std::optional<RDxHelixKind> kind = KindOf(input.type);
  KX_REQUIRE(kind, E_INVALIDARG);
  // Reads the kind, so it must follow the check above. A spiral is accepted only with a constant
  // shape.
  KX_REQUIRE(input.constantShape || *kind != RDxHelixKind::kSpiral, E_INVALIDARG);
  // Zero rows pass here because an edit may leave the rows as they are; CreateHelix refuses them
  // itself.
  KX_REQUIRE(!input.constantShape || input.rows.size() <= 1, E_INVALIDARG);
  KX_REQUIRE(IsTransitionType(input.start.type) && IsTransitionType(input.end.type), E_INVALIDARG);
  // Either no angles or exactly two, since TakeEnd reads entries 0 and 1 as soon as the list isn't
  // empty.
  KX_REQUIRE(input.start.angles.empty() || input.start.angles.size() == 2, E_INVALIDARG);
  KX_REQUIRE(input.end.angles.empty() || input.end.angles.size() == 2, E_INVALIDARG);
  return S_OK;
}

// Within a transaction: a new station of the values.
HRESULT MakeRow(RDxFragment& fragment, const KxHelixRow& row, const std::vector<RDxReal*>& own,
                RDxHelixDefinition*& made) {
  RDxHelixDefinition::Values values{};
  for (std::size_t index = 0; index < row.size(); ++index) {
    KX_TRY(RDxParamUtil::MakeModelParameter(fragment, InputOf(row[index], own), kRowUnits[index],
                                            values[index]));
  }
  made = fragment.CreateHelper<RDxHelixDefinition>(values);
  return S_OK;
}

// Within a transaction: the rows of the helix take the values. Rows of the same number keep
// their parameters; another number of rows replaces them all.
HRESULT TakeRows(RDxHelixConstraint3& helix, const std::vector<KxHelixRow>& rows,
                 const std::vector<RDxReal*>& own) {
  // No rows means no change to the present ones, not their removal.
  if (rows.empty()) {
    return S_OK;
  }
  const std::vector<RDxHelixDefinition*> former = helix.GetRows();
  if (former.size() == rows.size()) {
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const RDxHelixDefinition::Values values = former[row]->GetValues();
      for (std::size_t index = 0; index < values.size(); ++index) {
        KX_REQUIRE(values[index], E_FAIL);
        KX_TRY(RDxParamUtil::SetParameter(*values[index], InputOf(rows[row][index], own)));
      }
    }
    // The loop above writes to the parameters and calls no setter on the helix, so the helix
    // itself is touched here.
    helix.Touch();
    return S_OK;
  }
  // With two rows before and three now, three new ones are made and none is reused. The helix gets
  // them only once all are made, so a failure midway leaves its row list as it was.
  std::vector<RDxHelixDefinition*> latter;
  for (const KxHelixRow& row : rows) {
    RDxHelixDefinition* made = nullptr;
    KX_TRY(MakeRow(*helix.GetFragment(), row, own, made));
    latter.push_back(made);
  }
  helix.SetRows(latter);
  return S_OK;
}

// Within a transaction: one end takes its transition.
HRESULT TakeEnd(RDxHelixConstraint3& helix, bool atStart, const KxHelixEnd& end,
                const std::vector<RDxReal*>& own) {
  RDxReal* angle = atStart ? helix.GetStartTransitionAngle() : helix.GetEndTransitionAngle();
  RDxReal* flat = atStart ? helix.GetStartFlatAngle() : helix.GetEndFlatAngle();
  if (end.type == kNoTransition) {
    // Clears the transition only if there is something to clear, so an end without one is not
    // written to.
    if (angle || flat) {
      helix.SetTransition(atStart, nullptr, nullptr);
    }
    return S_OK;
  }
  RDxFragment& fragment = *helix.GetFragment();
  // A new transition without given angles gets a quarter turn, pi/2 radians, for both. The empty
  // text makes InputOf take the number.
  const KxHelixValue quarter{L"", std::numbers::pi / 2};
  const KxHelixValue& angleValue = end.angles.empty() ? quarter : end.angles[0];
  const KxHelixValue& flatValue = end.angles.empty() ? quarter : end.angles[1];
  if (angle && flat) {
    // An end that already has its transition keeps its present angles when none are given; the
    // quarter turn is not applied to it.
    if (!end.angles.empty()) {
      KX_TRY(RDxParamUtil::SetParameter(*angle, InputOf(angleValue, own)));
      KX_TRY(RDxParamUtil::SetParameter(*flat, InputOf(flatValue, own)));
    }
    return S_OK;
  }
  // Reached when either parameter is missing. Both are then made anew, and the pair is handed to
  // the helix together.
  KX_TRY(RDxParamUtil::MakeModelParameter(fragment, InputOf(angleValue, own), RDxUnitKind::kAngle,
                                          angle));
  KX_TRY(RDxParamUtil::MakeModelParameter(fragment, InputOf(flatValue, own), RDxUnitKind::kAngle,
                                          flat));
  helix.SetTransition(atStart, angle, flat);
  return S_OK;
}

// Within a transaction: the helix takes the whole definition.
HRESULT TakeInput(RDxHelixConstraint3& helix, const KxHelixInput& input) {
  // Gathered before any change, so texts naming parameters of the former rows can still be
  // resolved while new rows are built.
  const std::vector<RDxReal*> own = helix.GetOwnParameters();
  helix.SetDirection(input.clockwise ? 1 : 0);
  // Dereferenced without a test, so the input must have passed CheckInput.
  helix.SetKind(*KindOf(input.type));
  helix.SetVariableFlag(input.constantShape ? 0 : 1);
  KX_TRY(TakeRows(helix, input.rows, own));
  // Only a helix of constant shape has ends of its own.
  const KxHelixEnd none;
  // For a variable shape the caller's ends are ignored and a default KxHelixEnd is used for both,
  // although CheckInput has still checked their types and angle counts.
  KX_TRY(TakeEnd(helix, true, input.constantShape ? input.start : none, own));
  return TakeEnd(helix, false, input.constantShape ? input.end : none, own);
}

}  // namespace

HRESULT KxSketch3dHelixEditor::CreateHelix(RDxSketch3d& sketch, const ZmGePoint3d& axisStart,
                                           const ZmGePoint3d& axisEnd, const ZmGePoint3d& start,
                                           const KxHelixInput& input, RDxHelixConstraint3*& helix) {
  // Stays null on every failure; the new helix is handed out only after the transaction has
  // succeeded.
  helix = nullptr;
  KX_TRY(CheckInput(input));
  // A new helix has no former rows to fall back on, so at least one is needed here.
  KX_REQUIRE(!input.rows.empty(), E_INVALIDARG);
  // Two coinciding points would give the axis no direction.
  KX_REQUIRE(!axisStart.isEqualTo(axisEnd), E_INVALIDARG);
  RDxHelixConstraint3* made = nullptr;
  KX_TRY(sketch.Transact(L"Create Helical Curve", [&] {
    RDxFragment& fragment = *sketch.GetFragment();
    // The order follows the dependencies: points, the axis line through them, then the constraint
    // that takes the axis and the start point.
    auto* from = fragment.CreateHelper<RDxPoint3>(axisStart);
    auto* to = fragment.CreateHelper<RDxPoint3>(axisEnd);
    auto* axis = fragment.CreateHelper<RDxSketchLine3>(from, to);
    auto* begin = fragment.CreateHelper<RDxPoint3>(start);
    made = fragment.Create<RDxHelixConstraint3>(sketch, *axis, *begin);
    made->SetName(fragment.NextName(L"Helical Curve"));
    KX_TRY(TakeInput(*made, input));
    // Made last, from a constraint that already holds its full definition. If TakeInput fails, the
    // lambda returns before this point.
    auto* spline = fragment.Create<RDxHelixSpline3>(*made);
    spline->SetSketch3d(&sketch);
    return S_OK;
  }));
  helix = made;
  return S_OK;
}

HRESULT KxSketch3dHelixEditor::EditHelix(RDxSketch3d& sketch, RDxHelixConstraint3& helix,
                                         const KxHelixInput& input) {
  // The helix must belong to the sketch passed in; a helix of another sketch is refused before
  // anything changes.
  KX_REQUIRE(helix.GetOwnSketch3d() == &sketch, E_INVALIDARG);
  KX_TRY(CheckInput(input));
  return helix.Transact(kEditName, [&] { return TakeInput(helix, input); });
}

HRESULT KxSketch3dHelixEditor::SetHelixClockwise(RDxSketch3d& sketch, RDxHelixConstraint3& helix,
                                                 bool clockwise) {
  KX_REQUIRE(helix.GetOwnSketch3d() == &sketch, E_INVALIDARG);
  return helix.Transact(kEditName, [&] { helix.SetDirection(clockwise ? 1 : 0); });
}

HRESULT KxSketch3dHelixEditor::SetHelixType(RDxSketch3d& sketch, RDxHelixConstraint3& helix,
                                            LONG type) {
  KX_REQUIRE(helix.GetOwnSketch3d() == &sketch, E_INVALIDARG);
  const std::optional<RDxHelixKind> kind = KindOf(type);
  KX_REQUIRE(kind, E_INVALIDARG);
  // The same rule as in CheckInput, but tested against the flag stored in the helix, as no full
  // input is at hand. A helix with a variable shape can't become a spiral here.
  KX_REQUIRE(helix.GetVariableFlag() == 0 || *kind != RDxHelixKind::kSpiral, E_INVALIDARG);
  return helix.Transact(kEditName, [&] { helix.SetKind(*kind); });
}
