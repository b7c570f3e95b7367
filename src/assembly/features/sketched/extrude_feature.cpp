#include "assembly/features/sketched/extrude_feature.h"

#include "apikit/argument_refusal.h"
#include "asmmodel/features/assembly_feature_operations.h"
#include "assembly/features/hub/features_hub.h"
#include "dsgmodel/features/sketched/extrude.h"
#include "idl/sketch/profiles.h"

HRESULT CKxAssemblyExtrudeFeature::GetOperation(FeatureOperationEnum* operation) {
  KX_TRY(KxGetValue(kJoinOperation, operation));
  RDxOperationEnum stored = {};
  KX_TRY(GetStateValue(RDxBodyModifyingFeature::kOperation, stored));
  switch (stored) {
    case RDxOperationEnum::kNewBody:
      return KxGetValue(kNewBodyOperation, operation);
    case RDxOperationEnum::kCut:
      return KxGetValue(kCutOperation, operation);
    case RDxOperationEnum::kJoin:
      return KxGetValue(kJoinOperation, operation);
    case RDxOperationEnum::kIntersect:
      return KxGetValue(kIntersectOperation, operation);
    case RDxOperationEnum::kSurface:
      return KxGetValue(kSurfaceOperation, operation);
  }
  return E_FAIL;
}

HRESULT CKxAssemblyExtrudeFeature::SetOperation(FeatureOperationEnum) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyExtrudeFeature::SetProfile(Profile* profile) {
  KX_REQUIRE(profile, E_INVALIDARG);
  const CComPtr<CKxExtrudeDefinition> definition = Definition();
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return definition->SetProfile(profile);
}

// An assembly's extrusion keeps the extent that it was made with.

HRESULT CKxAssemblyExtrudeFeature::UseDistance(VARIANT, PartFeatureExtentDirectionEnum) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyExtrudeFeature::UseToFaceOrPlane(IDispatch*, VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyExtrudeFeature::UseTo(IDispatch*, VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyExtrudeFeature::UseFromTo(IDispatch*, VARIANT_BOOL, IDispatch*, VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyExtrudeFeature::UseToNextUnbounded(PartFeatureExtentDirectionEnum) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyExtrudeFeature::UseToNext(PartFeatureExtentDirectionEnum, IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyExtrudeFeature::UseThroughAll(PartFeatureExtentDirectionEnum) {
  return E_NOTIMPL;
}

HRESULT CKxAssemblyExtrudeFeature::AddParticipant(ComponentOccurrence* occurrence) {
  return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
}

HRESULT CKxAssemblyExtrudeFeature::get_Definition(ExtrudeDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(Definition(), definition);
}

HRESULT CKxAssemblyExtrudeFeature::SetDefinition(ExtrudeDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  return E_NOTIMPL;
}

// The definition reads and gives back the primitive's values; the feature keeps its participants.

HRESULT CKxAssemblyExtrudeFeature::ReadExtrusion(RDxFeature*& feature, KxExtrusionValues& values) {
  feature = nullptr;
  RDxBodyModifyingFeature* modifying = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(modifying, operations));
  KX_TRY(operations->GetExtrusionValues(*modifying, values));
  feature = modifying->GetPrimitive();
  return feature ? S_OK : E_FAIL;
}

HRESULT CKxAssemblyExtrudeFeature::RedefineExtrusion(RDxFeature& feature,
                                                     const KxExtrusionValues& values) {
  RDxBodyModifyingFeature* modifying = nullptr;
  IKxAssemblyFeatureOperations* operations = nullptr;
  KX_TRY(BeginAssemblyEdit(modifying, operations));
  KX_REQUIRE(modifying->GetPrimitive() == &feature, E_FAIL);
  return operations->RedefineExtrusionCut(*modifying, values);
}

KxObject& CKxAssemblyExtrudeFeature::CopyOwner() {
  return FeaturesHub();
}

HRESULT CKxAssemblyExtrudeFeature::ReadOperation(LONG* operation) {
  KX_REQUIRE(operation, E_INVALIDARG);
  FeatureOperationEnum read = kJoinOperation;
  const HRESULT result = GetOperation(&read);
  *operation = read;
  return result;
}
