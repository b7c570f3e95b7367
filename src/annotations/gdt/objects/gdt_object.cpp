/*
 * Answers the members that GD&T objects share. Those that need the node resolve it on every call,
 * so an object that a client still holds reports an error or does nothing once its node is gone.
 * Reads go to the node, a rename goes through the GD&T service found on the node, and a deletion
 * through Kx3daUtil.
 */
#include "annotations/gdt/objects/gdt_object.h"

#include <string>

#include "annosvc/gdt_service.h"
#include "annotations/core/lookups.h"
#include "annotations/gdt/objects/gdt_collection.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "idl/common.h"
#include "objstore/services.h"
#include "platform/atl/com_bstr.h"

CKxGdtObjectBase::CKxGdtObjectBase(KxObject& owner, RDxConstraint* node,
                                   IKxComponentOccurrence* occurrence)
    : KxNodeObject(owner, node, occurrence) {}

HRESULT CKxGdtObjectBase::GetGdtService(IKxGdtService*& service) const {
  service = nullptr;
  RDxConstraint* node = nullptr;
  KX_TRY(GetConstraint(node));
  service = KxGetInterface<IKxGdtService>(node);
  KX_REQUIRE(service, E_FAIL);
  return S_OK;
}

HRESULT CKxGdtObjectBase::get_ApplicationDispatch(IDispatch** result) {
  return KxGetApplication(result);
}

HRESULT CKxGdtObjectBase::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  return Kx3daUtil::GetAnnotationParent(*factory, result);
}

HRESULT CKxGdtObjectBase::get_HealthStatus(LONG* status) {
  KX_CLEAR_OUT(status);
  RDxConstraint* node = nullptr;
  KX_TRY(GetConstraint(node, E_INVALIDARG));
  return KxGetNodeHealthStatus(*node, status);
}

HRESULT CKxGdtObjectBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxConstraint* node = nullptr;
  KX_TRY(GetConstraint(node, E_INVALIDARG));
  // A failed label lookup also comes back empty, so it falls through to the node's own name
  // instead of failing the call.
  std::wstring label = KxGdtBrowserLabel(*node);
  if (label.empty()) {
    label = node->GetName();
  }
  return CopyToBstr(label, name);
}

HRESULT CKxGdtObjectBase::put_Name(BSTR name) {
  RDxConstraint* node = nullptr;
  // Testing the first character refuses an empty string in the same way as null, before the node
  // is looked at.
  KX_REQUIRE(name && *name, KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  // Resolved ahead of GetGdtService, which resolves the node again but would answer E_FAIL for a
  // gone one; this order gives the client E_INVALIDARG.
  KX_TRY(GetConstraint(node, E_INVALIDARG));
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  IKxGdtService* service = nullptr;
  KX_TRY(GetGdtService(service));
  return service->RenameObject(*node, std::wstring(BstrView(name)));
}

// An object that is already gone has nothing left to delete.
HRESULT CKxGdtObjectBase::Delete() {
  // Checked before the node, so a missing document is E_FAIL and not the S_OK of a node that is
  // gone.
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  RDxConstraint* node = nullptr;
  if (FAILED(GetConstraint(node))) {
    return S_OK;
  }
  return Kx3daUtil::DeleteObjects(*Factory(), {node});
}

HRESULT CKxGdtObjectBase::GetNativeObject(IKxReferenceKey** result) {
  return GetNativeObjectAs(KX_IID_AND_OUT(result));
}
