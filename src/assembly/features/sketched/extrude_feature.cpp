#include "assembly/features/sketched/extrude_feature.h"

#include "core/not_yet_available.h"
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
  return KxNotYetAvailable("assembly extrusion definitions");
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
  return KxNotYetAvailable("assembly extrusion definitions");
}

HRESULT CKxAssemblyExtrudeFeature::SetDefinition(ExtrudeDefinition* definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  return E_NOTIMPL;
}
