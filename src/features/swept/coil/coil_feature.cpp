/*
 * Reads and edits an existing coil through the state slots of RDxCoil. Getters go to the stored
 * state, while setters check their arguments first, then call BeginEdit and hand the change to the
 * Coils() operations of the creator it returns. Most flag setters and the operation setter compare
 * with the present value, so that an equal value starts no edit. The four methods that set sizes
 * share UpdateValues and differ in the coil kind and in the meaning of the first two values.
 */
#include "features/swept/coil/coil_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/axes.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/value_or_text.h"
#include "dsgmodel/work/sketch_sources.h"
#include "featsvc/feature_creator.h"
#include "featsvc/swept/coil_operations.h"
#include "features/hub/part_features.h"
#include "features/swept/coil/coil_extents.h"
#include "idl/sketch/profiles.h"

namespace {

// Indexed by the numeric value of the stored RDxCoilTypeEnum, so the order is part of the
// contract: a stored 0 reads as kPitchAndRevolutionCoilExtent and a stored 3 as kSpiralCoilExtent.
// Moving an entry changes the kind reported for existing coils.
constexpr PartFeatureExtentEnum kCoilKinds[] = {kPitchAndRevolutionCoilExtent,
                                                kRevolutionAndHeightCoilExtent,
                                                kPitchAndHeightCoilExtent, kSpiralCoilExtent};

}  // namespace

HRESULT CKxCoilFeature::GetExtentType(PartFeatureExtentEnum& kind) const {
  RDxCoilTypeEnum stored = {};
  KX_TRY(GetStateValue(RDxCoil::kCoilType, stored));
  const auto index = static_cast<std::size_t>(stored);
  // With four entries, a stored value of 4 or more ends in E_FAIL instead of reading past the
  // table. A negative value would turn into a huge index and fail here too.
  KX_REQUIRE(index < std::size(kCoilKinds), E_FAIL);
  kind = kCoilKinds[index];
  return S_OK;
}

// The stored axis is a line in either case, but the client gets back the object it stands for: the
// work axis itself, or the sketch geometry that the line came from, in the context of this
// feature's occurrence.
HRESULT CKxCoilFeature::get_Axis(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  RDxLine3* line = nullptr;
  KX_TRY(GetState(RDxCoil::kAxis, line));
  if (line->IsWorkLine()) {
    return WrapInContext(line, KX_IID_AND_OUT(result));
  }
  // A line that is no work line must come directly from a sketch curve. Without such a predecessor
  // there is no object to hand out, hence E_FAIL.
  const auto* curve = RDxFragment::GetImmediateKindOfPredecessor<RDxSketchCurve>(*line);
  KX_REQUIRE(curve, E_FAIL);
  return Factory()->GetSketchGeometryObject(RDxIGeometry2(curve->GetRefCurve2()), Occurrence(),
                                            KX_IID_AND_OUT(result));
}

// Shared by put_Axis and CKxCoilFeatures::Add, so both refuse with the same text; only the
// argument name differs, "Axis" here and "axis" there.
HRESULT KxRefuseCoilAxis(std::wstring_view argument) {
  return KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongKind,
                          L"a work axis or a sketch line");
}

HRESULT CKxCoilFeature::put_Axis(IDispatch* axis) {
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"Axis", KxArgumentFault::kNotGiven));
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  KxFeatureAxis input;
  bool known = false;
  KX_TRY(KxReadFeatureAxis(*Factory(), axis, input, known));
  // An object of the wrong kind is reported through `known`, not through the HRESULT, so the
  // KX_TRY above does not catch it.
  KX_REQUIRE(known, KxRefuseCoilAxis(L"Axis"));
  KX_TRY(KxRequireOwnNode(Factory(), KxGetInternalObject(axis), L"Axis"));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  // The edit begins only after the axis has passed its checks, so a refused axis leaves no edit
  // begun.
  KX_TRY(BeginEdit(feature, creator));
  return creator->Coils().SetCoilAxis(*feature, input);
}

HRESULT CKxCoilFeature::GetFlagOfHub(RDxStateSlot<bool> slot, VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  return GetStateFlag(slot, value);
}

HRESULT CKxCoilFeature::GetStateParameterOfHub(RDxStateSlot<RDxReal> slot, Parameter** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory()->DocumentSupport(), E_FAIL);
  return GetStateParameter(slot, result);
}

// Both sides are reduced to true or false before they are compared, so a client's 1 equals a
// stored VARIANT_TRUE, which is -1, and causes no edit. A failing read ends the call before
// anything is sent.
HRESULT CKxCoilFeature::SetChangedFlag(HRESULT (CKxCoilFeature::*read)(VARIANT_BOOL*),
                                       RDxStateSlot<bool> slot, VARIANT_BOOL value) {
  VARIANT_BOOL present = VARIANT_FALSE;
  KX_TRY((this->*read)(&present));
  return SetFlag(slot, (present != VARIANT_FALSE) == (value != VARIANT_FALSE), value);
}

// The caller decides what counts as unchanged, because put_FlagD uses a different test from
// SetChangedFlag.
HRESULT CKxCoilFeature::SetFlag(RDxStateSlot<bool> slot, bool unchanged, VARIANT_BOOL value) {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  // Returning ahead of BeginEdit is what keeps an unchanged flag from starting an edit.
  if (unchanged) {
    return S_OK;
  }
  KX_TRY(BeginEdit(feature, creator));
  return creator->Coils().SetCoilFlag(*feature, slot, value != VARIANT_FALSE);
}

HRESULT CKxCoilFeature::get_FlagA(VARIANT_BOOL* value) {
  return GetFlagOfHub(RDxCoil::kFlagA, value);
}

HRESULT CKxCoilFeature::put_FlagA(VARIANT_BOOL value) {
  return SetChangedFlag(&CKxCoilFeature::get_FlagA, RDxCoil::kFlagA, value);
}

// The flag reads as the opposite of what is stored, and is stored as it is given.
HRESULT CKxCoilFeature::get_FlagB(VARIANT_BOOL* value) {
  // The value is turned round only after a successful read: a stored true comes out as
  // VARIANT_FALSE.
  KX_TRY(GetFlagOfHub(RDxCoil::kFlagB, value));
  *value = *value ? VARIANT_FALSE : VARIANT_TRUE;
  return S_OK;
}

HRESULT CKxCoilFeature::put_FlagB(VARIANT_BOOL value) {
  return SetChangedFlag(&CKxCoilFeature::get_FlagB, RDxCoil::kFlagB, value);
}

HRESULT CKxCoilFeature::get_FlagC(VARIANT_BOOL* value) {
  return GetFlagOfHub(RDxCoil::kFlagC, value);
}

HRESULT CKxCoilFeature::put_FlagC(VARIANT_BOOL value) {
  return SetChangedFlag(&CKxCoilFeature::get_FlagC, RDxCoil::kFlagC, value);
}

HRESULT CKxCoilFeature::get_FlagD(VARIANT_BOOL* value) {
  return GetFlagOfHub(RDxCoil::kFlagD, value);
}

// Only a true flag that is true already is left alone; false is always sent.
HRESULT CKxCoilFeature::put_FlagD(VARIANT_BOOL value) {
  VARIANT_BOOL present = VARIANT_FALSE;
  // The present value is read even when false is given, so a failing read also stops a false from
  // being sent.
  KX_TRY(get_FlagD(&present));
  return SetFlag(RDxCoil::kFlagD, value && present, value);
}

HRESULT CKxCoilFeature::get_ValueC1(Parameter** result) {
  return GetStateParameterOfHub(RDxCoil::kValueC1, result);
}

HRESULT CKxCoilFeature::get_ValueC2(Parameter** result) {
  return GetStateParameterOfHub(RDxCoil::kValueC2, result);
}

HRESULT CKxCoilFeature::get_ValueD1(Parameter** result) {
  return GetStateParameterOfHub(RDxCoil::kValueD1, result);
}

HRESULT CKxCoilFeature::get_ValueD2(Parameter** result) {
  return GetStateParameterOfHub(RDxCoil::kValueD2, result);
}

HRESULT CKxCoilFeature::get_Profile(Profile** result) {
  return GetStateObject(RDxCoil::kProfile, result);
}

// Replaces the profile and passes the coil's present operation along with it, since SetCoilProfile
// takes both.
HRESULT CKxCoilFeature::put_Profile(IDispatch* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  RSeIDed* internal = KxGetInternalObject(profile);
  // An object with no internal counterpart is refused here, before the edit begins.
  KX_REQUIRE(internal, KxRefuseMissingNode(E_FAIL, profile, L"Profile"));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  // Join is only a starting value; if the read below fails, the call ends and it is not sent.
  LONG operation = kJoinOperation;
  KX_TRY(GetFeatureOperation(&operation));
  return creator->Coils().SetCoilProfile(*feature, internal, operation);
}

// The output is written before the status is returned, so on a failed read it holds kJoinOperation
// unless the read itself changed the code.
HRESULT CKxCoilFeature::get_Operation(FeatureOperationEnum* operation) {
  KX_REQUIRE(operation, E_INVALIDARG);
  LONG code = kJoinOperation;
  const HRESULT read = GetFeatureOperation(&code);
  *operation = static_cast<FeatureOperationEnum>(code);
  return read;
}

HRESULT CKxCoilFeature::put_Operation(FeatureOperationEnum operation) {
  FeatureOperationEnum present = {};
  KX_TRY(get_Operation(&present));
  // Setting the operation that the coil already has succeeds without calling SetFeatureOperation.
  return present == operation ? S_OK : SetFeatureOperation(operation);
}

HRESULT CKxCoilFeature::get_CoilType(PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  // A separate variable keeps a failed read from putting a kind in the client's output.
  PartFeatureExtentEnum stored = {};
  KX_TRY(GetExtentType(stored));
  *kind = stored;
  return S_OK;
}

HRESULT CKxCoilFeature::get_Extent(PartFeatureExtent** result) {
  KX_CLEAR_OUT(result);
  PartFeatureExtentEnum kind = {};
  // The kind is read again at every call, so the slot is asked for the extent of the coil's
  // present kind, not of an earlier one.
  KX_TRY(GetExtentType(kind));
  return extent_.HandOut(*this, kind, false, result);
}

// What `first` and `second` mean depends on `kind`, so callers must keep the order of that kind. A
// null `third` means that the kind has none, and values.third then stays as constructed; a third
// that the client left out is read as 0.
HRESULT CKxCoilFeature::UpdateValues(RDxCoilTypeEnum kind, const VARIANT& first,
                                     const VARIANT& second, const VARIANT* third) {
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KxCoilValues values;
  KX_TRY(KxReadFeatureValue(first, values.first));
  KX_TRY(KxReadFeatureValue(second, values.second));
  if (third) {
    KX_TRY(KxReadOptionalFeatureValue(*third, 0, values.third));
  }
  IKxFeatureCreator* creator = nullptr;
  // The values have been read by now, so one that cannot be read fails the call before an edit
  // begins.
  KX_TRY(BeginEdit(feature, creator));
  return creator->Coils().UpdateCoilValues(*feature, kind, values);
}

HRESULT CKxCoilFeature::SetCoil1Values(VARIANT pitch, VARIANT revolution, VARIANT third) {
  return UpdateValues(RDxCoilTypeEnum::kPitchAndRevolution, pitch, revolution, &third);
}

// Revolution goes first and height second, the same order that AddCoil2 uses for this kind.
HRESULT CKxCoilFeature::SetCoil2Values(VARIANT revolution, VARIANT height, VARIANT third) {
  return UpdateValues(RDxCoilTypeEnum::kRevolutionAndHeight, revolution, height, &third);
}

HRESULT CKxCoilFeature::SetCoil3Values(VARIANT pitch, VARIANT height, VARIANT third) {
  return UpdateValues(RDxCoilTypeEnum::kPitchAndHeight, pitch, height, &third);
}

HRESULT CKxCoilFeature::SetSpiralCoilValues(VARIANT pitch, VARIANT revolution) {
  return UpdateValues(RDxCoilTypeEnum::kSpiral, pitch, revolution, nullptr);
}
