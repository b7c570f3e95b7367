/*
 * Creates thicken features from a sheet body or a set of faces, and edits their direction and
 * approximation settings. AddThicken finds the fragment from the input, checks the direction and
 * then makes and fills the feature in one transaction. The setters first check that they were
 * given a live thicken, and then write their own values in a transaction. Both paths set the
 * direction through SetDirection.
 */
#include "thicken_editor.h"

#include <algorithm>
#include <iterator>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/part.h"
#include "featsvc/surfaces/offset_approximation.h"
#include "idl/features/extents.h"
#include "paramcore/parameters/real.h"

namespace {

constexpr wchar_t kEditThickenName[] = L"Edit Thicken";

// The tolerance of a new thicken, in percent, which the host chooses until a client sets one.
constexpr double kDefaultTolerancePercent = 10;

bool IsThicken(const RDxFeature& thicken) {
  return !thicken.IsDeleted() && thicken.GetTemplateGUID() == RDxThicken::g_guid;
}

bool IsDirection(LONG direction) {
  return direction == kDefaultExtentDirection || direction == kReversedExtentDirection ||
         direction == kSymmetricExtentDirection;
}

// An empty `argument` is the one that the member is about.
HRESULT RequireDirection(LONG direction, std::wstring_view argument) {
  return IsDirection(direction)
             ? S_OK
             : KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode);
}

// Each direction code becomes a pair of flags, and both are written each time so that no former
// one remains: symmetric gives true and false, reversed gives false and true, and the default
// gives false twice.
void SetDirection(RDxFeature& thicken, LONG direction) {
  thicken.SetValue(RDxThicken::kBothSides, direction == kSymmetricExtentDirection);
  thicken.SetValue(RDxThicken::kReversed, direction == kReversedExtentDirection);
}

// The fragment of the part that holds what the thicken offsets; null for a foreign mix.
RDxFragment* FragmentOf(const KxThickenInput& input) {
  // A sheet excludes faces, and a solid body is not accepted as a sheet.
  if (input.sheet) {
    return input.faces.empty() && !input.sheet->IsDeleted() && !input.sheet->IsSolid()
               ? input.sheet->GetFragment()
               : nullptr;
  }
  RDxFragment* fragment = nullptr;
  for (const MIxFACE& face : input.faces) {
    RDxBody* body = face ? face.Body() : nullptr;
    // The first face settles the fragment, and each later face must have a body in the same one.
    if (!body || (fragment && body->GetFragment() != fragment)) {
      return nullptr;
    }
    fragment = body->GetFragment();
  }
  // An empty face list leaves the fragment null and so is refused here too.
  return fragment && KxIsA<RDxPart>(fragment->GetContainer()) ? fragment : nullptr;
}

// Within a transaction.
HRESULT Fill(RDxFeature& thicken, const KxThickenInput& input) {
  // Must come first, because the face override below shares the distance parameter that this call
  // stores.
  KX_TRY(thicken.SetParameter(RDxThicken::kDistance, input.distance.Input(), RDxUnitKind::kLength));
  RDxReal* distance = thicken.GetState(RDxThicken::kDistance);
  RDxFragment& fragment = *thicken.GetFragment();
  const bool wholeBody = input.sheet != nullptr;
  thicken.SetValue(RDxThicken::kWholeBody, wholeBody);
  std::vector<RDxThicknessOverride*> overrides;
  if (wholeBody) {
    thicken.SetState(RDxThicken::kBody, input.sheet);
  } else {
    RDxFaceSet* faces = RDxFaceSet::Create(fragment, input.faces);
    // The faces take the feature's own distance parameter, so a later change of the distance
    // reaches them as well. For a whole body the override set is written empty.
    overrides.push_back(fragment.CreateHelper<RDxThicknessOverride>(faces, distance));
  }
  thicken.SetState(RDxThicken::kOverrides,
                   fragment.CreateHelper<RDxThicknessOverrideSet>(overrides));
  SetDirection(thicken, input.direction);
  thicken.SetValue(RDxThicken::kOption1, input.option1);
  thicken.SetValue(RDxThicken::kOption2, input.option2);
  thicken.SetValue(RDxThicken::kOption3, input.option3);
  // Stored from the start although the tolerance choice below is automatic, so that the parameter
  // exists.
  KX_TRY(thicken.SetParameter(RDxThicken::kTolerance, kDefaultTolerancePercent,
                              RDxUnitKind::kUnitless));
  thicken.SetValue(RDxThicken::kApproximation, 0);
  // 0 is the automatic choice, as SetThickenApproximationAutoTolerance writes it.
  thicken.SetValue(RDxThicken::kToleranceChoice, 0);
  return thicken.SetOperation(input.operation);
}

}  // namespace

HRESULT KxThickenEditor::AddThicken(const KxThickenInput& input, RDxFeature*& thicken) {
  thicken = nullptr;
  RDxFragment* fragment = FragmentOf(input);
  KX_REQUIRE(fragment, KxRefuseArgument(E_INVALIDARG, L"input", KxArgumentFault::kWrongKind,
                                        L"a surface, or faces of one body of a part"));
  // Tested before the transaction, since SetDirection would treat an unknown code like the default
  // direction.
  KX_TRY(RequireDirection(input.direction, L"direction"));
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Thicken", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxThicken::kTemplate);
    return Fill(*made, input);
  }));
  // Handed out only after success; on failure the caller is left with null.
  thicken = made;
  return S_OK;
}

HRESULT KxThickenEditor::SetThickenDirection(RDxFeature& thicken, LONG direction) {
  KX_REQUIRE(IsThicken(thicken), E_INVALIDARG);
  KX_TRY(RequireDirection(direction, {}));
  return thicken.Transact(kEditThickenName, [&] { SetDirection(thicken, direction); });
}

HRESULT KxThickenEditor::SetThickenApproximationType(RDxFeature& thicken, LONG type) {
  KX_REQUIRE(IsThicken(thicken), E_INVALIDARG);
  // A type that has no stored counterpart gives an empty optional and is refused before anything
  // is written.
  const std::optional<int> value = KxOffsetApproximationValue(type);
  KX_REQUIRE(value, E_INVALIDARG);
  return thicken.Transact(kEditThickenName,
                          [&] { thicken.SetValue(RDxThicken::kApproximation, *value); });
}

HRESULT KxThickenEditor::SetThickenApproximationAutoTolerance(RDxFeature& thicken, bool automatic) {
  KX_REQUIRE(IsThicken(thicken), E_INVALIDARG);
  return thicken.Transact(
      kEditThickenName, [&] { thicken.SetValue(RDxThicken::kToleranceChoice, automatic ? 0 : 1); });
}

HRESULT KxThickenEditor::SetThickenApproximationTolerance(RDxFeature& thicken, double percent) {
  KX_REQUIRE(IsThicken(thicken), E_INVALIDARG);
  return thicken.Transact(kEditThickenName, [&] {
    // The result is passed on, so that a refused value fails the whole call. The automatic choice
    // is left as it is: a tolerance set while it is on does not turn it off.
    return thicken.SetParameter(RDxThicken::kTolerance, percent, RDxUnitKind::kUnitless);
  });
}
