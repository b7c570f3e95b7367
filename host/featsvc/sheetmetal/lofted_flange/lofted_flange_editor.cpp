/*
 * Builds a lofted flange out of a sheet feature and a bend feature held by one flange feature, and
 * edits these parts. Creation and ModifyLoftedFlange both run Check first and then Apply, which
 * writes the full set of values inside the caller's transaction. The single setters look up the
 * sheet or the bend, test their argument and write one thing. SheetOf serves them as the test for
 * a deleted flange, and kValuedTypes ties a type code to the slot and unit of its value.
 */
#include "lofted_flange_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/features/sheetmetal/bend.h"
#include "featsvc/model_paths.h"
#include "featsvc/sheetmetal/face_operations.h"
#include "paramcore/parameters/real.h"

namespace {

constexpr wchar_t kEditLoftedFlangeName[] = L"Edit Lofted Flange";

// The kinds with a value: the model's kind, and the slot and unit of the value.
struct ValuedType {
  LONG code;
  MBxLoftedFlangeType type;
  RDxStateSlot<RDxReal> slot;
  RDxUnitKind unit;
};

// Two kinds share the length slot, so a change between them can go on with the length already
// stored. The kind without a value has no row.
constexpr ValuedType kValuedTypes[] = {
    {kLoftedFlangeWithLength, MBxLoftedFlangeType::kOne, MBxLoftedFlange::kLengthValue,
     RDxUnitKind::kLength},
    {kLoftedFlangeWithAngle, MBxLoftedFlangeType::kTwo, MBxLoftedFlange::kAngleValue,
     RDxUnitKind::kAngle},
    {kLoftedFlangeWithOtherLength, MBxLoftedFlangeType::kZero, MBxLoftedFlange::kLengthValue,
     RDxUnitKind::kLength},
};

// The pointer leads into the constant table and stays valid. Null stands both for the kind without
// a value and for an unknown code; IsType tells the two apart.
const ValuedType* FindValuedType(LONG code) {
  for (const ValuedType& row : kValuedTypes) {
    if (row.code == code) {
      return &row;
    }
  }
  return nullptr;
}

bool IsType(LONG code) {
  return code == kLoftedFlangeWithoutValue || FindValuedType(code);
}

// Text counts as given whatever it says, a bare number only above zero: empty text with 2.5 is
// given, empty text with 0 is not.
bool IsGiven(const KxFeatureValue& value) {
  return !value.text.empty() || value.number > 0.0;
}

bool IsLoftedFlangeOperation(LONG operation) {
  return operation == kJoinOperation || operation == kNewBodyOperation;
}

// Null for a deleted flange as well as for one whose sheet is of another class, so callers make a
// single test.
MBxLoftedFlange* SheetOf(const MBxLoftedFlangeFeature& flange) {
  return flange.IsDeleted() ? nullptr
                            : KxMetaCast<MBxLoftedFlange>(flange.GetLoftedFlangeFeature());
}

// Callers test this result together with that of SheetOf, which covers a deleted flange.
MBxBend* BendOf(const MBxLoftedFlangeFeature& flange) {
  return KxMetaCast<MBxBend>(flange.GetBend());
}

// Within the caller's transaction: the kind, with its value. A kind with a value keeps the one
// that it has when none is given, and has one then.
HRESULT SetType(MBxLoftedFlange& sheet, LONG code, const KxFeatureValue& value) {
  const ValuedType* valued = FindValuedType(code);
  // The flag is true for the kind without a value, and kType and the stored values then stay as
  // they are. An unknown code would also end up here, so the code has to pass IsType beforehand.
  sheet.SetValue(MBxLoftedFlange::kTypeFlag, !valued);
  if (!valued) {
    return S_OK;
  }
  sheet.SetValue(MBxLoftedFlange::kType, valued->type);
  if (IsGiven(value)) {
    return sheet.SetParameter(valued->slot, value.Input(), valued->unit);
  }
  // Changing from one length kind to the other without a new value succeeds with the stored
  // length; changing to the angle kind fails when no angle was ever stored.
  return sheet.GetState(valued->slot) ? S_OK : E_INVALIDARG;
}

HRESULT SetProfile(MBxLoftedFlange& sheet, const RDxLoop3& chain, bool first) {
  RDxPath* path = nullptr;
  // The path is made in the sheet's own fragment and put in its slot only on success, so a chain
  // that is refused leaves the former profile in place.
  KX_TRY(KxMakeModelPath(*sheet.GetFragment(), chain, path));
  sheet.SetState(first ? MBxLoftedFlange::kProfileOne : MBxLoftedFlange::kProfileTwo, path);
  return S_OK;
}

// The checks that the values pass before the model is touched, each naming the definition's
// property that holds what it refuses.
HRESULT Check(const KxLoftedFlangeValues& values) {
  using enum KxArgumentFault;
  // The first failing test decides the report: with both profiles missing, ProfileOne is named.
  KX_REQUIRE(values.profileOne, KxRefuseArgument(E_INVALIDARG, L"ProfileOne", kNotGiven));
  KX_REQUIRE(values.profileTwo, KxRefuseArgument(E_INVALIDARG, L"ProfileTwo", kNotGiven));
  KX_REQUIRE(KxOffsetDirectionOfCode(values.offsetDirection),
             KxRefuseArgument(E_INVALIDARG, L"OffsetDirection", kUnknownCode));
  KX_REQUIRE(IsType(values.type), KxRefuseArgument(E_INVALIDARG, L"type", kUnknownCode));
  // A null style is accepted only when the values say that no unfold method is set; otherwise it
  // is reported as gone.
  KX_REQUIRE(values.unfoldMethodNotSet || values.unfoldStyle,
             KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", kGone));
  return S_OK;
}

}  // namespace

// Dereferences the sheet, the bend, both profiles and the offset direction without testing them.
// Callers must have run Check and must know that both features are there; creation attaches them
// just before the call.
HRESULT KxLoftedFlangeEditor::Apply(MBxLoftedFlangeFeature& flange,
                                    const KxLoftedFlangeValues& values) {
  MBxLoftedFlange& sheet = *SheetOf(flange);
  MBxBend& bend = *BendOf(flange);
  KX_TRY(SetProfile(sheet, *values.profileOne, true));
  KX_TRY(SetProfile(sheet, *values.profileTwo, false));
  sheet.SetValue(MBxLoftedFlange::kOffsetDirection,
                 *KxOffsetDirectionOfCode(values.offsetDirection));
  sheet.SetValue(MBxLoftedFlange::kTypeOption, values.typeOption);
  KX_TRY(SetType(sheet, values.type, values.typeValue));
  KX_TRY(KxNameTheProperty(
      bend.SetParameter(MBxBend::kBendRadius, values.bendRadius.Input(), RDxUnitKind::kLength),
      L"BendRadius"));
  // The flag outranks the style: with unfoldMethodNotSet true, a given style is ignored and a null
  // one is written.
  bend.SetUnfoldStyleState(
      MBxUnfoldStyleState(values.unfoldMethodNotSet ? nullptr : values.unfoldStyle));
  // The style goes to a body that this sheet starts. Without such a body values.style is not used.
  if (RDxBody* body = sheet.GetStartedBody()) {
    KX_TRY(styles_.SetBodyStyle({body}, values.style));
  }
  // The sheet and the bend are judged separately, after all writes; a refusal by either becomes
  // the result of the caller's transaction.
  KX_TRY(sheet.RefuseWhatMakesNothing());
  return bend.RefuseWhatMakesNothing();
}

HRESULT KxLoftedFlangeEditor::CreateLoftedFlange(const KxLoftedFlangeValues& values,
                                                 MBxLoftedFlangeFeature*& flange) {
  flange = nullptr;
  KX_TRY(Check(values));
  // Tested here and not in Check, because modifying a flange leaves its operation and bodies
  // alone.
  KX_REQUIRE(IsLoftedFlangeOperation(values.operation),
             KxRefuseArgument(E_INVALIDARG, L"Operation", KxArgumentFault::kOutOfRange,
                              L"a lofted flange joins or starts a body"));
  const RDxTraversals steps = values.profileOne->GetTraversals();
  // The sketch under the first step of profile one decides the fragment in which everything is
  // made, so an empty profile or a first step without a sketch is refused.
  KX_REQUIRE(!steps.empty() && steps.front()->GetSketch(), E_INVALIDARG);
  RDxFragment& fragment = *steps.front()->GetSketch()->GetFragment();
  KX_TRY(KxRequireUnfoldMethodOf(fragment, values.unfoldStyle));
  // The fragment must carry the sheet-metal settings. Their absence is a state of the part and not
  // a bad argument, hence E_FAIL.
  KX_REQUIRE(MBxUserSettingsAttribute::Of(fragment), E_FAIL);
  MBxLoftedFlangeFeature* made = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Lofted Flange", [&]() -> HRESULT {
    auto* sheet = fragment.Create<MBxLoftedFlange>();
    KX_TRY(sheet->SetOperation(values.operation, values.bodies));
    auto* bend = fragment.Create<MBxBend>();
    made = fragment.Create<MBxLoftedFlangeFeature>();
    made->SetName(fragment.NextName(L"Lofted Flange"));
    made->ShowInBrowser();
    // Apply finds the sheet and the bend through the flange, so both have to be attached before it
    // runs.
    made->SetLoftedFlangeFeature(*sheet);
    made->SetBend(*bend);
    return Apply(*made, values);
  }));
  flange = made;
  return S_OK;
}

HRESULT KxLoftedFlangeEditor::SetLoftedFlangeUnfoldStyle(MBxLoftedFlangeFeature& flange,
                                                         MBxSheetMetalUnfoldStyle* style) {
  MBxBend* bend = BendOf(flange);
  KX_REQUIRE(SheetOf(flange) && bend, E_INVALIDARG);
  KX_TRY(KxRequireUnfoldMethodOf(flange, style));
  return flange.Transact(kEditLoftedFlangeName,
                         [&] { bend->SetUnfoldStyleState(MBxUnfoldStyleState(style)); });
}

HRESULT KxLoftedFlangeEditor::SetLoftedFlangeProfile(MBxLoftedFlangeFeature& flange,
                                                     const RDxLoop3& path, bool first) {
  MBxLoftedFlange* sheet = SheetOf(flange);
  KX_REQUIRE(sheet, E_INVALIDARG);
  return flange.Transact(kEditLoftedFlangeName, [&] {
    KX_TRY(SetProfile(*sheet, path, first));
    // Only the sheet is judged, since a new profile does not touch the bend.
    return sheet->RefuseWhatMakesNothing();
  });
}

HRESULT KxLoftedFlangeEditor::SetLoftedFlangeTypeOption(MBxLoftedFlangeFeature& flange,
                                                        bool option) {
  MBxLoftedFlange* sheet = SheetOf(flange);
  KX_REQUIRE(sheet, E_INVALIDARG);
  return flange.Transact(kEditLoftedFlangeName,
                         [&] { sheet->SetValue(MBxLoftedFlange::kTypeOption, option); });
}

HRESULT KxLoftedFlangeEditor::SetLoftedFlangeOffsetDirection(MBxLoftedFlangeFeature& flange,
                                                             LONG direction) {
  MBxLoftedFlange* sheet = SheetOf(flange);
  const std::optional<MBxOffsetDirectionType> side = KxOffsetDirectionOfCode(direction);
  // The sheet and the direction are both settled before the transaction, so the edit itself has
  // nothing left to refuse.
  KX_REQUIRE(sheet && side, E_INVALIDARG);
  return flange.Transact(kEditLoftedFlangeName,
                         [&] { sheet->SetValue(MBxLoftedFlange::kOffsetDirection, *side); });
}

HRESULT KxLoftedFlangeEditor::SetLoftedFlangeType(MBxLoftedFlangeFeature& flange, LONG type,
                                                  const KxFeatureValue& value) {
  MBxLoftedFlange* sheet = SheetOf(flange);
  // SetType would store an unknown code as the kind without a value, so the code is tested here.
  KX_REQUIRE(sheet && IsType(type), E_INVALIDARG);
  return flange.Transact(kEditLoftedFlangeName, [&] { return SetType(*sheet, type, value); });
}

HRESULT KxLoftedFlangeEditor::ModifyLoftedFlange(MBxLoftedFlangeFeature& flange,
                                                 const KxLoftedFlangeValues& values) {
  // Apply depends on these tests, so they have to stay ahead of it.
  KX_REQUIRE(SheetOf(flange) && BendOf(flange), E_INVALIDARG);
  KX_TRY(Check(values));
  KX_TRY(KxRequireUnfoldMethodOf(flange, values.unfoldStyle));
  return flange.Transact(kEditLoftedFlangeName, [&] { return Apply(flange, values); });
}
