/*
 * Makes face features of a sheet-metal part and edits them. A face is made of a plate, which holds
 * the profile, side, thickness and operation, and of a bend where edges are given for one. Changes
 * to the plate go through EditPlate, which applies them in a transaction on the plate and then
 * brings the thickness into line with its body. SetBend works in a transaction on the face
 * instead.
 */
#include "face_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "paramcore/fragment.h"
#include "sheetmodel/styles.h"

namespace {

constexpr wchar_t kEditFaceName[] = L"Edit Face";

struct SideCode {
  LONG code;
  MBxOffsetDirectionType side;
};

// Read both ways, from code to side and back. Each code and each side stands in one row only, so a
// value survives the round trip.
constexpr SideCode kSideCodes[] = {
    {kDefaultExtentDirection, MBxOffsetDirectionType::kNormalSide},
    {kReversedExtentDirection, MBxOffsetDirectionType::kOtherSide},
    {kSymmetricExtentDirection, MBxOffsetDirectionType::kCentred},
};

// A face joins sheet to a body, or starts one.
bool IsFaceOperation(LONG operation) {
  return operation == kJoinOperation || operation == kNewBodyOperation;
}

// Null when the feature has no plate of this kind, so callers test the result.
MBxPlate* PlateOf(const MBxFaceFeature& face) {
  return KxMetaCast<MBxPlate>(face.GetPlate());
}

// The sheet of a plate is as thick as the style of the body that it makes or joins says.
void TakeSheetOfBody(MBxPlate& plate) {
  // Depends on the output body, so it has to run after the operation or the bodies have been set.
  const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(*plate.GetFragment());
  RDxReal* thickness = settings ? settings->GetSheetThickness(plate.GetOutputBody()) : nullptr;
  // Without settings or a thickness the plate keeps what it has, and one that already uses this
  // parameter is not written again.
  if (thickness && plate.GetState(MBxPlate::kThickness) != thickness) {
    plate.SetState(MBxPlate::kThickness, thickness);
  }
}

HRESULT EditPlate(MBxFaceFeature& face, const auto& edit) {
  MBxPlate* plate = PlateOf(face);
  KX_REQUIRE(plate, E_FAIL);
  return plate->Transact(kEditFaceName, [&]() -> HRESULT {
    // The change comes first because it may alter which body the plate makes or joins, and so
    // which thickness applies. A failed change skips the thickness step.
    KX_TRY(edit(*plate));
    TakeSheetOfBody(*plate);
    return S_OK;
  });
}

}  // namespace

std::optional<MBxOffsetDirectionType> KxOffsetDirectionOfCode(LONG code) {
  for (const SideCode& row : kSideCodes) {
    if (row.code == code) {
      return row.side;
    }
  }
  return std::nullopt;
}

HRESULT KxRequireUnfoldMethodOf(const RSeIDed& owner, const MBxSheetMetalUnfoldStyle* style) {
  // No style at all is accepted; a given one has to be in the same database as its owner.
  KX_REQUIRE(!style || style->Database() == owner.Database(),
             KxRefuseArgument(E_INVALIDARG, L"UnfoldMethod", KxArgumentFault::kOtherDocument));
  return S_OK;
}

LONG KxCodeOfOffsetDirection(MBxOffsetDirectionType direction) {
  for (const SideCode& row : kSideCodes) {
    if (row.side == direction) {
      return row.code;
    }
  }
  // Zero stands for a side that has no row in the table.
  return 0;
}

HRESULT KxFaceEditor::CreateFace(const KxFaceValues& values, MBxFaceFeature*& face) {
  face = nullptr;
  KX_REQUIRE(values.profile && !values.profile->IsDeleted(),
             KxFailBecause(E_INVALIDARG, L"the definition's profile is deleted"));
  const std::optional<MBxOffsetDirectionType> side =
      KxOffsetDirectionOfCode(values.offsetDirection);
  KX_REQUIRE(side,
             KxRefuseArgument(E_INVALIDARG, L"OffsetDirection", KxArgumentFault::kUnknownCode));
  KX_REQUIRE(IsFaceOperation(values.operation),
             KxRefuseArgument(E_INVALIDARG, L"Operation", KxArgumentFault::kOutOfRange,
                              L"a face joins or starts a body"));
  RDxFragment& fragment = *values.profile->GetFragment();
  const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(fragment);
  RDxReal* thickness =
      settings ? settings->GetState(MBxUserSettingsAttribute::kThickness) : nullptr;
  // Checked before the transaction, because the plate is given the thickness of the part before it
  // has a body.
  KX_REQUIRE(thickness, KxFailBecause(E_FAIL, L"the part has no sheet thickness"));
  MBxFaceFeature* made = nullptr;
  KX_TRY(fragment.GetContainer()->Transact(L"Face", [&]() -> HRESULT {
    auto* plate = fragment.Create<MBxPlate>();
    plate->SetState(MBxPlate::kProfile, values.profile);
    plate->SetValue(MBxPlate::kOffsetDirection, *side);
    plate->SetState(MBxPlate::kThickness, thickness);
    KX_TRY(plate->SetOperation(values.operation, values.bodies));
    // The operation has now been set, so the thickness of the part gives way to that of the
    // plate's body where the settings have one.
    TakeSheetOfBody(*plate);
    made = fragment.Create<MBxFaceFeature>();
    made->SetName(fragment.NextName(L"Face"));
    made->ShowInBrowser();
    made->SetPlate(*plate);
    // No edges means a face without a bend, which is not an error. Otherwise the bend is made and
    // its records renewed before the face takes it, and a failure in either ends the transaction.
    if (!values.bend.edges.empty()) {
      MBxBend* bend = nullptr;
      KX_TRY(KxMakeBend(fragment, values.bend, bend));
      KX_TRY(KxRenewBendRecords(fragment, *bend));
      made->SetBend(*bend);
    }
    return S_OK;
  }));
  face = made;
  return S_OK;
}

HRESULT KxFaceEditor::SetOffsetDirection(MBxFaceFeature& face, LONG direction) {
  const std::optional<MBxOffsetDirectionType> side = KxOffsetDirectionOfCode(direction);
  KX_REQUIRE(side, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  return EditPlate(face, [&](MBxPlate& plate) {
    plate.SetValue(MBxPlate::kOffsetDirection, *side);
    plate.Touch();
    return S_OK;
  });
}

HRESULT KxFaceEditor::SetOperation(MBxFaceFeature& face, LONG operation) {
  KX_REQUIRE(
      IsFaceOperation(operation),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode, L"a join or a new body"));
  // Unlike CreateFace this passes no bodies, only the operation.
  return EditPlate(face, [&](MBxPlate& plate) { return plate.SetOperation(operation); });
}

HRESULT KxFaceEditor::SetProfile(MBxFaceFeature& face, RDxProfile& profile) {
  KX_REQUIRE(!profile.IsDeleted(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kGone));
  // The plate refers to the profile directly, so both have to be in the same part.
  KX_REQUIRE(profile.GetFragment() == face.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kOtherDocument));
  return EditPlate(face, [&](MBxPlate& plate) {
    plate.SetState(MBxPlate::kProfile, &profile);
    return S_OK;
  });
}

HRESULT KxFaceEditor::SetAffectedBodies(MBxFaceFeature& face, const RDxBodies& bodies) {
  return EditPlate(face, [&](MBxPlate& plate) {
    // Bodies equal to the present ones are not set again, but EditPlate still refreshes the
    // thickness.
    return bodies == plate.GetOutputBodies() ? S_OK : plate.SetAffectedBodies(bodies);
  });
}

HRESULT KxFaceEditor::SetBend(MBxFaceFeature& face, const KxBendValues& bend) {
  KX_REQUIRE(!face.IsDeleted() && PlateOf(face), E_FAIL);
  return face.Transact(L"Edit Face", [&]() -> HRESULT {
    // The former bend goes first in either case, so values without edges simply remove the bend.
    // Deleting and making share one transaction, and a failure in either is returned from it.
    if (RDxFeature* former = face.GetBend()) {
      KX_TRY(former->Delete());
    }
    if (!bend.edges.empty()) {
      MBxBend* made = nullptr;
      KX_TRY(KxMakeBend(*face.GetFragment(), bend, made));
      KX_TRY(KxRenewBendRecords(*face.GetFragment(), *made));
      face.SetBend(*made);
    }
    return S_OK;
  });
}
