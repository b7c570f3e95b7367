/*
 * Lists the imports and drawing underlays of a part or assembly, wraps them as components and
 * makes the definitions from which new ones are added. Nodes come from the root's fragment, and
 * their objects from one cache keyed by node and occurrence, so that listing an import and adding
 * it lead to the same object. A client first creates a definition, for a file or for an exchange
 * address, and then passes it to Add, which picks the import path by the definition's class.
 */
#include "components/imported/imported_components.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "compmodel/imports.h"
#include "compmodel/underlays.h"
#include "components/hub/reference_components.h"
#include "components/imported/building_model_components.h"
#include "components/imported/data_exchange_definition.h"
#include "components/imported/generic_definition.h"
#include "components/imported/import_options.h"
#include "components/imported/qbx_definition.h"
#include "core/browser_name.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"
#include "idl/components.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_variant.h"
#include "platform/text.h"
#include "underlays/dwg/imports.h"

namespace {

bool IsDrawingName(const std::wstring& name) {
  // The length test must come first, since size() - 4 would wrap around for a shorter name and
  // substr would throw. For "a.dwg" the size is 5 and the last four characters start at index 1.
  return name.size() >= 4 &&
         EqualsIgnoringCase(std::wstring_view(name).substr(name.size() - 4), L".dwg");
}

}  // namespace

CKxReferenceComponents& CKxImportedComponents::Hub() const {
  return OwnerAs<CKxReferenceComponents>();
}

HRESULT CKxImportedComponents::GetRoot(RDxComplexTemplate*& root) {
  root = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  // A root without a fragment counts as no root; GetImports relies on this when it uses the
  // fragment without a test.
  return root && root->GetFragment() ? S_OK : E_FAIL;
}

HRESULT CKxImportedComponents::GetImports(std::vector<RDxNode*>& imports) {
  imports.clear();
  RDxComplexTemplate* root = nullptr;
  KX_TRY(GetRoot(root));
  // The fragment's own order becomes the order of the collection, and nodes of other kinds are
  // skipped.
  for (RDxNode* node : root->GetFragment()->GetNodes().Items<RDxNode>()) {
    if (KxMetaCast<RDxAssociativeImportedCollector>(node) ||
        KxMetaCast<RDxDwgUnderlayGenerator>(node)) {
      imports.push_back(node);
    }
  }
  return S_OK;
}

// The kind of the object follows the translator that made the import.
HRESULT CKxImportedComponents::GetOrCreateComponent(RDxNode* component,
                                                    IKxComponentOccurrence* occurrence,
                                                    CComPtr<CKxImportedComponentBase>& object) {
  object.Release();
  KX_REQUIRE(component, E_INVALIDARG);
  // A deleted node is refused before the cache is searched, so that an object made earlier is not
  // handed out for it.
  KX_REQUIRE(!component->IsDeleted(), E_FAIL);
  // The occurrence is part of the key: one import seen through two occurrences has two objects,
  // and a third for the null occurrence.
  const KxRefContextKey key{RSeFatTransactedRef(component), occurrence};
  if ((object = components_.Find(key)))
    return S_OK;
  // An underlay has no synchronizer and so no translator to go by; it is settled before the
  // collector is looked for.
  if (auto* generator = KxMetaCast<RDxDwgUnderlayGenerator>(component)) {
    const CComPtr<CKxImportedComponentBase> made =
        KxMakeUnderlayComponent(*this, generator, occurrence);
    // The object is made outside the cache here, so it is put in by hand, and the caller gets what
    // the cache returns.
    object = components_.Insert(key, made);
    return object ? S_OK : E_OUTOFMEMORY;
  }
  auto* collector = KxMetaCast<RDxAssociativeImportedCollector>(component);
  KX_REQUIRE(collector, E_FAIL);
  const RDxAssociativeImportedSynchronizer* synchronizer = collector->GetSynchronizer();
  // Without a synchronizer the translator is unknown, and with it the kind of object to make.
  KX_REQUIRE(synchronizer, E_FAIL);
  const UTxGUID& translator = synchronizer->GetTranslator();
  if (translator == FWxTransUtilsSupport::PyrelTransServerGuid) {
    object = components_.GetOrCreate<CKxImportedQBXComponent>(key, *this, collector, occurrence);
  } else if (translator == FWxTransUtilsSupport::PyrelTDXTransServerGuid) {
    // A kind is chosen only when an object is first made; later calls for the same key end at the
    // cache search above.
    object = components_.GetOrCreate<CKxImportedDataExchangeComponent>(key, *this, collector,
                                                                       occurrence);
  } else {
    // Any translator other than the two above gives a generic component, so a new translator needs
    // a branch of its own only if its component behaves differently.
    object =
        components_.GetOrCreate<CKxImportedGenericComponent>(key, *this, collector, occurrence);
  }
  return object ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxImportedComponents::GetComponentObject(RDxNode* component,
                                                  IKxComponentOccurrence* occurrence, REFIID iid,
                                                  void** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxImportedComponentBase> object;
  // The result is already null here, so a failure leaves the client no stale pointer.
  KX_TRY(GetOrCreateComponent(component, occurrence, object));
  return KxHandOut(object, iid, result);
}

HRESULT CKxImportedComponents::WrapItem(RDxNode* const& component, ImportedComponent** result) {
  // Items of the collection are the plain objects, outside any occurrence.
  return GetComponentObject(component, nullptr, KX_IID_AND_OUT(result));
}

// A node answers to its own name, else to its browser label, else to the label of its import.
KxItemNames CKxImportedComponents::NamesOf(RDxNode* const& component) {
  std::wstring name = component->GetName();
  if (name.empty())
    KxGetBrowserName(component, name);
  if (name.empty()) {
    // An underlay has no collector, so for it the search ends with the browser label.
    if (const auto* collector = KxMetaCast<RDxAssociativeImportedCollector>(component))
      name = collector->GetLabel();
  }
  // A node with none of the three gets no names at all, rather than one empty name that an empty
  // key could match.
  if (name.empty())
    return {};
  return {name};
}

HRESULT CKxImportedComponents::get_Parent(IDispatch** result) {
  return KxGetParentOfComponents(Factory(), result);
}

// Where nothing can be listed, there is nothing to walk; an import that cannot be wrapped fails
// the walk.
HRESULT CKxImportedComponents::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  Entries imports;
  if (FAILED(GetImports(imports)))
    imports.clear();
  return Enumerate(std::move(imports), result);
}

HRESULT CKxImportedComponents::CreateDefinition(BSTR fullFileName,
                                                ImportedComponentDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  std::wstring name;
  KX_TRY(KxReadFileName(fullFileName, L"fullFileName", name));
  // A seeded drawing is accepted by name even where no such file exists.
  KX_REQUIRE(RDxForeignFile::Exists(name) || KxIsSeededDrawing(name),
             KxRefuseSourceName(E_INVALIDARG, L"fullFileName"));
  // All three tests must hold for an underlay; a drawing that is open as a document goes on to the
  // translators below. The cheap test of the extension runs first and spares other files the
  // second one.
  if (IsDrawingName(name) && KxIsUnderlayDrawing(name) && !RDxForeignFile::IsOpenDocument(name))
    return KxCreateUnderlayDefinition(*this, name, result);
  const FWxTransUtilsSupport* translator = FWxTransUtilsSupport::Find(name);
  // The file exists but no translator takes it.
  KX_REQUIRE(translator, E_FAIL);
  if (translator->GetClsid() == FWxTransUtilsSupport::PyrelTransServerGuid)
    return KxHandOutMade(KxNew<CKxImportedQBXComponentDefinition>(*this, name),
                         KX_IID_AND_OUT(result));
  if (translator->GetClsid() == FWxTransUtilsSupport::PyrelTDXTransServerGuid) {
    return KxHandOutMade(
        KxNew<CKxImportedDataExchangeComponentDefinition>(*this, KxDataExchangeOptions()),
        KX_IID_AND_OUT(result));
  }
  // The file name is kept in the definition until Add; nothing is imported yet.
  return KxHandOutMade(KxNew<CKxImportedGenericComponentDefinition>(*this, name),
                       KX_IID_AND_OUT(result));
}

HRESULT CKxImportedComponents::Add(ImportedComponentDefinition* definition,
                                   ImportedComponent** result) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // Nothing is added to a closed document, whatever the definition.
  RDxComplexTemplate* root = nullptr;
  KX_TRY(GetRoot(root));
  KxObject* object = KxObject::From(definition);
  // S_FALSE means that the definition is not an underlay's, and the search goes on. Any other
  // code, success or failure, is the final answer.
  if (const HRESULT underlay = KxAddUnderlay(*this, object, result); underlay != S_FALSE)
    return underlay;
  // A dynamic_cast gives null for an object of another class, so a definition that matches none of
  // the three classes ends at the refusal below.
  if (auto* generic = dynamic_cast<CKxImportedGenericComponentDefinition*>(object))
    return generic->AddTo(*this, result);
  if (auto* building = dynamic_cast<CKxImportedQBXComponentDefinition*>(object))
    return building->AddTo(*this, result);
  if (auto* exchange = dynamic_cast<CKxImportedDataExchangeComponentDefinition*>(object)) {
    // The check is needed here too, because CreateDefinition makes an exchange definition without
    // asking for the document's type.
    KX_REQUIRE(Factory() && Factory()->GetDocumentType() == KxDocumentType::kAssembly,
               KxFailBecause(E_FAIL, L"only an assembly imports through an exchange"));
    return exchange->AddTo(*this, result);
  }
  return KxRefuseArgument(E_FAIL, L"definition", KxArgumentFault::kWrongKind,
                          L"an imported component definition");
}

HRESULT CKxImportedComponents::CreateDataExchangeDefinition(BSTR address, VARIANT options,
                                                            ImportedComponentDefinition** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  std::wstring urn;
  // The address passes the same check as a file name, so a null or empty one is refused.
  KX_TRY(KxReadFileName(address, L"address", urn));
  IDispatch* given = nullptr;
  KX_TRY(KxReadOptionsArgument(options, given));
  KX_REQUIRE(Factory() && Factory()->GetDocumentType() == KxDocumentType::kAssembly, E_FAIL);

  KxDataExchangeOptions map;
  // Options are optional: with none given, the map holds only the address.
  if (given) {
    CComPtr<NameValueMap> values;
    KX_REQUIRE(
        SUCCEEDED(given->QueryInterface(KX_IID_AND_OUT(&values))),
        KxRefuseArgument(E_INVALIDARG, L"options", KxArgumentFault::kWrongKind, L"a NameValueMap"));
    KX_TRY(KxReadDataExchangeOptions(*values, map));
  }
  // The address is stored after the client's options, so it replaces an entry named Urn among
  // them: with Urn "a" in the options and address "b", the map holds "b".
  map[L"Urn"] = urn;
  return KxHandOutMade(KxNew<CKxImportedDataExchangeComponentDefinition>(*this, std::move(map)),
                       KX_IID_AND_OUT(result));
}

CComPtr<CKxImportedComponents> KxGetImportedComponents(CCalvoraPvtFactory& factory) {
  CComPtr<CKxReferenceComponents> hub;
  // Null stands both for a hub that could not be had and for a hub that gave no collection; a
  // caller tests the pointer and learns no cause.
  return SUCCEEDED(KxGetReferenceComponents(factory, hub)) ? hub->GetImportedComponents() : nullptr;
}
