/*
 * Lists the distinct templates that a part's stamps and punch tools are placed from, and answers
 * for each by its GUID. The collection walks the part's browser nodes, turns them into template
 * GUIDs and wraps each GUID in a cached descriptor. A descriptor keeps no pointer to its template,
 * so calls that depend on it look it up again and return E_FAIL once it is gone. Calls that need
 * the placed features also fetch the node list anew through the owning collection.
 */
#include "tabledriven/qstamp/template_descriptors.h"

#include <algorithm>
#include <string>

#include "apikit/object_handle.h"
#include "components/hub/reference_components.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/component.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/services.h"
#include "tablemodel/qstamp.h"
#include "tablesvc/table_service.h"

namespace {

// The first stamp or punch tool of the template in the browser's order, or null.
const RDxFeature* FirstStampOf(const RDxNodes& nodes, const UTxGUID& guid) {
  for (const RDxNode* node : nodes) {
    const auto* feature = KxMetaCast<RDxFeature>(node);
    // A feature of no template yields an empty optional, which equals no GUID, so it drops out
    // here without a test of its own.
    if (feature && !feature->IsDeleted() && KxStampTemplateOf(feature) == guid)
      return feature;
  }
  return nullptr;
}

}  // namespace

CKxqStampTemplateDescriptor::CKxqStampTemplateDescriptor(CKxqStampTemplateDescriptors& descriptors,
                                                         const UTxGUID& guid)
    : KxAutomation(descriptors), guid_(guid) {}

const KxqStampTemplate* CKxqStampTemplateDescriptor::FindTemplate() const {
  return RSeTemplateMgr::GetTemplate(guid_);
}

HRESULT CKxqStampTemplateDescriptor::GetObject(KxObjectHandle* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const KxqStampTemplate* found = FindTemplate();
  KX_REQUIRE(found, E_FAIL);
  *result = KxObjectHandle(nullptr, *found);
  return S_OK;
}

// Asks the factory alone, without FindTemplate, so a template that is gone does not by itself make
// this fail.
HRESULT CKxqStampTemplateDescriptor::get_Parent(IDispatch** result) {
  return KxGetDefinitionParent(Factory(), result);
}

HRESULT CKxqStampTemplateDescriptor::get_SourceName(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(FindTemplate(), E_FAIL);
  RDxNodes nodes;
  KX_TRY(Descriptors().GetBrowserNodes(nodes));
  const std::wstring name = RDxTemplateUtil::GetSourceName(FirstStampOf(nodes, guid_));
  KX_REQUIRE(SUCCEEDED(CopyToBstr(name, result)), E_OUTOFMEMORY);
  // A copy can succeed and still leave a null string; that becomes E_FAIL, so S_OK comes only with
  // a string.
  return *result ? S_OK : E_FAIL;
}

HRESULT CKxqStampTemplateDescriptor::get_TemplateGuid(BSTR* result) {
  KX_CLEAR_OUT(result);
  const KxqStampTemplate* found = FindTemplate();
  KX_REQUIRE(found, E_FAIL);
  // The text form of a GUID is 38 characters with its braces, 39 with the terminator, so it fits
  // in 40.
  OLECHAR text[40] = {};
  StringFromGUID2(found->guid.GetGUID(), text, 40);
  return SUCCEEDED(CopyToBstr(text, result)) ? S_OK : E_OUTOFMEMORY;
}

// A null file name reads as an empty one, which no template is registered under.
HRESULT CKxqStampTemplateDescriptor::Replace(BSTR fileName) {
  const std::wstring name(BstrView(fileName));
  KX_REQUIRE(FindTemplate(), E_FAIL);
  RDxNodes nodes;
  KX_TRY(Descriptors().GetBrowserNodes(nodes));
  IKxTableService* service = nullptr;
  KX_TRY(KxGetTableService(Factory(), service));
  KX_TRY(service->ReplaceStampTemplate(nodes, guid_, name));
  return S_OK;
}

HRESULT CKxqStampTemplateDescriptors::GetRoot(RDxComponent*& root) {
  root = nullptr;
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory, E_FAIL);
  RDxComplexTemplate* top = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, top));
  // A root of another type casts to null and ends as E_FAIL, so callers may use the root unchecked
  // after success.
  root = KxMetaCast<RDxComponent>(top);
  return root ? S_OK : E_FAIL;
}

HRESULT CKxqStampTemplateDescriptors::GetBrowserNodes(RDxNodes& nodes) {
  nodes.clear();
  RDxComponent* root = nullptr;
  KX_TRY(GetRoot(root));
  const RDxFragment* fragment = root->GetFragment();
  KX_REQUIRE(fragment, E_FAIL);
  nodes = RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(*fragment);
  return S_OK;
}

// The GUID is both the cache key and, with the collection, what a new descriptor is built from.
// The template itself is not looked up here.
HRESULT CKxqStampTemplateDescriptors::GetDescriptorObject(const UTxGUID& guid, REFIID iid,
                                                          void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxqStampTemplateDescriptor> descriptor =
      descriptors_.GetOrCreate(guid, *this, guid);
  KX_REQUIRE(descriptor, E_FAIL);
  // QueryInterface gives the caller a reference of its own before the local pointer releases its
  // one.
  return descriptor->QueryInterface(iid, result);
}

HRESULT CKxqStampTemplateDescriptors::ListItems(Entries& templates) {
  templates.clear();
  // Punch tools are placed from templates too.
  RDxNodes nodes;
  KX_TRY(GetBrowserNodes(nodes));
  for (const RDxNode* node : nodes) {
    const std::optional<UTxGUID> guid = KxStampTemplateOf(node);
    // Deleted nodes do not count towards the order: a deleted stamp of A, then stamps of B, A and
    // B, list as B, A.
    if (guid && !node->IsDeleted() && std::ranges::find(templates, *guid) == templates.end())
      templates.push_back(*guid);
  }
  return S_OK;
}

HRESULT CKxqStampTemplateDescriptors::WrapItem(const UTxGUID& guid,
                                               qStampTemplateDescriptor** result) {
  return GetDescriptorObject(guid, KX_IID_AND_OUT(result));
}

HRESULT KxGetqStampTemplateDescriptor(CCalvoraPvtFactory* factory, const UTxGUID& guid, REFIID iid,
                                      void** result) {
  KX_CLEAR_OUT(result);
  // The null test must precede the dereference below, and an unknown GUID is turned away before a
  // descriptor can be cached for it.
  KX_REQUIRE(factory && RSeTemplateMgr::GetTemplate(guid), E_FAIL);
  CComPtr<CKxReferenceComponents> hub;
  KX_TRY(KxGetReferenceComponents(*factory, hub));
  const CComPtr<CKxqStampTemplateDescriptors> descriptors = hub->GetqStampTemplateDescriptors();
  KX_REQUIRE(descriptors, E_FAIL);
  return descriptors->GetDescriptorObject(guid, iid, result);
}
