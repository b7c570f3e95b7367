#include "features/sketched/revolve/revolve_features.h"

#include "apikit/argument_refusal.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "core/arguments/axes.h"
#include "core/arguments/measures.h"
#include "core/arguments/objects.h"
#include "core/arguments/own_objects.h"
#include "core/arguments/value_or_text.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "featsvc/feature_service.h"
#include "featsvc/sketched/revolve_operations.h"
#include "features/base/required_inputs.h"
#include "features/extents/extent.h"

namespace {

HRESULT RequireProfileAndAxis(IDispatch* profile, IDispatch* axis) {
  return KxRequireGivenInputs({{profile, L"profile"}, {axis, L"axis"}});
}

}  // namespace

HRESULT CKxRevolveFeatures::Create(IDispatch* profile, IDispatch* axis,
                                   const KxRevolveExtent& extent, LONG operation,
                                   RevolveFeature** result) {
  KxRevolveInputs inputs{.operation = operation};
  const CComQIPtr<_IKxObjectSupport> support(profile);
  KX_REQUIRE(support,
             KxRefuseArgument(E_FAIL, L"profile", KxArgumentFault::kWrongKind, L"a profile"));
  KxObjectHandle handle;
  KX_TRY(support->GetObject(&handle));
  inputs.profile = handle.Node();
  // An axis of no known kind stays empty, and the service refuses it.
  bool known = false;
  if (axis) {
    KX_TRY(KxReadFeatureAxis(*Factory(), axis, inputs.axis, known, L"axis"));
  }

  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  if (!Side().IsPart()) {
    auto* assembly = KxMetaCast<RDxAssembly>(root->GetContainer());
    KX_REQUIRE(assembly, E_FAIL);
    RDxBodyModifyingFeature* made = nullptr;
    KX_TRY(service->AssemblyFeatures().CreateRevolutionCut(*assembly, inputs, extent, made));
    return WrapNewFeature(made, result);
  }
  RDxFeature* revolution = nullptr;
  KX_TRY(service->Revolutions().CreateRevolution(*root, inputs, extent, revolution));
  return WrapNewFeature(revolution, result);
}

HRESULT CKxRevolveFeatures::AddFullSweep(IDispatch* profile, IDispatch* axis,
                                         FeatureOperationEnum operation, RevolveFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireProfileAndAxis(profile, axis));
  return Create(profile, axis, {.termination = RDxTerminationEnum::kFullSweep}, operation, result);
}

HRESULT CKxRevolveFeatures::AddByAngle(IDispatch* profile, IDispatch* axis, VARIANT angle,
                                       PartFeatureExtentDirectionEnum direction,
                                       FeatureOperationEnum operation, RevolveFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireProfileAndAxis(profile, axis));
  KxRevolveExtent extent{.termination = RDxTerminationEnum::kAngle, .direction = direction};
  KX_TRY(KxReadFeatureValue(angle, extent.angle));
  return KxNameTheRefusedMeasure(Factory(), Create(profile, axis, extent, operation, result),
                                 {{L"angle", angle, RDxUnitKind::kAngle}});
}

HRESULT CKxRevolveFeatures::AddFromTo(IDispatch* profile, IDispatch* axis, IDispatch* fromEntity,
                                      VARIANT_BOOL, IDispatch* toEntity, VARIANT_BOOL toFlag,
                                      LONG option, VARIANT_BOOL, FeatureOperationEnum operation,
                                      RevolveFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireProfileAndAxis(profile, axis));
  KX_TRY(KxRequireFaceOrPlane(fromEntity, L"fromEntity"));
  KX_TRY(KxRequireFaceOrPlane(toEntity, L"toEntity"));
  KX_TRY(KxRequireCutOfAssembly(Side().IsPart(), operation));
  KxRevolveExtent extent{.termination = RDxTerminationEnum::kFromTo,
                         .direction = option,
                         .flag = toFlag != VARIANT_FALSE};
  KX_TRY(KxReadFaceOrPlaneEnd(nullptr, fromEntity, extent.from));
  KX_TRY(KxReadFaceOrPlaneEnd(nullptr, toEntity, extent.to));
  return Create(profile, axis, extent, operation, result);
}

HRESULT CKxRevolveFeatures::AddTo(IDispatch* profile, IDispatch* axis, IDispatch* toEntity,
                                  VARIANT_BOOL toFlag, LONG option, VARIANT_BOOL,
                                  FeatureOperationEnum operation, RevolveFeature** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(RequireProfileAndAxis(profile, axis));
  KX_TRY(KxRequireFaceOrPlane(toEntity, L"toEntity"));
  KX_TRY(KxRequireCutOfAssembly(Side().IsPart(), operation));
  KxRevolveExtent extent{
      .termination = RDxTerminationEnum::kTo, .direction = option, .flag = toFlag != VARIANT_FALSE};
  KX_TRY(KxReadFaceOrPlaneEnd(nullptr, toEntity, extent.to));
  return Create(profile, axis, extent, operation, result);
}

HRESULT CKxRevolveFeatures::AddToNext(IDispatch* profile, IDispatch* axis,
                                      PartFeatureExtentDirectionEnum direction,
                                      IDispatch* terminator, FeatureOperationEnum operation,
                                      RevolveFeature** result) {
  KX_CLEAR_OUT(result);
  // An assembly's revolution does not end at the next face.
  KX_TRY(OnlyInPart(E_NOTIMPL));
  KX_TRY(KxRequireGivenInputs({{profile, L"profile"}}));
  RDxBody* body = nullptr;
  KX_TRY(KxReadRevolveTerminator(terminator, body));
  return Create(
      profile, axis,
      {.termination = RDxTerminationEnum::kToNext, .direction = direction, .terminator = body},
      operation, result);
}
