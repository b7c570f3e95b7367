/*
 * Answers a client's calls on one imported model. Most operations fetch the import collector from
 * the component's node for the present call and read their answer from it, so nothing about the
 * link is stored here. Deleting the import or suppressing its link goes through the import
 * service, which also needs the document's root. The base has no definition to give or take; the
 * generic kind overrides the getter and keeps one definition.
 */
#include "components/imported/imported_component.h"

#include "compmodel/imports.h"
#include "components/imported/generic_definition.h"
#include "components/imported/imported_components.h"
#include "core/factory/private_factory.h"
#include "objstore/services.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"

CKxImportedComponentBase::CKxImportedComponentBase(CKxImportedComponents& owner, RSeIDed* component,
                                                   IKxComponentOccurrence* occurrence)
    : CKxReferenceComponentBase(owner, component, occurrence) {}

// The constructor takes no other kind of owner, which is what makes this cast hold.
CKxImportedComponents& CKxImportedComponentBase::Components() const {
  return OwnerAs<CKxImportedComponents>();
}

// The three pointers are of use only after S_OK: where just the service is missing, the collector
// and the root are already filled in.
HRESULT CKxImportedComponentBase::GetImport(RDxAssociativeImportedCollector*& collector,
                                            RDxComplexTemplate*& root,
                                            IKxAssociativeImportService*& service) const {
  root = nullptr;
  service = nullptr;
  KX_TRY(GetNode(collector));
  KX_TRY(Components().GetRoot(root));
  service = KxGetStaticInterface<IKxAssociativeImportService>();
  return service ? S_OK : E_FAIL;
}

HRESULT CKxImportedComponentBase::GetRoot(RDxComplexTemplate*& root) const {
  return Components().GetRoot(root);
}

bool CKxImportedComponentBase::IsLinkLive(const RDxAssociativeImportedCollector& collector) {
  return collector.IsLinkLive();
}

HRESULT CKxImportedComponentBase::GetType(LONG* type) {
  // The type code comes from the kind of object and not from the node, so without this test a
  // component whose node is gone would still answer.
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  return KxGetValue(TypeCode(), type);
}

HRESULT CKxImportedComponentBase::GetParent(IDispatch** parent) {
  KX_REQUIRE(NodeRef().HasTarget(), KxFailGone());
  return Components().get_Parent(parent);
}

HRESULT CKxImportedComponentBase::GetLinkedToFile(VARIANT_BOOL* linked) {
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  // A link that is merely out of date still counts as linked.
  return KxGetFlag(!collector->IsLinkBroken() && !collector->IsLinkDisabled(), linked);
}

HRESULT CKxImportedComponentBase::GetName(BSTR* name) {
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  const std::wstring& own = collector->GetName();
  // The import's label stands in while the collector has no name of its own.
  return CopyToBstr(own.empty() ? collector->GetLabel() : own, name);
}

// A missing file outweighs a link that is only out of date; suppression and the stop node
// outweigh everything.
HRESULT CKxImportedComponentBase::GetHealthStatus(LONG* status) {
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  const bool broken = collector->IsLinkBroken() || collector->IsLinkDisabled();
  LONG health = kOutOfDateHealth;
  // A broken or disabled link never counts as up to date, even if the collector does not report
  // itself out of date. With its files present such a link is sick; with a file missing it is
  // comatose. A whole link that is out of date keeps the initial value as long as its files
  // resolve.
  if (!broken && !collector->IsOutOfDate()) {
    health = kUpToDateHealth;
  } else if (!collector->AllSourceFilesExistAndResolved()) {
    health = kComatoseHealth;
  } else if (broken) {
    health = kSickHealth;
  }
  // These two tests run last and overwrite the health found above. The later one wins, so a
  // suppressed import beyond the stop node answers kBeyondStopNodeHealth.
  if (!collector->IsUnsuppressed())
    health = kSuppressedHealth;
  if (!RDxBrowserUtil::IsAnyNodeAboveStopNode(*collector))
    health = kBeyondStopNodeHealth;
  return KxGetValue(health, status);
}

HRESULT CKxImportedComponentBase::GetClassFlag(VARIANT_BOOL* flag) {
  return KxGetFlag(true, flag);
}

HRESULT CKxImportedComponentBase::DeleteComponent() {
  RDxAssociativeImportedCollector* collector = nullptr;
  RDxComplexTemplate* root = nullptr;
  IKxAssociativeImportService* service = nullptr;
  KX_TRY(GetImport(collector, root, service));
  // RefusesFutureFiles is true unless a kind overrides it, so by default an import of a newer
  // release's file cannot be deleted.
  KX_REQUIRE(!RefusesFutureFiles() || !collector->IsFuture(), E_FAIL);
  return service->DeleteImport(*root, *collector);
}

HRESULT CKxImportedComponentBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  // The null occurrence asks for the object outside any assembly context, so a component seen
  // through an occurrence also answers with the plain one.
  return Components().GetComponentObject(collector, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxImportedComponentBase::GetDefinition(IDispatch**) {
  // get_Definition has already cleared the client's pointer, so it stays null here.
  return E_NOTIMPL;
}

HRESULT CKxImportedComponentBase::SetDefinition(IDispatch*) {
  return E_NOTIMPL;
}

HRESULT CKxImportedComponentBase::GetSuppressLinkToFile(VARIANT_BOOL* suppressed) {
  RDxAssociativeImportedCollector* collector = nullptr;
  KX_TRY(GetNode(collector));
  // Either of the collector's two suppression states is enough.
  return KxGetFlag(collector->IsSuppressLink() || collector->IsLinkSuppressed(), suppressed);
}

HRESULT CKxImportedComponentBase::SetSuppressLinkToFile(VARIANT_BOOL suppressed) {
  RDxAssociativeImportedCollector* collector = nullptr;
  RDxComplexTemplate* root = nullptr;
  IKxAssociativeImportService* service = nullptr;
  KX_TRY(GetImport(collector, root, service));
  KX_REQUIRE(!collector->IsFuture(), E_FAIL);
  // Any nonzero VARIANT_BOOL suppresses the link, 1 as well as -1.
  return service->SuppressLink(*root, *collector, suppressed != VARIANT_FALSE);
}

// The one definition is kept while the component lives, so that its entities and options stay
// as the client left them.
HRESULT CKxImportedGenericComponentBase::GetDefinition(IDispatch** result) {
  CComPtr<CKxImportedGenericComponentDefinition> definition;
  const HRESULT got = KxGetLiveDefinition(*this, definition_, definition);
  // S_FALSE, the answer while the link is not live, is a success code. Only a comparison with S_OK
  // keeps the null definition from being handed out.
  KX_REQUIRE(got == S_OK, got);
  // The pointer is asked for as ImportedComponentDefinition but stored through an IDispatch
  // pointer, which holds only while that interface derives from IDispatch.
  return KxHandOut(definition, IidOf<ImportedComponentDefinition>(),
                   reinterpret_cast<void**>(result));
}
