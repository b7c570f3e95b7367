/*
 * Creates bend features in a part's fragment and edits them in place. For a full record, Check
 * refuses bad arguments and picks the two states that the definition type sets, all before a
 * transaction opens. Fill then writes the line, the two values, the options and the direction, and
 * SetAffectedBodies ends the transaction. The setters for a single input bypass Check and Fill:
 * they test their own input and write just that state.
 */
#include "bend_part_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/features/paths.h"
#include "dsgmodel/part.h"
#include "dsgmodel/profile/loop.h"
#include "dsgmodel/sketch/line2.h"
#include "dsgmodel/sketch/sketch.h"

namespace {

constexpr wchar_t kEditBendName[] = L"Edit Bend Part";

// Which states a definition type sets, first value first, and the kind of each.
struct BendValues {
  RDxStateSlot<RDxReal> first;
  RDxUnitKind firstKind;
  RDxStateSlot<RDxReal> second;
  RDxUnitKind secondKind;
};

// For an unlisted type this returns false and leaves the values untouched. With
// kBendPartDefinitionType2 the record's first value becomes a radius in length units and its
// second an angle; with kBendPartDefinitionType3 the second is an arc length instead.
bool ValuesOf(LONG type, BendValues& values) {
  switch (type) {
    case kBendPartDefinitionType1:
      values = {RDxBend::kArcLength, RDxUnitKind::kLength, RDxBend::kAngle, RDxUnitKind::kAngle};
      return true;
    case kBendPartDefinitionType2:
      values = {RDxBend::kRadius, RDxUnitKind::kLength, RDxBend::kAngle, RDxUnitKind::kAngle};
      return true;
    case kBendPartDefinitionType3:
      values = {RDxBend::kRadius, RDxUnitKind::kLength, RDxBend::kArcLength, RDxUnitKind::kLength};
      return true;
  }
  return false;
}

bool IsDirection(LONG direction) {
  return direction == kDefaultExtentDirection || direction == kReversedExtentDirection ||
         direction == kSymmetricExtentDirection;
}

bool IsBend(const RDxFeature& bend) {
  // A bend is a plain RDxFeature created from a template, so its template GUID identifies it, not
  // its class.
  return !bend.IsDeleted() && bend.GetTemplateGUID() == RDxBend::g_guid;
}

// A line of a sketch that stands in the fragment.
bool IsLineOf(const RDxFragment& fragment, const RDxSketchOccGeom& line) {
  const RDxGeometry2* geometry = line.GetGeometry();
  const RDxPlanarSketch* sketch = line.GetPlanarSketch();
  return geometry && KxIsA<RDxLine2>(geometry) && !geometry->IsDeleted() && sketch &&
         sketch->GetFragment() == &fragment;
}

// A body of the fragment's part, or none.
bool IsBodyOf(const RDxFragment& fragment, const RDxBody* body) {
  // A null body passes because it leaves the choice open: creation then picks a solid, and an edit
  // keeps the bend's present bodies.
  return !body || (!body->IsDeleted() && body->GetFragment() == &fragment);
}

// Within a transaction.
void SetLine(RDxFeature& bend, const RDxSketchOccGeom& line) {
  // The state takes a wire set, so the single line is wrapped in turn as a loop of one curve, a
  // path on the line's sketch, a wire and a set of one wire.
  RDxFragment& fragment = *bend.GetFragment();
  RDxLoop* loop = RDxLoop::Create(fragment, {RDxDirectedCurve{line, true}}, false);
  auto* path = fragment.CreateHelper<RDxPath>(*line.GetPlanarSketch(), RDxLoops{loop});
  RDxNode* wire = fragment.CreateHelper<RDxPathWire>(path);
  bend.SetState(RDxBend::kBendLine, fragment.CreateHelper<RDxWireSet>(std::span(&wire, 1)));
}

void SetDirection(RDxFeature& bend, LONG direction) {
  // Two flags encode three directions: reversed gives true and false, symmetric gives false and
  // true, default gives false twice. Writing both each time keeps an earlier direction from
  // lingering.
  bend.SetValue(RDxBend::kDirectionA, direction == kReversedExtentDirection);
  bend.SetValue(RDxBend::kDirectionB, direction == kSymmetricExtentDirection);
}

HRESULT Check(const RDxFragment& fragment, const KxBendPartRecord& record, BendValues& values) {
  KX_REQUIRE(ValuesOf(record.definitionType, values),
             KxRefuseArgument(E_INVALIDARG, L"definitionType", KxArgumentFault::kUnknownCode));
  KX_REQUIRE(IsDirection(record.direction),
             KxRefuseArgument(E_INVALIDARG, L"bendDirection", KxArgumentFault::kUnknownCode));
  KX_REQUIRE(IsLineOf(fragment, record.line),
             KxRefuseArgument(E_INVALIDARG, L"bendLine", KxArgumentFault::kWrongKind,
                              L"a sketch line of the part"));
  KX_REQUIRE(
      IsBodyOf(fragment, record.body),
      KxRefuseArgument(E_INVALIDARG, L"body", KxArgumentFault::kWrongKind, L"a body of the part"));
  return S_OK;
}

// Within a transaction.
HRESULT Fill(RDxFeature& bend, const KxBendPartRecord& record, const BendValues& values) {
  SetLine(bend, record.line);
  // A definition type sets just two of these three slots. Without the clearing, a change from
  // kBendPartDefinitionType1 to kBendPartDefinitionType2 would leave the old arc length beside the
  // new radius and angle.
  for (const RDxStateSlot<RDxReal> slot :
       {RDxBend::kRadius, RDxBend::kAngle, RDxBend::kArcLength}) {
    bend.ClearState(slot);
  }
  KX_TRY(bend.SetParameter(values.first, record.first.Input(), values.firstKind));
  KX_TRY(bend.SetParameter(values.second, record.second.Input(), values.secondKind));
  // The state holds the negated option, so a true in the record is stored as false.
  bend.SetValue(RDxBend::kFirstOptionOff, !record.firstOption);
  bend.SetValue(RDxBend::kSecondOption, record.secondOption);
  SetDirection(bend, record.direction);
  return S_OK;
}

// The body that the record names, else the last solid of the part.
RDxBodies BodiesOf(const RDxFragment& fragment, const KxBendPartRecord& record) {
  if (record.body) {
    return {record.body};
  }
  const auto* part = KxMetaCast<RDxPart>(fragment.GetContainer());
  const RDxBodies solids = part ? part->GetSolidBodies() : RDxBodies();
  return solids.empty() ? RDxBodies() : RDxBodies{solids.back()};
}

}  // namespace

HRESULT KxBendPartEditor::CreateBendPartFeature(const KxBendPartRecord& record, RDxFeature*& bend) {
  bend = nullptr;
  // No part is passed in, so the line's sketch determines the fragment that receives the bend.
  RDxPlanarSketch* sketch = record.line.GetPlanarSketch();
  RDxFragment* fragment = sketch ? sketch->GetFragment() : nullptr;
  KX_REQUIRE(fragment && KxIsA<RDxPart>(fragment->GetContainer()),
             KxRefuseArgument(E_INVALIDARG, L"bendLine", KxArgumentFault::kWrongKind,
                              L"a sketch line of a part"));
  BendValues values;
  KX_TRY(Check(*fragment, record, values));
  const RDxBodies bodies = BodiesOf(*fragment, record);
  KX_REQUIRE(!bodies.empty(), E_FAIL);
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Bend Part", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxBend::kTemplate);
    KX_TRY(Fill(*made, record, values));
    return made->SetAffectedBodies(bodies);
  }));
  // Set only once the transaction has succeeded, so on failure the caller sees null and not an
  // unfinished feature.
  bend = made;
  return S_OK;
}

HRESULT KxBendPartEditor::SetBendPartInputs(RDxFeature& bend, const KxBendPartRecord& record) {
  KX_REQUIRE(IsBend(bend), E_INVALIDARG);
  RDxFragment& fragment = *bend.GetFragment();
  BendValues values;
  KX_TRY(Check(fragment, record, values));
  // Without a body in the record the bend keeps those it already affects, whereas creation falls
  // back to the part's last solid.
  const RDxBodies bodies = record.body ? RDxBodies{record.body} : bend.GetAffectedBodies();
  return bend.Transact(kEditBendName, [&]() -> HRESULT {
    KX_TRY(Fill(bend, record, values));
    return bend.SetAffectedBodies(bodies);
  });
}

HRESULT KxBendPartEditor::SetBendPartLine(RDxFeature& bend, const RDxSketchOccGeom& line) {
  KX_REQUIRE(IsBend(bend) && IsLineOf(*bend.GetFragment(), line), E_INVALIDARG);
  return bend.Transact(kEditBendName, [&] { SetLine(bend, line); });
}

HRESULT KxBendPartEditor::SetBendPartFirstOption(RDxFeature& bend, bool option) {
  KX_REQUIRE(IsBend(bend), E_INVALIDARG);
  return bend.Transact(kEditBendName, [&] { bend.SetValue(RDxBend::kFirstOptionOff, !option); });
}

HRESULT KxBendPartEditor::SetBendPartSecondOption(RDxFeature& bend, bool option) {
  KX_REQUIRE(IsBend(bend), E_INVALIDARG);
  return bend.Transact(kEditBendName, [&] { bend.SetValue(RDxBend::kSecondOption, option); });
}

HRESULT KxBendPartEditor::SetBendPartDirection(RDxFeature& bend, LONG direction) {
  KX_REQUIRE(IsBend(bend) && IsDirection(direction), E_INVALIDARG);
  return bend.Transact(kEditBendName, [&] { SetDirection(bend, direction); });
}
