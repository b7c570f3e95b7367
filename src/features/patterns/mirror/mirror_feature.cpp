#include "features/patterns/mirror/mirror_feature.h"

#include "core/factory/private_factory.h"
#include "featsvc/feature_creator.h"
#include "featsvc/feature_service.h"
#include "featsvc/patterns/pattern_operations.h"
#include "idl/enumerators.h"

namespace {

CKxTransientMirrorFeatureDefinition* TransientBehind(MirrorFeatureDefinition* definition) {
  return dynamic_cast<CKxTransientMirrorFeatureDefinition*>(KxObject::From(definition));
}

}  // namespace

// The feature.

HRESULT CKxMirrorFeature::get_MirrorPlane(IDispatch** plane) {
  KX_CLEAR_OUT(plane);
  CComPtr<MirrorFeatureDefinition> definition;
  KX_TRY(get_Definition(&definition));
  return definition->get_MirrorPlane(plane);
}

HRESULT CKxMirrorFeature::put_MirrorPlane(IDispatch* plane) {
  KX_REQUIRE(plane, E_INVALIDARG);
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  return edits->SetMirrorPlane(*pattern, plane);
}

// The image holds no node of its own for a solid feature; a surface feature's image is its sheet.
HRESULT CKxMirrorFeature::get_MirroredObjects(ObjectsEnumerator** objects) {
  KX_CLEAR_OUT(objects);
  RDxPattern* pattern = nullptr;
  KX_TRY(GetPattern(pattern));
  std::vector<RSeFatTransactedRef> taken;
  for (RDxNode* node : pattern->GetAllOccurrenceNodes()) {
    const auto* feature = KxMetaCast<RDxFeature>(node);
    if (!feature) {
      taken.emplace_back(node);
    } else if (feature->IsSurfaceFeature() && feature->GetOutputBody()) {
      taken.emplace_back(feature->GetOutputBody());
    }
  }
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->MakeCollectionFromRefs(taken, Occurrence(), KX_IID_AND_OUT(objects));
}

HRESULT CKxMirrorFeature::AddParticipant(ComponentOccurrence*) {
  return E_NOTIMPL;
}

HRESULT CKxMirrorFeature::get_Definition(MirrorFeatureDefinition** definition) {
  KX_CLEAR_OUT(definition);
  return KxHandOut(definition_.GetOrCreate(KxFeatureOwner(*this)), definition);
}

HRESULT CKxMirrorFeature::put_Definition(MirrorFeatureDefinition* definition) {
  KX_REQUIRE(definition, E_INVALIDARG);
  CKxTransientMirrorFeatureDefinition* given = TransientBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  RDxPattern* pattern = nullptr;
  IKxPatternEdits* edits = nullptr;
  KX_TRY(BeginPatternEdit(pattern, edits));
  KxMirrorRecord record;
  CComPtr<ObjectCollection> features;
  KX_TRY(given->get_PatternedFeatures(&features));
  CComPtr<IDispatch> plane;
  KX_TRY(given->get_MirrorPlane(&plane));
  PatternCreationMethodEnum method = kIdenticalPatternCreation;
  KX_TRY(given->get_CreationMethod(&method));
  FeatureOperationEnum operation = kJoinOperation;
  KX_TRY(given->get_Operation(&operation));
  KX_REQUIRE(operation == kJoinOperation || operation == kNewBodyOperation, E_INVALIDARG);
  record.inputs.features = features;
  record.inputs.creationMethod = method;
  record.inputs.createNewSolids = operation == kNewBodyOperation;
  record.plane = plane;
  KX_TRY(edits->RedefineMirror(*pattern, record));
  return S_OK;
}

// The collection.

HRESULT CKxMirrorFeatures::Create(const KxMirrorRecord& record, MirrorFeature** result) {
  IKxFeatureService* service = nullptr;
  KX_TRY(GetFeatureService(service));
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  RDxFeature* feature = nullptr;
  KX_TRY(service->Patterns().CreateMirrorPattern(*root, record, feature));
  return WrapNewFeature(feature, result);
}

HRESULT CKxMirrorFeatures::AddWithFlag(ObjectCollection* features, IDispatch* plane,
                                       VARIANT_BOOL alternate, MirrorFeature** result) {
  KX_REQUIRE(features && plane && result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  const LONG method =
      alternate != VARIANT_FALSE ? kAdjustToModelPatternCreation : kIdenticalPatternCreation;
  return Add(features, plane, VARIANT_FALSE, method, result);
}

HRESULT CKxMirrorFeatures::Add(ObjectCollection* features, IDispatch* plane,
                               VARIANT_BOOL removeOriginal, LONG creationMethod,
                               MirrorFeature** result) {
  KX_REQUIRE(features && plane && result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KxMirrorRecord record;
  record.inputs.features = features;
  record.inputs.creationMethod = creationMethod;
  record.plane = plane;
  record.removeOriginal = removeOriginal != VARIANT_FALSE;
  return Create(record, result);
}

HRESULT CKxMirrorFeatures::AddByDefinition(MirrorFeatureDefinition* definition,
                                           MirrorFeature** result) {
  KX_REQUIRE(definition && result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  CKxTransientMirrorFeatureDefinition* given = TransientBehind(definition);
  KX_REQUIRE(given, E_FAIL);
  CComPtr<ObjectCollection> features;
  KX_TRY(given->get_PatternedFeatures(&features));
  PatternCreationMethodEnum method = kIdenticalPatternCreation;
  KX_TRY(given->get_CreationMethod(&method));
  CComPtr<IDispatch> plane;
  KX_TRY(given->get_MirrorPlane(&plane));
  VARIANT_BOOL remove = VARIANT_FALSE;
  KX_TRY(given->get_RemoveOriginal(&remove));
  CComPtr<ObjectCollection> solids;
  KX_TRY(given->get_ParticipatingSolids(&solids));
  KxMirrorRecord record;
  record.inputs.features = features;
  record.inputs.solids = solids;
  record.inputs.creationMethod = method;
  record.plane = plane;
  record.removeOriginal = remove != VARIANT_FALSE;
  return Create(record, result);
}

HRESULT CKxMirrorFeatures::CreateDefinition(ObjectCollection* features, IDispatch* plane,
                                            LONG creationMethod, MirrorFeatureDefinition** result) {
  KX_REQUIRE(features && plane && result, E_INVALIDARG);
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  const CComPtr<CKxTransientMirrorFeatureDefinition> made =
      KxNew<CKxTransientMirrorFeatureDefinition>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  KX_TRY(made->QueryInterface(KX_IID_AND_OUT(result)));
  KX_TRY(made->put_PatternedFeatures(features));
  KX_TRY(made->put_MirrorPlane(plane));
  return made->put_CreationMethod(static_cast<PatternCreationMethodEnum>(creationMethod));
}
