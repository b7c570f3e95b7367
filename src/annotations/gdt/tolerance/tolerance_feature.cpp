/*
 * Serves a tolerance feature of the model to clients, and the collection in which such features
 * are found and made. Methods that need the host's feature look it up anew through
 * GetToleranceFeature, so one that has gone shows as a failed lookup. Changes of the definition
 * travel as a whole KxToleranceFeatureRecord: ReadFeature fills it, the caller alters part of it,
 * and Redefine hands all of it to the GD&T service. New features take the same record through
 * AddFeature, and the definition objects rely on this pair for their own setters.
 */
#include "annotations/gdt/tolerance/tolerance_feature.h"

#include <string>
#include <vector>

#include "annosvc/gdt_service.h"
#include "annotations/gdt/tolerance/tolerance_feature_definitions.h"
#include "annotations/gdt/tolerance/tolerance_lookups.h"
#include "apikit/argument_refusal.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/companion.h"
#include "core/document_state.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"
#include "modelquery/fbx_object.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "paramcore/fragment.h"
#include "platform/atl/com_bstr.h"

// Both results are plain pointers, cleared before anything can fail, so an early failure leaves
// null and no old value. The service is asked of the root component itself, which is why the
// component has to be found first; a component that does not offer the service fails with E_FAIL,
// like a missing document.
HRESULT KxGetGdtEditService(CCalvoraPvtFactory* factory, RDxComplexTemplate*& component,
                            IKxGdtService*& service) {
  component = nullptr;
  service = nullptr;
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  service = KxGetInterface<IKxGdtService>(component);
  KX_REQUIRE(service, E_FAIL);
  return S_OK;
}

// An object seen through an occurrence is looked up by its path, so that the companion belongs to
// that occurrence; any other is looked up through its factory, which must exist in both cases.
HRESULT KxGetGdtCompanion(CKxGdtObjectBase& object, Companion** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object.Factory(), E_FAIL);
  IKxGeometryProxy* const self = &object;
  return object.InContext()
             ? KxGetCompanionObjectByPath(self, object.Occurrence(), kOwnTypeCode, result)
             : KxGetCompanionObject(self, object.Factory(), kOwnTypeCode, result);
}

HRESULT KxReadGdtObjectName(const VARIANT& name, std::wstring& text) {
  text.clear();
  return KxReadOptional(name, text);
}

HRESULT KxGetModelToleranceFeatures(CCalvoraPvtFactory& factory,
                                    CComPtr<CKxModelToleranceFeatures>& kept) {
  return factory.PerRepresentation(kept);
}

// The host counts its kinds from zero and the record counts them from kFirstFeatureType: host code
// 2 is stored as kFirstFeatureType + 2. The code is not checked against the last known kind,
// unlike in the definition's get_FeatureType. The record is untouched when the feature is gone.
HRESULT CKxModelToleranceFeature::ReadFeature(KxToleranceFeatureRecord& record) const {
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(GetToleranceFeature(feature));
  record.featureType = KxToleranceFeatureRecord::kFirstFeatureType + feature->GetFeatureType();
  record.faces = feature->GetFaces();
  record.children = feature->GetChildren();
  record.clientId = feature->GetClientId();
  return S_OK;
}

// The record replaces the feature's whole content, so a caller that wants to change one thing must
// start from ReadFeature; whatever it leaves empty is passed on as empty.
HRESULT CKxModelToleranceFeature::Redefine(const KxToleranceFeatureRecord& record) {
  DUx3daToleranceFeature* feature = nullptr;
  IKxGdtService* service = nullptr;
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  KX_TRY(GetToleranceFeature(feature));
  KX_TRY(GetGdtService(service));
  // The caller's record is const and its client may be blank or another's, as when it was read
  // from a client's definition, so the live client is put into a copy.
  KxToleranceFeatureRecord kept = record;
  kept.clientId = feature->GetClientId();
  const HRESULT redefined = service->RedefineToleranceFeature(*feature, kept);
  // Any success code of the service, S_FALSE for instance, is reported as plain S_OK.
  return FAILED(redefined) ? redefined : S_OK;
}

HRESULT CKxModelToleranceFeature::get_CompanionObject(Companion** result) {
  return KxGetGdtCompanion(*this, result);
}

HRESULT CKxModelToleranceFeature::get_ClientId(BSTR* id) {
  KX_CLEAR_OUT(id);
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(GetToleranceFeature(feature));
  // Whatever stops the copy of the text, the client is told E_OUTOFMEMORY.
  return SUCCEEDED(CopyToBstr(feature->GetClientId(), id)) ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxModelToleranceFeature::get_Definition(ModelToleranceFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(definition_.GetOrCreate<CKxModelToleranceFeatureDefinition>(*this),
                       KX_IID_AND_OUT(result));
}

// The definition is read completely before the feature is touched, so one that cannot be read
// leaves the feature as it was.
HRESULT CKxModelToleranceFeature::put_Definition(ModelToleranceFeatureDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  KxToleranceFeatureRecord record;
  KX_TRY(Kx3daUtil::ReadToleranceFeatureDefinition(definition, record));
  return Redefine(record);
}

// The same as Delete, through the document's other way of deleting a list of objects.
HRESULT CKxModelToleranceFeature::DeleteAlternate() {
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  DUx3daToleranceFeature* feature = nullptr;
  // A feature that is gone already counts as deleted, while the test above makes a missing
  // document a failure. Swapping the two would report success without a document.
  if (FAILED(GetToleranceFeature(feature))) {
    return S_OK;
  }
  return Kx3daUtil::DeleteObjectList(*Factory(), {feature});
}

HRESULT CKxModelToleranceFeature::get_ParentFeature(ModelToleranceFeature** result) {
  KX_CLEAR_OUT(result);
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(GetToleranceFeature(feature));
  DUx3daToleranceFeature* parent = feature->GetParent();
  // A feature at the top has no parent, which is an answer and no error: S_OK with a null result.
  if (!parent) {
    return S_OK;
  }
  // The parent is handed out in the occurrence of this feature, so a client that walks upwards
  // stays in the same context.
  return Collection().GetObjectAs(parent, Occurrence(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelToleranceFeature::Reserved1() {
  return KxNotImplemented();
}

HRESULT CKxModelToleranceFeature::Reserved2() {
  return KxNotImplemented();
}

HRESULT CKxModelToleranceFeature::get_Faces(FaceCollection** result) {
  KX_CLEAR_OUT(result);
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(GetToleranceFeature(feature));
  KX_REQUIRE(Factory(), E_FAIL);
  return KxMakeToleranceFeatureFaces(*Factory(), feature->GetFaces(), Occurrence(), result);
}

HRESULT CKxModelToleranceFeature::put_ConstrainedStatus(
    ModelToleranceFeatureConstrainedStatusEnum status) {
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(GetToleranceFeature(feature));
  // Setting the status that the feature has already succeeds at once: the document is not edited,
  // and neither document support nor service is needed.
  if (feature->GetStatus() == status) {
    return S_OK;
  }
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  IKxGdtService* service = nullptr;
  KX_TRY(GetGdtService(service));
  return service->SetConstrainedStatus(*feature, status);
}

HRESULT CKxModelToleranceFeature::get_ConstrainedStatus(
    ModelToleranceFeatureConstrainedStatusEnum* status) {
  KX_CLEAR_OUT(status);
  DUx3daToleranceFeature* feature = nullptr;
  // The host's status and the client's enum share their numbers: the value is cast here and
  // compared directly in put_ConstrainedStatus, so neither enum can be renumbered alone.
  KX_TRY(GetToleranceFeature(feature));
  *status = static_cast<ModelToleranceFeatureConstrainedStatusEnum>(feature->GetStatus());
  return S_OK;
}

HRESULT CKxModelToleranceFeature::get_DatumFeature(ModelDatumFeature** result) {
  KX_CLEAR_OUT(result);
  DUx3daToleranceFeature* feature = nullptr;
  KX_TRY(GetToleranceFeature(feature));
  const std::vector<DUx3daDatumFeature*> datumFeatures = feature->GetDatumFeatures();
  // The host may list several datum features, of which the client gets the first; an empty list
  // gives S_OK and null.
  if (datumFeatures.empty()) {
    return S_OK;
  }
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetObjectFromRefInContext(datumFeatures.front(), Occurrence(),
                                              KX_IID_AND_OUT(result));
}

HRESULT CKxModelToleranceFeatures::Add(ModelToleranceFeatureDefinition* definition, VARIANT name,
                                       ModelToleranceFeature** result) {
  return AddFeature(definition, nullptr, name, result);
}

HRESULT CKxModelToleranceFeatures::AddChild(ModelToleranceFeatureDefinition* definition,
                                            ModelToleranceFeature* parent, VARIANT name,
                                            ModelToleranceFeature** result) {
  return AddFeature(definition, parent, name, result);
}

// Add and AddChild both end here, and a null parent makes a feature at the top. Service,
// definition, name and parent are all settled before the host is asked to create anything, so a
// refused argument leaves the document unchanged.
HRESULT CKxModelToleranceFeatures::AddFeature(ModelToleranceFeatureDefinition* definition,
                                              ModelToleranceFeature* parent, const VARIANT& name,
                                              ModelToleranceFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kNotGiven));
  RDxComplexTemplate* component = nullptr;
  IKxGdtService* service = nullptr;
  KX_TRY(KxGetGdtEditService(Factory(), component, service));
  KxToleranceFeatureRecord record;
  KX_TRY(Kx3daUtil::ReadToleranceFeatureDefinition(definition, record));
  std::wstring text;
  KX_TRY(KxReadGdtObjectName(name, text));
  DUx3daToleranceFeature* parentFeature = nullptr;
  if (parent) {
    // The parent must be an object of this library that wraps a tolerance feature, since the
    // host's own feature is needed from it. An object of another class is refused as the wrong
    // kind, and one whose feature has been deleted as gone.
    auto* object = dynamic_cast<CKxModelToleranceFeature*>(KxObject::From(parent));
    KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"parent", KxArgumentFault::kWrongKind));
    KX_REQUIRE(SUCCEEDED(object->GetToleranceFeature(parentFeature)),
               KxRefuseArgument(E_INVALIDARG, L"parent", KxArgumentFault::kGone));
  }
  DUx3daToleranceFeature* made = nullptr;
  KX_TRY(service->CreateToleranceFeature(*component, parentFeature, record, text, made));
  // A service that reports success without a feature is treated as a failure, so the client does
  // not get S_OK with nothing behind it.
  KX_REQUIRE(made, E_FAIL);
  return GetObjectAs(made, nullptr, KX_IID_AND_OUT(result));
}

// A collection of faces that cannot be copied, or that is no collection of faces, makes nothing.
HRESULT CKxModelToleranceFeatures::CreateDefinition(ToleranceFeatureTypeEnum type, VARIANT faces,
                                                    ModelToleranceFeatureDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<FaceCollection> collection;
  if (!KxIsMissing(faces)) {
    // The conversion to VT_DISPATCH works in place, so it is done on a copy and the client's
    // variant stays as it was given.
    CComVariant copy;
    KX_TRY(KxCopyArgument(faces, copy, L"faces"));
    KX_REQUIRE(
        SUCCEEDED(copy.ChangeType(VT_DISPATCH)),
        KxRefuseArgument(E_FAIL, L"faces", KxArgumentFault::kWrongType, L"a FaceCollection"));
    // A variant can hold VT_DISPATCH with a null pointer and still pass the conversion; without
    // this test the next statement would call through null.
    KX_REQUIRE(copy.pdispVal, KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kNotGiven));
    KX_REQUIRE(
        SUCCEEDED(copy.pdispVal->QueryInterface(KX_IID_AND_OUT(&collection))),
        KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind, L"a FaceCollection"));
  }
  const CComPtr<CKxTransientModelToleranceFeatureDefinition> definition =
      KxNew<CKxTransientModelToleranceFeatureDefinition>(Factory(), type);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  if (collection) {
    // A face collection that holds something else than faces leaves the definition without.
    definition->put_Faces(collection);
  }
  return KxHandOut(definition, result);
}

namespace {

// Shared by the two refusals below, so that an entity fails with the same words whether it cannot
// be resolved or resolves to no object.
constexpr std::wstring_view kModelEntity = L"an object of the model";

}  // namespace

HRESULT CKxModelToleranceFeatures::GetToleranceFeature(IDispatch* entity,
                                                       ModelToleranceFeature** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KX_REQUIRE(entity, KxRefuseArgument(E_FAIL, L"entity", KxArgumentFault::kNotGiven));
  // The entity is judged first; the model is searched then, so a closed document says so.
  FBxPathedObject pathed;
  KX_TRY(KxExplainIfClosed(*this, KxExplainRefusal(KxGetPathedObject(entity, pathed), L"entity",
                                                   KxArgumentFault::kWrongKind, kModelEntity)));
  KX_TRY(KxRequireOpenDocument(*this));
  const FBxObject* object = pathed.Object();
  KX_REQUIRE(object,
             KxRefuseArgument(E_FAIL, L"entity", KxArgumentFault::kWrongKind, kModelEntity));
  RDxFragment* view = nullptr;
  KX_TRY(KxGetAnnotationView(Factory(), view));
  const MIxFBxObject* modeled = object->MIxObj();
  // From here on the entity is a valid argument, so having no view, no model entity or no matching
  // feature is answered with S_OK and null.
  if (!view || !modeled || !modeled->Entity()) {
    return S_OK;
  }
  DUx3daToleranceFeature* feature = DUx3daFindToleranceFeature(*view, modeled->Entity());
  if (!feature) {
    return S_OK;
  }
  return GetObjectAs(feature, nullptr, KX_IID_AND_OUT(result));
}

// The reference host analyses no tolerances, so each of these fails as its service does.
HRESULT CKxModelToleranceFeatures::RunAnalysis(int step) {
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  RDxComplexTemplate* component = nullptr;
  IKxGdtService* service = nullptr;
  KX_TRY(KxGetGdtEditService(Factory(), component, service));
  return service->RunToleranceAnalysis(*root, step);
}

// The three document operations differ only in the step number that RunAnalysis passes to the
// service.
HRESULT CKxModelToleranceFeatures::DocumentOperation1() {
  return RunAnalysis(1);
}

HRESULT CKxModelToleranceFeatures::DocumentOperation2() {
  return RunAnalysis(2);
}

HRESULT CKxModelToleranceFeatures::DocumentOperation3() {
  return RunAnalysis(3);
}

HRESULT CKxModelToleranceFeatures::get_DocumentFlag(VARIANT_BOOL* flag) {
  KX_CLEAR_OUT(flag);
  *flag = VARIANT_FALSE;
  RDxFragment* root = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  RDxComplexTemplate* component = nullptr;
  IKxGdtService* service = nullptr;
  KX_TRY(KxGetGdtEditService(Factory(), component, service));
  // The service writes a C++ bool, which is turned into a VARIANT_BOOL only after success; on a
  // failure the client keeps the VARIANT_FALSE set at the start.
  bool set = false;
  KX_TRY(service->GetToleranceAnalysisFlag(*root, set));
  return KxGetFlag(set, flag);
}
