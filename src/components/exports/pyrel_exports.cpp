/*
 * Publishes a document's building-model exports to automation clients, as a collection and an
 * object for each export. Both work on nodes in the fragment of the root component, which GetRoot
 * finds. The collection keeps two caches keyed by node, one of export objects and one of
 * definitions, and an export object asks its collection for its definition. The exporting itself
 * is left to the definition: Add ends in its Export, while Update and put_Definition end in its
 * RunAgain. Deletion goes to the export service, after which the object must leave the cache and
 * give up its node, in that order.
 */
#include "components/exports/pyrel_exports.h"

#include "apikit/argument_refusal.h"
#include "components/hub/reference_components.h"
#include "core/browser_name.h"
#include "core/companion.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "idl/host.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_bstr.h"

// The application arrives as plain IDispatch and is handed out as the typed interface. The export
// and the collection both answer their property through this function.
HRESULT KxGetTypedApplication(HostApplication** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> application;
  KX_TRY(KxGetApplication(&application));
  return KxHandOut(application, result);
}

CKxPyrelExport::CKxPyrelExport(CKxPyrelExports& owner, RDxPyrelAssociativeExport* exported)
    : KxAutomation(owner, exported) {}

// The cast holds because the constructor accepts no owner but a CKxPyrelExports.
CKxPyrelExports& CKxPyrelExport::Collection() const {
  return OwnerAs<CKxPyrelExports>();
}

// Exports support no keys. This method and the two after it clear their outputs before refusing,
// so a client that overlooks E_NOTIMPL reads no stale value.
HRESULT CKxPyrelExport::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  KxClearOuts(size, bytes);
  return E_NOTIMPL;
}

HRESULT CKxPyrelExport::TransientKeyImpl(ULONG* result) {
  KxClearOuts(result);
  return E_NOTIMPL;
}

HRESULT CKxPyrelExport::RevisionIdImpl(GUID* result) {
  KxClearOuts(result);
  return E_NOTIMPL;
}

HRESULT CKxPyrelExport::get_TypedApplication(HostApplication** result) {
  return KxGetTypedApplication(result);
}

HRESULT CKxPyrelExport::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  RDxPyrelAssociativeExport* exported = nullptr;
  // This property answers E_INVALIDARG for an export that is gone, where the other members take
  // the default code of GetNode.
  KX_TRY(GetNode(exported, E_INVALIDARG));
  KX_REQUIRE(Factory(), KxFailGone(E_INVALIDARG));
  IKxReferenceKey* const self = this;
  return KxGetCompanionObject(self, Factory(), kPyrelExportObject, result);
}

// The definition comes from the collection's cache, so a client that still holds one gets the same
// object again, with any settings it has changed there.
HRESULT CKxPyrelExport::get_Definition(PyrelExportDefinition** result) {
  KX_CLEAR_OUT(result);
  RDxPyrelAssociativeExport* exported = nullptr;
  KX_TRY(GetNode(exported));
  CComPtr<CKxPyrelExportDefinition> definition;
  KX_TRY(Collection().GetDefinitionFor(exported, definition));
  return KxHandOut(definition, result);
}

HRESULT CKxPyrelExport::RunAgain(CKxPyrelExportDefinition& definition) {
  RDxPyrelAssociativeExport* exported = nullptr;
  KX_TRY(GetNode(exported));
  return definition.RunAgain(*exported);
}

HRESULT CKxPyrelExport::put_Definition(PyrelExportDefinition* definition) {
  RDxPyrelAssociativeExport* exported = nullptr;
  KX_TRY(GetNode(exported));
  // Only an object of this program's own definition class carries settings that can be read.
  // Assigning one does not merely store it: the export runs at once.
  auto* settings = dynamic_cast<CKxPyrelExportDefinition*>(KxObject::From(definition));
  KX_REQUIRE(settings, E_INVALIDARG);
  return RunAgain(*settings);
}

// A failed deletion leaves the export live, and in the collection.
HRESULT CKxPyrelExport::Delete() {
  RDxPyrelAssociativeExport* exported = nullptr;
  KX_TRY(GetNode(exported));
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Collection().GetRoot(root));
  auto* service = KxGetStaticInterface<IKxAssociativeExportService>();
  KX_REQUIRE(service, E_FAIL);
  KX_TRY(service->DeleteExport(*root, *exported));
  // Keeps this object alive through the calls below, whatever reference the cache lets go of.
  const CComPtr<CKxPyrelExport> self(this);
  // The node reference is the cache key, so the entry must go before Rebind drops the node.
  Collection().Forget(NodeRef());
  Rebind(nullptr);
  return S_OK;
}

HRESULT CKxPyrelExport::get_OutputFilePath(BSTR* result) {
  KX_CLEAR_OUT(result);
  RDxPyrelAssociativeExport* exported = nullptr;
  KX_TRY(GetNode(exported));
  return CopyToBstr(exported->GetOutputFilePath(), result);
}

HRESULT CKxPyrelExport::get_Name(BSTR* result) {
  KX_CLEAR_OUT(result);
  RDxPyrelAssociativeExport* exported = nullptr;
  KX_TRY(GetNode(exported));
  std::wstring name;
  KX_TRY(KxGetBrowserName(exported, name));
  // An export without a browser name is reported as a failure, not as an empty text.
  KX_REQUIRE(!name.empty(), E_FAIL);
  return CopyToBstr(name, result);
}

// Runs with the cached definition, so settings changed on one that a client still holds take
// effect here.
HRESULT CKxPyrelExport::Update() {
  RDxPyrelAssociativeExport* exported = nullptr;
  KX_TRY(GetNode(exported));
  CComPtr<CKxPyrelExportDefinition> definition;
  KX_TRY(Collection().GetDefinitionFor(exported, definition));
  return definition->RunAgain(*exported);
}

// The parent is the document's component definition, not the collection.
HRESULT CKxPyrelExport::get_Parent(IDispatch** result) {
  return KxGetParentOfComponents(Factory(), result);
}

HRESULT CKxPyrelExports::GetRoot(RDxComplexTemplate*& root) {
  root = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  // GetExports walks the fragment unchecked, so a root without one counts as a failure. The root
  // may then be set all the same: use it only on success.
  return root && root->GetFragment() ? S_OK : E_FAIL;
}

HRESULT CKxPyrelExports::GetExports(std::vector<RDxPyrelAssociativeExport*>& exports) {
  // Cleared first, so a failure to reach the root leaves an empty list. The entries are plain
  // pointers to nodes the document owns.
  exports.clear();
  RDxComplexTemplate* root = nullptr;
  KX_TRY(GetRoot(root));
  for (auto* exported : root->GetFragment()->GetNodes().Items<RDxPyrelAssociativeExport>())
    exports.push_back(exported);
  return S_OK;
}

HRESULT CKxPyrelExports::GetExportObject(RDxPyrelAssociativeExport* exported,
                                         PyrelExport** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(exported, E_INVALIDARG);
  // Asking twice for the same node gives the same object while the cache has it.
  return KxHandOutMade(exports_.GetOrCreate(RSeFatTransactedRef(exported), *this, exported),
                       KX_IID_AND_OUT(result));
}

HRESULT CKxPyrelExports::GetDefinitionFor(RDxPyrelAssociativeExport* exported,
                                          CComPtr<CKxPyrelExportDefinition>& definition) {
  // With no export there is no key to cache under, so each such call makes a separate definition.
  definition = exported ? definitions_.GetOrCreate(RSeFatTransactedRef(exported), *this, exported)
                        : KxNew<CKxPyrelExportDefinition>(*this, nullptr);
  return definition ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxPyrelExports::Add(PyrelExportDefinition* definition, PyrelExport** result) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  auto* settings = dynamic_cast<CKxPyrelExportDefinition*>(KxObject::From(definition));
  KX_REQUIRE(settings, E_INVALIDARG);
  return settings->Export(result);
}

HRESULT CKxPyrelExports::get_TypedApplication(HostApplication** result) {
  return KxGetTypedApplication(result);
}

// Nothing is exported yet: the definition takes effect when the client passes it to Add.
HRESULT CKxPyrelExports::CreateDefinition(PyrelExportDefinition** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxPyrelExportDefinition> definition;
  KX_TRY(GetDefinitionFor(nullptr, definition));
  return KxHandOut(definition, result);
}

// No exports give an empty enumerator; one that cannot be handed out fails the walk.
HRESULT CKxPyrelExports::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  Entries exports;
  // A document whose root cannot be reached is treated like one without exports.
  if (FAILED(GetExports(exports)))
    exports.clear();
  return Enumerate(std::move(exports), result);
}
