/*
 * Serves a part's placed qStamps and punch tools as components, through a collection that lists,
 * finds and places them and an object that answers for one of them. A component goes from its node
 * to the matching part feature, by way of the part's features hub, for its name, its health and
 * the breaking of its link. Placing takes two steps: CreateDefinition has the table service open a
 * template file and keeps the handle in a definition, then Add places that handle and uses the
 * definition up. The new component comes from the same cache that serves the listed ones.
 */
#include "tabledriven/qstamp/qstamp_components.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "components/hub/reference_components.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/model/kinds.h"
#include "dsgmodel/component.h"
#include "features/hub/part_features.h"
#include "features/patterns/qstamp/qstamp_feature.h"
#include "features/patterns/reference/reference_feature.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/qstamp/qstamp_definition.h"
#include "tabledriven/qstamp/template_descriptors.h"
#include "tablemodel/qstamp.h"
#include "tablesvc/table_service.h"

namespace {

// The part's features hub; E_FAIL without a factory.
HRESULT GetPartFeatures(CCalvoraPvtFactory* factory, CComPtr<CKxPartFeatures>& hub) {
  KX_REQUIRE(factory, E_FAIL);
  return factory->PerRepresentation(hub);
}

}  // namespace

// A component.

CKxqStampComponentBase::CKxqStampComponentBase(CKxqStampComponents& components, RSeIDed* feature)
    : CKxReferenceComponentBase(components, feature, nullptr) {}

// The path is empty, and the type code beside the feature is what marks the pick as a component
// and not as the part feature of the same node. The result is cleared before the node is looked
// up, so a failure leaves an empty object.
HRESULT CKxqStampComponentBase::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = FBxPathedObject();
  auto* feature = NodeAs<RDxFeature>();
  KX_REQUIRE(feature, KxFailGone());
  *result = FBxPathedObject(RDxFBxObject(feature, kqStampComponentObject), FBxPath());
  return S_OK;
}

HRESULT CKxqStampComponentBase::get_ReferencedDocumentDescriptor(IDispatch** result) {
  return KxGetNullObject(result);
}

HRESULT CKxqStampComponentBase::get_ReferencedFileDescriptor(IDispatch** result) {
  return KxGetNullObject(result);
}

// The pointer is released first, so a failure leaves it null. GetName, GetHealthStatus and
// BreakLink look the feature up anew in each call and hold it no longer than that.
HRESULT CKxqStampComponentBase::GetFeatureObject(CComPtr<PartFeature>& feature) {
  feature.Release();
  RDxNode* node = nullptr;
  KX_TRY(GetNode(node));
  CComPtr<CKxPartFeatures> hub;
  KX_TRY(GetPartFeatures(Factory(), hub));
  return hub->GetFeatureObject(node, nullptr, KX_IID_AND_OUT(&feature));
}

HRESULT CKxqStampComponentBase::GetType(LONG* type) {
  // The answer is a constant, but a component whose node is gone has to fail instead of still
  // giving its type.
  KX_REQUIRE(NodeAs<RDxNode>(), KxFailGone());
  return KxGetValue(kqStampComponentObject, type);
}

HRESULT CKxqStampComponentBase::GetParent(IDispatch** parent) {
  KX_REQUIRE(NodeAs<RDxNode>(), KxFailGone());
  return KxGetParentOfComponents(Factory(), parent);
}

HRESULT CKxqStampComponentBase::GetLinkedToFile(VARIANT_BOOL* linked) {
  return KxGetFlag(false, linked);
}

HRESULT CKxqStampComponentBase::GetClassFlag(VARIANT_BOOL* flag) {
  return KxGetFlag(true, flag);
}

HRESULT CKxqStampComponentBase::GetName(BSTR* name) {
  CComPtr<PartFeature> feature;
  KX_TRY(GetFeatureObject(feature));
  return feature->get_Name(name);
}

HRESULT CKxqStampComponentBase::GetHealthStatus(LONG* status) {
  *status = kUnknownHealth;
  CComPtr<PartFeature> feature;
  KX_TRY(GetFeatureObject(feature));
  HealthStatusEnum health = kUnknownHealth;
  KX_TRY(feature->get_HealthStatus(&health));
  *status = health;
  return S_OK;
}

HRESULT CKxqStampComponentBase::BreakLink() {
  CComPtr<PartFeature> feature;
  KX_TRY(GetFeatureObject(feature));
  // The three-flag operation is reached through the implementing class, so a feature object of
  // another class ends in E_FAIL.
  auto* base = dynamic_cast<CKxReferenceFeatureBase*>(KxObject::From(feature));
  KX_REQUIRE(base, E_FAIL);
  return base->ApplyThreeFlagOperation(VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE);
}

// The base class builds the key, and this overwrites bytes 2 and 3 with the kind 2, leaving the
// length as it was. The write ends at offset 2 + 2 = 4, which is why a key shorter than four bytes
// is refused.
HRESULT CKxqStampComponentBase::KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) {
  KX_REQUIRE(size && bytes, E_INVALIDARG);
  KX_TRY(CKxReferenceComponentBase::KeyImpl(keyContext, size, bytes));
  KX_REQUIRE(*bytes && *size >= 4, E_FAIL);
  const std::uint16_t kind = 2;
  std::memcpy(*bytes + 2, &kind, sizeof kind);
  return S_OK;
}

// Goes by name: the component's own name is the key into the part's reference features, so the
// result depends on the name at the moment of the call.
HRESULT CKxqStampComponentBase::get_ReferenceFeature(ReferenceFeature** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CComBSTR name;
  KX_TRY(get_Name(&name));
  CComPtr<CKxPartFeatures> hub;
  KX_TRY(GetPartFeatures(Factory(), hub));
  CComPtr<ReferenceFeatures> features;
  KX_TRY(hub->get_ReferenceFeatures(&features));
  return features->get_Item(CComVariant(name.m_str), result);
}

// Each call makes a new definition, current in this transaction only.
HRESULT CKxqStampComponentBase::get_Definition(qStampDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  KX_TRY(GetNode(feature));
  *result = nullptr;
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(KxGetTableService(Factory(), service)), E_FAIL);
  ULONGLONG handle = 0;
  KX_TRY(service->OpenComponentStampDefinition(feature, handle));
  const CComPtr<CKxqStampDefinition> definition =
      KxNew<CKxqStampDefinition>(*this, handle, CKxqStampDefinition::OfComponent{});
  // Without the object nothing else would give the handle back. Once the object exists its
  // destructor does so, and later steps need no release of their own.
  if (!definition) {
    service->ReleaseStampDefinition(handle);
    return E_OUTOFMEMORY;
  }
  return KxHandOut(definition, result);
}

HRESULT CKxqStampComponentBase::get_TemplateDescriptor(qStampTemplateDescriptor** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const auto* feature = NodeAs<RDxFeature>();
  KX_REQUIRE(feature && !feature->IsDeleted(), KxFailGone());
  // A punch tool placed without a definition has no template.
  const std::optional<UTxGUID> stamp = KxStampTemplateOf(feature);
  KX_REQUIRE(stamp, E_FAIL);
  return KxGetqStampTemplateDescriptor(Factory(), *stamp, KX_IID_AND_OUT(result));
}

// A component is seen in its own part alone.
HRESULT CKxqStampComponentBase::get_Sketches(SketchesEnumerator** result) {
  return KxGetStampSketches(Factory(), NodeAs<RDxFeature>(), nullptr, result);
}

// The collection.

HRESULT CKxqStampComponents::GetComponentObject(RSeIDed* feature, REFIID iid, void** result) {
  KX_REQUIRE(feature && result, E_INVALIDARG);
  *result = nullptr;
  const RSeFatTransactedRef key(feature);
  // The cache gives the component already held for this feature or makes one, so clients that ask
  // twice share one object. The local pointer drops its reference on return; the client's own
  // comes from QueryInterface.
  const CComPtr<CKxqStampComponent> component = components_.GetOrCreate(key, *this, feature);
  KX_REQUIRE(component, E_FAIL);
  return component->QueryInterface(iid, result);
}

HRESULT CKxqStampComponents::ListItems(Entries& features) {
  features.clear();
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  RDxComplexTemplate* root = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  const auto* component = KxMetaCast<RDxComponent>(root);
  KX_REQUIRE(component, E_FAIL);
  // Punch tools are placed from templates too, and are components as qStamps are.
  for (RDxFeature* stamp : RDxKxUtil::GetQStampsOf(*component)) {
    // Only S_OK counts, so another success code such as S_FALSE leaves the feature out of the
    // list.
    if (KxClassifyBaseFeature(stamp) == S_OK)
      features.emplace_back(stamp);
  }
  return S_OK;
}

HRESULT CKxqStampComponents::WrapItem(const RSeFatTransactedRef& feature,
                                      qStampComponent** result) {
  // An entry is a reference taken when the list was made, and its feature may be gone by the time
  // it is wrapped.
  KX_REQUIRE(feature.HasTarget(), E_INVALIDARG);
  return GetComponentObject(feature.GetTarget(), KX_IID_AND_OUT(result));
}

// The result is looked at before anything is placed; a definition is placed here once, and only
// in its own document.
HRESULT CKxqStampComponents::Add(qStampDefinition* definition, qStampComponent** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  IKxTableService* service = nullptr;
  KX_TRY(KxGetTableService(Factory(), service));
  auto* made = dynamic_cast<CKxqStampDefinition*>(KxObject::From(definition));
  KX_REQUIRE(made, KxRefuseArgument(
                       E_FAIL, L"definition",
                       definition ? KxArgumentFault::kWrongKind : KxArgumentFault::kNotGiven));
  // A handle is numbered by its own document's service, where this part's could bear the same.
  KX_REQUIRE(made->Factory() == Factory(),
             KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kOtherDocument));
  const ULONGLONG handle = made->GetDefinitionHandle();
  KX_REQUIRE(handle, KxFailBecause(E_FAIL, L"the definition is used up, or its stamp is gone"));
  RSeIDed* placed = nullptr;
  KX_TRY(service->PlaceStamp(handle, placed));
  KX_REQUIRE(placed, E_INVALIDARG);
  // Comes after the service has placed the stamp, so a refused placement leaves the definition
  // ready for another try.
  made->UseUp();
  return GetComponentObject(placed, KX_IID_AND_OUT(result));
}

// Unlike the qStamps collection, the file is not asked first whether it serves.
HRESULT CKxqStampComponents::CreateDefinition(BSTR fileName, qStampDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const std::wstring name(BstrView(fileName));
  KX_REQUIRE(!name.empty(), E_INVALIDARG);
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(KxGetTableService(Factory(), service)), E_FAIL);
  ULONGLONG handle = 0;
  KX_TRY(KxRecode(service->OpenStampDefinition(name, handle), E_FAIL));
  KX_REQUIRE(handle, E_FAIL);
  // This constructor leaves the definition fresh, so its inputs can be set, which those of a
  // component's own definition cannot.
  const CComPtr<CKxqStampDefinition> made = KxNew<CKxqStampDefinition>(*this, handle);
  if (!made) {
    service->ReleaseStampDefinition(handle);
    return E_OUTOFMEMORY;
  }
  return KxHandOut(made, result);
}

HRESULT CKxqStampComponents::get_Parent(IDispatch** result) {
  return KxGetParentOfComponents(Factory(), result);
}
