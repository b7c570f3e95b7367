#include "assembly/features/sketched/extrude_feature.h"

#include "core/not_yet_available.h"
#include "dsgmodel/features/sketched/extrude.h"
#include "idl/sketch/profiles.h"

namespace {

// The primitive keeps its operation at state 0, as the assembly's features of every kind do.
constexpr RDxStateSlot<RDxOperationEnum> kOperation = {0};

}  // namespace

HRESULT CKxAssemblyExtrudeFeature::GetExtentType(PartFeatureExtentEnum& kind) const {
  return KxGetExtrusionExtentType(*this, kind);
}

HRESULT CKxAssemblyExtrudeFeature::GetFacesType0(Faces** faces) {
  return GetFacesOfType(FaceQueryType::kStart, faces);
}

HRESULT CKxAssemblyExtrudeFeature::GetFacesType1(Faces** faces) {
  return GetFacesOfType(FaceQueryType::kEnd, faces);
}

HRESULT CKxAssemblyExtrudeFeature::GetFacesType2(Faces** faces) {
  return GetFacesOfType(FaceQueryType::kSide, faces);
}

HRESULT CKxAssemblyExtrudeFeature::GetTaperParameter(Parameter** taper) {
  return GetStateParameter(RDxExtrusion::kTaper, taper);
}

HRESULT CKxAssemblyExtrudeFeature::GetOperation(FeatureOperationEnum* operation) {
  KX_TRY(KxGetValue(kJoinOperation, operation));
  RDxOperationEnum stored = {};
  KX_TRY(GetStateValue(kOperation, stored));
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

HRESULT CKxAssemblyExtrudeFeature::GetProfile(Profile** profile) {
  return GetStateObject(RDxExtrusion::kProfile, profile);
}

HRESULT CKxAssemblyExtrudeFeature::SetProfile(Profile* profile) {
  KX_REQUIRE(profile, E_INVALIDARG);
  return KxNotYetAvailable("assembly extrusion definitions");
}

HRESULT CKxAssemblyExtrudeFeature::GetExtentKind(PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  PartFeatureExtentEnum read = {};
  KX_TRY(GetExtentType(read));
  return KxGetValue(read, kind);
}

HRESULT CKxAssemblyExtrudeFeature::GetExtent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  PartFeatureExtentEnum kind = {};
  KX_TRY(GetExtentType(kind));
  return extent_.HandOut(*this, kind, false, extent);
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

HRESULT CKxAssemblyExtrudeFeature::GetSecondExtent(PartFeatureExtent** extent) {
  KX_CLEAR_OUT(extent);
  VARIANT_BOOL twoSided = VARIANT_FALSE;
  KX_TRY(GetTwoSided(&twoSided));
  KX_REQUIRE(twoSided, E_FAIL);
  return secondExtent_.HandOut(*this, kDistanceExtent, true, extent);
}

HRESULT CKxAssemblyExtrudeFeature::GetSecondExtentKind(PartFeatureExtentEnum* kind) {
  KX_CLEAR_OUT(kind);
  RDxTerminationEnum termination = {};
  KX_TRY(GetStateValue(RDxExtrusion::kSecondTermination, termination));
  KX_REQUIRE(termination == RDxTerminationEnum::kDistance, E_FAIL);
  return KxGetValue(kDistanceExtent, kind);
}

HRESULT CKxAssemblyExtrudeFeature::GetTwoSided(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxFeature* feature = nullptr;
  KX_TRY(GetFeature(feature));
  return KxGetFlag(feature->GetValue(RDxExtrusion::kSecondTermination).has_value(), value);
}

HRESULT CKxAssemblyExtrudeFeature::GetSecondTaperParameter(Parameter** taper) {
  KX_CLEAR_OUT(taper);
  VARIANT_BOOL twoSided = VARIANT_FALSE;
  KX_TRY(GetTwoSided(&twoSided));
  return twoSided ? GetStateParameter(RDxExtrusion::kSecondTaper, taper) : S_OK;
}

HRESULT CKxAssemblyExtrudeFeature::get_Definition(ExtrudeDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxNotYetAvailable("assembly extrusion definitions");
}

HRESULT CKxAssemblyExtrudeFeature::SetDefinition(ExtrudeDefinition* definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  return E_NOTIMPL;
}
