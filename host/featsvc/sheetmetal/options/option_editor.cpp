/*
 * Writes and reads the bend relief, transition and corner relief options of sheet-metal features.
 * A code from the caller is first resolved to a model type, either directly or, for the default
 * code, through the active style of the part; the type is then stored beside a flag that remembers
 * the default. The free KxWrite functions open no transaction and are meant to run inside one,
 * while the setters of KxOptionEditor wrap the writing in a transaction and touch the feature at
 * its end. Measures are changed in place when their slot is filled and made otherwise.
 */
#include "option_editor.h"

#include "apikit/early_return.h"
#include "featsvc/sheetmetal/corner_operations.h"
#include "featsvc/sheetmetal/style_operations.h"
#include "paramcore/fragment.h"
#include "sheetmodel/styles.h"

namespace {

// The state at the slot, made there when the feature has none.
template <class State>
State& StateAt(RDxFeature& feature, RDxStateSlot<State> slot) {
  // The new state is hung on the feature at once, so a later call finds the same one. Because this
  // may create an object, it belongs inside a transaction.
  State* state = feature.GetState(slot);
  if (!state) {
    state = feature.GetFragment()->template Create<State>();
    feature.SetState(slot, state);
  }
  return *state;
}

HRESULT SetMeasure(RDxInstance& holder, RDxStateSlot<RDxReal> slot,
                   const RDxParameterInput& input) {
  // A parameter that is already there gets the new input and stays the same object, so the slot
  // needs no write.
  if (RDxReal* parameter = holder.GetState(slot)) {
    return RDxParamUtil::SetParameter(*parameter, input);
  }
  RDxReal* parameter = nullptr;
  // A new parameter is always a length and lives in the holder's fragment. The slot is filled only
  // when making it has succeeded.
  KX_TRY(RDxParamUtil::MakeModelParameter(*holder.GetFragment(), input, RDxUnitKind::kLength,
                                          parameter));
  holder.SetState(slot, parameter);
  return S_OK;
}

HRESULT SetMeasure(RDxInstance& holder, RDxStateSlot<RDxReal> slot, const KxFeatureValue& value) {
  return SetMeasure(holder, slot, value.Input());
}

// The code that the part's active style gives for one of its choices; 0 without a style.
LONG StyleCode(const RDxFeature& feature, MBxRuleChoice choice) {
  const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(*feature.GetFragment());
  const MBxSheetMetalRuleStyle* style = settings ? settings->GetSheetMetalRuleStyle() : nullptr;
  // The style's model value is turned back into a code, so that ChoiceType can send it through the
  // same typeOf as a code from the caller.
  return style ? KxRuleChoiceCodes(choice).CodeOf(style->GetChoice(choice)) : 0;
}

// A choice's type of the model, or that of the style for the default code; E_INVALIDARG for a code
// out of range.
HRESULT ChoiceType(const RDxFeature& feature, LONG code, LONG defaultCode, MBxRuleChoice choice,
                   std::optional<LONG> (*typeOf)(LONG), LONG& type, bool& global) {
  // With the default code, global becomes true and the style's code is converted; with another
  // code, global is false and that code is converted itself. A failure is E_FAIL in the first
  // case, as the caller's code is not to blame, and E_INVALIDARG in the second.
  global = code == defaultCode;
  const std::optional<LONG> chosen = typeOf(global ? StyleCode(feature, choice) : code);
  KX_REQUIRE(chosen, global ? E_FAIL : E_INVALIDARG);
  type = *chosen;
  return S_OK;
}

HRESULT WriteTransition(RDxFeature& feature, const KxBendOptionValues& values) {
  LONG type = 0;
  bool global = false;
  // The type is resolved before StateAt runs, so a refused code neither creates nor changes a
  // transition state.
  KX_TRY(ChoiceType(feature, values.bendTransition, kDefaultBendTransition,
                    MBxRuleChoice::kBendTransitionType, MBxTransitionTypeOf, type, global));
  auto& transition = StateAt(feature, MBxOptionSlots::kTransition);
  transition.SetValue(MBxTransitionState::kType, type);
  transition.SetValue(MBxTransitionState::kGlobal, global);
  const KxFeatureValue& radius = values.transitionRadius;
  // A radius with empty text and number 0 counts as not given and leaves the stored one alone;
  // empty text with 0.5 is written.
  if (!radius.text.empty() || radius.number > 0) {
    KX_TRY(SetMeasure(transition, MBxTransitionState::kTransitionRadius, radius));
  }
  return S_OK;
}

// The relief type of a corner code and option, or of the style's relief for the default code.
HRESULT CornerReliefType(const RDxFeature& feature, const KxCornerReliefValues& values, LONG& type,
                         bool& global) {
  global = values.type == kDefaultCornerRelief;
  if (global) {
    const MBxUserSettingsAttribute* settings = MBxUserSettingsAttribute::Of(*feature.GetFragment());
    const MBxSheetMetalRuleStyle* style = settings ? settings->GetSheetMetalRuleStyle() : nullptr;
    KX_REQUIRE(style, E_FAIL);
    const LONG model = style->GetChoice(MBxRuleChoice::kTwoBendIntersectionType);
    // One model value of the style yields two codes, the relief type and its option, because the
    // lookup needs the same pair that a caller would give.
    const LONG code = KxRuleChoiceCodes(MBxRuleChoice::kTwoBendIntersectionType).CodeOf(model);
    const std::optional<LONG> chosen =
        MBxCornerReliefTypeOf(code, KxTwoBendOptionCodes().CodeOf(model));
    // A pair from the style that has no relief type falls back to the plain relief, whereas an
    // unknown pair from the caller is refused below.
    type = chosen.value_or(kMBxPlainRelief);
    return S_OK;
  }
  const std::optional<LONG> chosen = MBxCornerReliefTypeOf(values.type, values.option);
  KX_REQUIRE(chosen, E_INVALIDARG);
  type = *chosen;
  return S_OK;
}

// The text is written with the units of the parameter's fragment. A missing parameter gives empty
// text, which SetCornerData takes as leaving the size alone, so data that is read and written back
// adds no size.
std::wstring TextOf(const RDxReal* parameter) {
  return parameter ? parameter->GetExpression().Text(
                         RDxParamUtil::GetUnitContext(parameter->GetFragment()))
                   : std::wstring();
}

}  // namespace

// Writes the relief first and the transition last, stopping at the first failure. What was written
// by then stays until the caller's transaction deals with it, so the result must be passed on.
HRESULT KxWriteBendOptions(RDxFeature& feature, const KxBendOptionValues& values) {
  LONG type = 0;
  bool global = false;
  KX_TRY(ChoiceType(feature, values.reliefShape, kDefaultBendReliefType,
                    MBxRuleChoice::kBendReliefType, MBxBendReliefTypeOf, type, global));
  auto& relief = StateAt(feature, MBxOptionSlots::kBendRelief);
  relief.SetValue(MBxBendReliefState::kType, type);
  relief.SetValue(MBxBendReliefState::kGlobal, global);
  // These three measures are written whatever they hold, unlike the transition radius, which is
  // skipped when not given.
  KX_TRY(SetMeasure(relief, MBxBendReliefState::kSavedWidth, values.reliefWidth));
  KX_TRY(SetMeasure(relief, MBxBendReliefState::kDepth, values.reliefDepth));
  KX_TRY(SetMeasure(relief, MBxBendReliefState::kMinTol, values.minimumRemnant));
  return WriteTransition(feature, values);
}

// Uses only the transition part of the values and leaves the bend relief state as it is.
HRESULT KxWriteTransitionOptions(RDxFeature& feature, const KxBendOptionValues& values) {
  return WriteTransition(feature, values);
}

// Keeps the relief in a corner state hung on the plate. KxWriteOwnCornerRelief puts it in slots of
// the feature itself, and those are the ones that GetCornerData and SetCornerData use.
HRESULT KxWriteCornerRelief(RDxFeature& plate, const KxCornerReliefValues& values) {
  LONG type = 0;
  bool global = false;
  KX_TRY(CornerReliefType(plate, values, type, global));
  auto& corner = StateAt(plate, MBxOptionSlots::kCorner);
  corner.SetValue(MBxCornerState::kReliefType, type);
  corner.SetValue(MBxCornerState::kGlobal, global);
  return SetMeasure(corner, MBxCornerState::kReliefSize, values.size);
}

HRESULT KxWriteOwnCornerRelief(RDxFeature& feature, const KxCornerReliefValues& values,
                               bool secondFamily) {
  LONG type = 0;
  bool global = false;
  KX_TRY(CornerReliefType(feature, values, type, global));
  feature.SetValue(MBxOptionSlots::kCornerReliefType, type);
  feature.SetValue(MBxOptionSlots::kCornerReliefDefault, global);
  feature.SetValue(MBxOptionSlots::kCornerSecondFamily, secondFamily);
  return SetMeasure(feature, MBxOptionSlots::kCornerReliefSize, values.size);
}

HRESULT KxOptionEditor::SetBendOptions(RDxFeature& feature, const KxBendOptionValues& values) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  return feature.Transact(L"Bend Options", [&]() -> HRESULT {
    KX_TRY(KxWriteBendOptions(feature, values));
    // Reached only when every option has been written; a failure above leaves the transaction with
    // its error instead.
    feature.Touch();
    return S_OK;
  });
}

HRESULT KxOptionEditor::SetFlangeCornerRelief(RDxFeature& plate, MBxBaseFlangeFeature& flange,
                                              const KxCornerReliefValues& values) {
  // The flange is never written. It only has to prove that the plate is its own.
  KX_REQUIRE(!plate.IsDeleted() && flange.GetPlate() == &plate, E_FAIL);
  return plate.Transact(L"Corner Relief", [&]() -> HRESULT {
    KX_TRY(KxWriteCornerRelief(plate, values));
    plate.Touch();
    return S_OK;
  });
}

HRESULT KxOptionEditor::GetCornerData(RDxFeature& feature, CornerData& data) {
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  const std::optional<LONG> relief = feature.GetValue(MBxOptionSlots::kCornerReliefType);
  // A stored relief type is what marks a feature as having corner data; SetCornerData asks for the
  // same before it writes.
  KX_REQUIRE(relief, E_FAIL);
  // Cleared after the checks, so a refused call leaves the caller's data as it was, and a feature
  // without a transition state reports the blank values.
  data = {};
  data.reliefType_ = *relief;
  data.useDefaultRelief_ = feature.GetValue(MBxOptionSlots::kCornerReliefDefault).value_or(false);
  data.reliefSize_ = TextOf(feature.GetState(MBxOptionSlots::kCornerReliefSize));
  data.secondFamily_ = feature.GetValue(MBxOptionSlots::kCornerSecondFamily).value_or(false);
  if (const MBxTransitionState* transition = feature.GetState(MBxOptionSlots::kTransition)) {
    data.useDefaultTransition_ = transition->GetGlobalFlag();
    data.bendTransition_ = transition->GetType().value_or(0);
    data.transitionRadius_ = TextOf(transition->GetTransitionRadius());
  }
  // A corner seam's own values.
  if (KxIsCornerSeam(feature)) {
    KxReadCornerSeam(feature, data);
  }
  return S_OK;
}

HRESULT KxOptionEditor::SetCornerData(RDxFeature& feature, const CornerData& data) {
  KX_REQUIRE(!feature.IsDeleted() && feature.GetValue(MBxOptionSlots::kCornerReliefType), E_FAIL);
  // The data holds model types and not callers' codes. The reverse lookups here serve only to test
  // that each type is a known one; their results are dropped.
  KX_REQUIRE(MBxCornerReliefCodeOf(data.reliefType_), E_INVALIDARG);
  KX_REQUIRE(MBxTransitionCodeOf(data.bendTransition_), E_INVALIDARG);
  // A corner seam's own values.
  const bool seam = KxIsCornerSeam(feature);
  if (seam) {
    KX_TRY(KxCheckCornerSeam(data));
  }
  return feature.Transact(L"Corner", [&]() -> HRESULT {
    if (seam) {
      KX_TRY(KxWriteCornerSeam(feature, data));
    }
    feature.SetValue(MBxOptionSlots::kCornerReliefType, data.reliefType_);
    feature.SetValue(MBxOptionSlots::kCornerReliefDefault, data.useDefaultRelief_);
    // Empty text keeps the size that is there; it does not remove it.
    if (!data.reliefSize_.empty()) {
      KX_TRY(SetMeasure(feature, MBxOptionSlots::kCornerReliefSize, data.reliefSize_));
    }
    // The state is made if missing, so the feature has a transition after this call even when no
    // radius is given.
    auto& transition = StateAt(feature, MBxOptionSlots::kTransition);
    transition.SetValue(MBxTransitionState::kType, data.bendTransition_);
    transition.SetValue(MBxTransitionState::kGlobal, data.useDefaultTransition_);
    if (!data.transitionRadius_.empty()) {
      KX_TRY(SetMeasure(transition, MBxTransitionState::kTransitionRadius, data.transitionRadius_));
    }
    feature.Touch();
    return S_OK;
  });
}
