// What the kinds build on.

#include "features/base/part_feature_base.h"

#include "apikit/call_boundary.h"
#include "core/factory/private_factory.h"
#include "featsvc/common_operations.h"
#include "featsvc/feature_creator.h"
#include "features/dimensions/feature_dimensions.h"
#include "features/hub/part_features.h"
#include "paramcore/parameters/real.h"
#include "parameters/parameter_object.h"
#include "sheetmodel/flat_pattern.h"

CKxPartFeatureBase::CKxPartFeatureBase(const KxFeatureSubject& subject)
    : KxNodeObject(subject.hub, &subject.node, subject.occurrence) {}

// Defined here, where CKxFeatureDimensions is a complete type; the header only forward-declares it
// for dimensions_.
CKxPartFeatureBase::~CKxPartFeatureBase() = default;

// Fits only a part's feature. The code below tests IsAssemblyFeature() first, since the owner of
// an assembly's feature is the assembly's hub.
CKxPartFeatures& CKxPartFeatureBase::Hub() const {
  return OwnerAs<CKxPartFeatures>();
}

HRESULT KxGetFeatureServiceOfFeature(CKxPartFeatureBase& feature, IKxFeatureService*& service) {
  service = nullptr;
  const CCalvoraPvtFactory* factory = feature.Factory();
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(factory->GetFeatureService(service));
  // A success with no service becomes E_FAIL, so after S_OK the pointer can be used without a
  // test.
  return service ? S_OK : E_FAIL;
}

namespace {

HRESULT RefuseAssemblyEdit() {
  return KxFailBecause(E_FAIL, L"a feature of an assembly takes no such edit");
}

}  // namespace

HRESULT CKxPartFeatureBase::GetFeature(RDxFeature*& feature) const {
  feature = GetInternalFeature();
  return feature ? S_OK : KxFailGone();
}

HRESULT CKxPartFeatureBase::BeginEdit(RDxFeature*& feature, IKxFeatureCreator*& creator) const {
  // The feature is fetched first, so one that is gone is reported as gone even where an assembly's
  // feature would be refused.
  KX_TRY(GetFeature(feature));
  // An assembly's features are edited through its feature service alone.
  KX_REQUIRE(!IsAssemblyFeature(), RefuseAssemblyEdit());
  return Hub().GetFeatureCreator(creator);
}

HRESULT CKxPartFeatureBase::BeginEdit(RDxFeature*& feature,
                                      IKxCommonFeatureOperations*& operations) const {
  KX_TRY(GetFeature(feature));
  return GetCommonOperations(operations);
}

HRESULT CKxPartFeatureBase::GetCommonOperations(IKxCommonFeatureOperations*& operations) const {
  IKxFeatureCreator* creator = nullptr;
  KX_REQUIRE(!IsAssemblyFeature(), RefuseAssemblyEdit());
  KX_TRY(Hub().GetFeatureCreator(creator));
  // Points to what the creator refers to, so it is borrowed: the caller does not own it.
  operations = &creator->Common();
  return S_OK;
}

bool CKxPartFeatureBase::IsBodyBaseFeature() const {
  const RDxFeature* feature = GetInternalFeature();
  return feature && feature->GetStartedBody();
}

HRESULT CKxPartFeatureBase::IsInFlatPattern(bool& inFlatPattern) const {
  inFlatPattern = false;
  // The order decides the answer: an assembly's feature, and one in a part without sheet metal,
  // give false with S_OK before the feature is read, even when it is gone. Only in a sheet metal
  // part does a missing feature, fragment or flat pattern interface give E_FAIL.
  if (IsAssemblyFeature()) {
    return S_OK;
  }
  KX_REQUIRE(Hub().Factory()->DocumentSupport(), E_FAIL);
  if (!Hub().IsSheetMetalPart()) {
    return S_OK;
  }
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature && feature->GetFragment(), E_FAIL);
  const IFxFlatPattern* flatPattern = feature->Database()->Interfaces().Find<IFxFlatPattern>();
  KX_REQUIRE(flatPattern, E_FAIL);
  inFlatPattern = flatPattern->IsFlatPatternFragment(*feature->GetFragment());
  return S_OK;
}

HRESULT CKxPartFeatureBase::GetStateFlag(RDxStateSlot<bool> slot, VARIANT_BOOL* value) const {
  KX_CLEAR_OUT(value);
  bool flag = false;
  KX_TRY(GetStateValue(slot, flag));
  return KxGetFlag(flag, value);
}

HRESULT CKxPartFeatureBase::GetStateParameter(RDxStateSlot<RDxReal> slot, Parameter** result) {
  KX_CLEAR_OUT(result);
  RDxReal* parameter = nullptr;
  KX_TRY(GetState(slot, parameter));
  return KxGetParameterObject(*Factory(), parameter, result);
}

HRESULT CKxPartFeatureBase::WrapInContext(RSeIDed* node, REFIID iid, void** result) {
  return Factory()->GetObjectFromRefInContext(node, Occurrence(), iid, result);
}

HRESULT CKxPartFeatureBase::GetFeatureOperation(LONG* operation) const {
  // Join is stored before the feature is read, so a feature that is gone or has no operation gives
  // E_FAIL with join in the out value.
  KX_TRY(KxGetValue(kJoinOperation, operation));
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature && feature->GetOperation(), E_FAIL);
  switch (*feature->GetOperation()) {
    case RDxOperationEnum::kCut:
      return KxGetValue(kCutOperation, operation);
    case RDxOperationEnum::kIntersect:
      return KxGetValue(kIntersectOperation, operation);
    case RDxOperationEnum::kSurface:
      return KxGetValue(kSurfaceOperation, operation);
    // An assembly's feature starts no body of its own: a new body is one only as it is stored,
    // and a join is always a join there.
    case RDxOperationEnum::kNewBody:
      // For a part the body decides over the stored code: new body stored on a feature that
      // started no body reads as join. For an assembly the stored code stands.
      return KxGetValue(
          IsAssemblyFeature() || IsBodyBaseFeature() ? kNewBodyOperation : kJoinOperation,
          operation);
    default:
      // The mirror case: a part's feature stored as a join that did start a body reads as new
      // body, while one of an assembly stays a join. Codes without a case of their own are
      // answered the same way.
      return KxGetValue(
          !IsAssemblyFeature() && IsBodyBaseFeature() ? kNewBodyOperation : kJoinOperation,
          operation);
  }
}

HRESULT CKxPartFeatureBase::SetFeatureOperation(LONG operation) {
  RDxFeature* feature = nullptr;
  IKxCommonFeatureOperations* operations = nullptr;
  // The type of operations picks the protected BeginEdit, which refuses an assembly's feature with
  // E_FAIL before anything is changed.
  KX_TRY(BeginEdit(feature, operations));
  return operations->SetFeatureOperation(*feature, operation);
}

HRESULT CKxPartFeatureBase::get_FeatureDimensions(FeatureDimensions** result) {
  KX_REQUIRE(result, E_FAIL);
  return KxHandOut(dimensions_.GetOrCreate(*this), result);
}

HRESULT CKxPartFeatureBase::GetFeatureDimensionObject(UCxFeatureDimensionStateAttr* dimension,
                                                      REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(dimension, E_INVALIDARG);
  // The same child that get_FeatureDimensions hands out. The local reference keeps it alive
  // through the call below.
  const CComPtr<CKxFeatureDimensions> dimensions = dimensions_.GetOrCreate(*this);
  KX_REQUIRE(dimensions, E_FAIL);
  return dimensions->GetOrCreateDimensionObject(*dimension, iid, result);
}
