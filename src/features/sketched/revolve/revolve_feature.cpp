#include "features/sketched/revolve/revolve_feature.h"

#include "apikit/argument_refusal.h"
#include "core/arguments/axes.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/value_or_text.h"
#include "dsgmodel/body.h"
#include "dsgmodel/work/sketch_sources.h"
#include "featsvc/feature_creator.h"
#include "featsvc/sketched/revolve_operations.h"
#include "features/hub/part_features.h"
#include "idl/sketch/lines.h"
#include "idl/sketch/profiles.h"

namespace {

using Revolution = RDxRevolution;

// The kind of extent of each termination, by its value; none where a value has no extent.
std::optional<PartFeatureExtentEnum> ExtentOfTermination(RDxTerminationEnum termination) {
  using enum RDxTerminationEnum;
  switch (termination) {
    case kAngle:
    case kOtherDistance:
      return kAngleExtent;
    case kFullSweep:
      return kFullSweepExtent;
    case kToNext:
      return kToNextExtent;
    case kFromTo:
      return kFromToExtent;
    case kTo:
      return kToExtent;
    default:
      return std::nullopt;
  }
}

}  // namespace

HRESULT KxRevolveReading::GetExtentType(const CKxPartFeatureBase& revolution,
                                        PartFeatureExtentEnum& kind) {
  RDxTerminationEnum termination = {};
  KX_TRY(revolution.GetStateValue(Revolution::kTermination, termination));
  const std::optional<PartFeatureExtentEnum> extent = ExtentOfTermination(termination);
  KX_REQUIRE(extent, E_FAIL);
  kind = *extent;
  return S_OK;
}

HRESULT KxRevolveReading::GetAxis(CKxPartFeatureBase& revolution, IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxFeature* feature = nullptr;
  KX_TRY(revolution.GetFeature(feature));
  CCalvoraPvtFactory* factory = revolution.Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  RDxLine3* line = nullptr;
  KX_TRY(revolution.GetState(Revolution::kAxis, line));
  // A work axis is taken, but only a sketch line is handed back.
  const auto* curve = RDxFragment::GetImmediateKindOfPredecessor<RDxSketchCurve>(*line);
  KX_REQUIRE(curve, E_FAIL);
  return factory->GetSketchGeometryObject(RDxIGeometry2(curve->GetRefCurve2()),
                                          revolution.Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT KxReadRevolveTerminator(IDispatch* terminator, RDxBody*& body) {
  body = nullptr;
  KX_REQUIRE(terminator, KxRefuseArgument(E_INVALIDARG, L"terminator", KxArgumentFault::kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(terminator);
  KX_REQUIRE(support, KxRefuseMissingNode(E_FAIL, terminator, L"terminator"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  // An object that stands for no body is refused, not taken for the next face of any body.
  body = KxMetaCast<RDxBody>(handle.Node());
  KX_REQUIRE(body,
             KxRefuseArgument(E_INVALIDARG, L"terminator", KxArgumentFault::kWrongKind, L"a body"));
  return S_OK;
}

HRESULT CKxRevolveFeature::put_Axis(IDispatch* axis) {
  KX_REQUIRE(axis, KxRefuseArgument(E_INVALIDARG, L"Axis", KxArgumentFault::kNotGiven));
  KX_REQUIRE(KxAnswers(axis, IidOf<_IKxObjectSupport>()),
             KxRefuseMissingNode(E_FAIL, axis, L"Axis"));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KxFeatureAxis input;
  bool known = false;
  KX_TRY(KxReadFeatureAxis(*Factory(), axis, input, known));
  KX_REQUIRE(known, KxRefuseArgument(E_INVALIDARG, L"Axis", KxArgumentFault::kWrongKind,
                                     L"a work axis or a sketch line"));
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Revolutions().SetRevolveAxis(*feature, input);
}

HRESULT KxRevolveReading::GetAxisSketchLine(CKxPartFeatureBase& revolution, SketchLine** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> axis;
  KX_TRY(GetAxis(revolution, &axis));
  return axis->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT KxRevolveReading::GetProfile(CKxPartFeatureBase& revolution, Profile** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(revolution.Factory() && revolution.Factory()->DocumentSupport(), E_FAIL);
  return revolution.GetStateObject(Revolution::kProfile, result);
}

HRESULT CKxRevolveFeature::put_Profile(IDispatch* profile) {
  KX_REQUIRE(profile, KxRefuseArgument(E_INVALIDARG, L"Profile", KxArgumentFault::kNotGiven));
  const CComQIPtr<_IKxObjectSupport> support(profile);
  KX_REQUIRE(support, KxRefuseMissingNode(E_FAIL, profile, L"Profile"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Revolutions().SetRevolveProfile(*feature, handle.Node());
}

HRESULT KxRevolveReading::GetOperation(const CKxPartFeatureBase& revolution,
                                       FeatureOperationEnum* operation) {
  KX_REQUIRE(operation, E_INVALIDARG);
  LONG code = kJoinOperation;
  const HRESULT read = revolution.GetFeatureOperation(&code);
  *operation = static_cast<FeatureOperationEnum>(code);
  return read;
}

HRESULT CKxRevolveFeature::put_Operation(FeatureOperationEnum operation) {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Revolutions().SetRevolveOperation(*feature, operation);
}

HRESULT KxRevolveReading::GetExtentKind(const CKxPartFeatureBase& revolution,
                                        PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  PartFeatureExtentEnum read = {};
  KX_TRY(GetExtentType(revolution, read));
  return KxGetValue(read, kind);
}

HRESULT KxRevolveReading::GetExtent(CKxPartFeatureBase& revolution, KxExtentSlot& slot,
                                    PartFeatureExtent** result) {
  KX_CLEAR_OUT(result);
  PartFeatureExtentEnum kind = {};
  KX_TRY(GetExtentType(revolution, kind));
  return slot.HandOut(revolution, kind, false, result);
}

HRESULT CKxRevolveFeature::SetExtent(const KxRevolveExtent& extent) {
  RDxFeature* feature = nullptr;
  IKxFeatureCreator* creator = nullptr;
  KX_TRY(BeginEdit(feature, creator));
  return creator->Revolutions().SetRevolveExtent(*feature, extent);
}

HRESULT CKxRevolveFeature::SetFullSweepExtent() {
  return SetExtent({.termination = RDxTerminationEnum::kFullSweep});
}

HRESULT CKxRevolveFeature::SetAngleExtent(VARIANT angle, PartFeatureExtentDirectionEnum direction) {
  KxRevolveExtent extent{.termination = RDxTerminationEnum::kAngle, .direction = direction};
  KX_TRY(KxReadFeatureValue(angle, extent.angle));
  return SetExtent(extent);
}

HRESULT CKxRevolveFeature::SetFromToExtent(IDispatch* fromEntity, VARIANT_BOOL, IDispatch* toEntity,
                                           VARIANT_BOOL toFlag, LONG option, VARIANT_BOOL) {
  KX_TRY(KxRequireFaceOrPlane(fromEntity, L"fromEntity"));
  KX_TRY(KxRequireFaceOrPlane(toEntity, L"toEntity"));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KxRevolveExtent extent{.termination = RDxTerminationEnum::kFromTo,
                         .direction = option,
                         .flag = toFlag != VARIANT_FALSE};
  KX_TRY(KxReadFaceOrPlaneEnd(feature, fromEntity, extent.from));
  KX_TRY(KxReadFaceOrPlaneEnd(feature, toEntity, extent.to));
  return SetExtent(extent);
}

HRESULT CKxRevolveFeature::SetToExtent(IDispatch* toEntity, VARIANT_BOOL toFlag, LONG option,
                                       VARIANT_BOOL) {
  KX_TRY(KxRequireFaceOrPlane(toEntity, L"toEntity"));
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  KxRevolveExtent extent{
      .termination = RDxTerminationEnum::kTo, .direction = option, .flag = toFlag != VARIANT_FALSE};
  KX_TRY(KxReadFaceOrPlaneEnd(feature, toEntity, extent.to));
  return SetExtent(extent);
}

HRESULT CKxRevolveFeature::SetToNextExtent(PartFeatureExtentDirectionEnum direction,
                                           IDispatch* terminator) {
  RDxBody* body = nullptr;
  KX_TRY(KxReadRevolveTerminator(terminator, body));
  return SetExtent(
      {.termination = RDxTerminationEnum::kToNext, .direction = direction, .terminator = body});
}

HRESULT KxRevolveReading::GetSecondExtent(CKxPartFeatureBase& revolution, KxExtentSlot& slot,
                                          PartFeatureExtent** result) {
  KX_CLEAR_OUT(result);
  VARIANT_BOOL both = VARIANT_FALSE;
  KX_TRY(GetHasSecondExtent(revolution, &both));
  if (!both) {
    return S_OK;
  }
  PartFeatureExtentEnum kind = {};
  KX_TRY(GetSecondExtentKind(revolution, &kind));
  KX_REQUIRE(kind == kAngleExtent, E_FAIL);
  return slot.HandOut(revolution, kind, true, result);
}

HRESULT KxRevolveReading::GetSecondExtentKind(const CKxPartFeatureBase& revolution,
                                              PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  RDxTerminationEnum termination = {};
  KX_TRY(revolution.GetStateValue(Revolution::kSecondTermination, termination));
  KX_REQUIRE(termination == RDxTerminationEnum::kAngle, E_FAIL);
  return KxGetValue(kAngleExtent, kind);
}

HRESULT KxRevolveReading::GetHasSecondExtent(const CKxPartFeatureBase& revolution,
                                             VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KX_TRY(revolution.GetFeature(feature));
  return KxGetFlag(feature->GetValue(Revolution::kSecondTermination).has_value(), value);
}
