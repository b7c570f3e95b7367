/*
 * Creates coil features and edits their flags, profile, axis and values. A coil is sized by two or
 * three values whose meaning depends on its kind, and the layout table says which parameter and
 * unit each value goes to. Creation and UpdateCoilValues share SetValues for this. Every method
 * checks its arguments first and then makes its changes in a single transaction.
 */
#include "coil_editor.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "dsgmodel/work/sketch_sources.h"
#include "featsvc/feature_axes.h"

namespace {

constexpr wchar_t kEditCoilName[] = L"Edit Coil";

// Where the two values of each kind go, and whether it takes a third.
struct CoilLayout {
  RDxStateSlot<RDxReal> first;
  RDxUnitKind firstKind;
  RDxStateSlot<RDxReal> second;
  RDxUnitKind secondKind;
  bool third;
};

// Indexed by the numeric value of the kind, so the rows must keep the order of RDxCoilTypeEnum.
// For kind 1 the first value goes to kRevolution without a unit and the second to kHeight as a
// length.
constexpr CoilLayout kLayouts[] = {
    {RDxCoil::kPitch, RDxUnitKind::kLength, RDxCoil::kRevolution, RDxUnitKind::kUnitless, true},
    {RDxCoil::kRevolution, RDxUnitKind::kUnitless, RDxCoil::kHeight, RDxUnitKind::kLength, true},
    {RDxCoil::kPitch, RDxUnitKind::kLength, RDxCoil::kHeight, RDxUnitKind::kLength, true},
    {RDxCoil::kPitch, RDxUnitKind::kLength, RDxCoil::kRevolution, RDxUnitKind::kUnitless, false},
};

bool IsCoil(const RDxFeature& coil) {
  return coil.GetTemplateGUID() == RDxCoil::g_guid;
}

HRESULT SetValues(RDxFeature& coil, RDxCoilTypeEnum kind, const KxCoilValues& values) {
  const CoilLayout& layout = kLayouts[static_cast<int>(kind)];
  coil.SetValue(RDxCoil::kCoilType, kind);
  // The first value that is refused ends the call, and its error passes through the lambda to the
  // transaction.
  KX_TRY(coil.SetParameter(layout.first, values.first.Input(), layout.firstKind));
  KX_TRY(coil.SetParameter(layout.second, values.second.Input(), layout.secondKind));
  // The last row takes no third value: `values.third` is then ignored and kThirdValue is left as
  // it was.
  return layout.third
             ? coil.SetParameter(RDxCoil::kThirdValue, values.third.Input(), RDxUnitKind::kAngle)
             : S_OK;
}

}  // namespace

HRESULT KxCoilEditor::CreateCoil(RDxFragment& fragment, RDxCoilTypeEnum kind,
                                 const KxCoilInputs& inputs, RDxFeature*& coil) {
  coil = nullptr;
  auto* profile = KxMetaCast<RDxProfile>(inputs.profile);
  // The profile must lie in the fragment that gets the coil, and the axis is tested now because it
  // is turned into a line only within the transaction.
  KX_REQUIRE(profile && profile->GetFragment() == &fragment && KxIsFeatureAxis(inputs.axis),
             E_INVALIDARG);
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Coil", [&]() -> HRESULT {
    made = fragment.Create<RDxFeature>(RDxCoil::kTemplate);
    made->SetState(RDxCoil::kProfile, profile);
    made->SetState(RDxCoil::kAxis, KxFeatureAxisLine(fragment, inputs.axis));
    made->SetValue(RDxCoil::kFlagA, inputs.flagA);
    made->SetValue(RDxCoil::kFlagB, inputs.flagB);
    made->SetValue(RDxCoil::kFlagC, inputs.flagC);
    made->SetValue(RDxCoil::kFlagD, inputs.flagD);
    KX_TRY(SetValues(*made, kind, inputs.values));
    // These four values are angles for every kind, unlike those that SetValues writes.
    const std::pair<RDxStateSlot<RDxReal>, const KxFeatureValue*> angles[] = {
        {RDxCoil::kValueC1, &inputs.valueC1},
        {RDxCoil::kValueC2, &inputs.valueC2},
        {RDxCoil::kValueD1, &inputs.valueD1},
        {RDxCoil::kValueD2, &inputs.valueD2}};
    for (const auto& [slot, value] : angles) {
      KX_TRY(made->SetParameter(slot, value->Input(), RDxUnitKind::kAngle));
    }
    return made->SetOperation(inputs.operation);
  }));
  coil = made;
  return S_OK;
}

HRESULT KxCoilEditor::SetCoilFlag(RDxFeature& coil, RDxStateSlot<bool> flag, bool value) {
  const std::size_t flags[] = {RDxCoil::kFlagA.position, RDxCoil::kFlagB.position,
                               RDxCoil::kFlagC.position, RDxCoil::kFlagD.position};
  // The slot comes from the caller, so it is compared by position with the four flags; another
  // boolean slot of the coil is refused.
  KX_REQUIRE(IsCoil(coil) && std::ranges::count(flags, flag.position) > 0, E_INVALIDARG);
  return coil.Transact(kEditCoilName, [&] { coil.SetValue(flag, value); });
}

// The unnamed last parameter has no effect here; only the profile changes.
HRESULT KxCoilEditor::SetCoilProfile(RDxFeature& coil, RSeIDed* profile, LONG) {
  auto* closed = KxMetaCast<RDxProfile>(profile);
  // The same rule as at creation: a profile from another fragment is refused.
  KX_REQUIRE(IsCoil(coil) && closed && closed->GetFragment() == coil.GetFragment(), E_INVALIDARG);
  return coil.Transact(kEditCoilName, [&] { coil.SetState(RDxCoil::kProfile, closed); });
}

HRESULT KxCoilEditor::SetCoilAxis(RDxFeature& coil, const KxFeatureAxis& axis) {
  KX_REQUIRE(IsCoil(coil) && KxIsFeatureAxis(axis), E_INVALIDARG);
  return coil.Transact(kEditCoilName, [&] {
    coil.SetState(RDxCoil::kAxis, KxFeatureAxisLine(*coil.GetFragment(), axis));
  });
}

HRESULT KxCoilEditor::UpdateCoilValues(RDxFeature& coil, RDxCoilTypeEnum kind,
                                       const KxCoilValues& values) {
  // The cast turns a negative kind into a large number, so one comparison covers both ends; with
  // four rows, 0 to 3 pass. SetValues indexes the table without a test of its own.
  KX_REQUIRE(IsCoil(coil) && static_cast<unsigned>(kind) < std::size(kLayouts), E_INVALIDARG);
  return coil.Transact(kEditCoilName, [&] { return SetValues(coil, kind, values); });
}
