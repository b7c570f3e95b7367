#include "features/hub/end_of_features.h"

#include "core/arguments/objects.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "paramcore/stop_node.h"

HRESULT CKxEndOfFeatures::Adopt(RSeIDed* marker) {
  if (marker_.IsEmpty()) {
    KX_REQUIRE(KxIsA<RDxStopNode>(marker), E_FAIL);
    marker_ = marker;
  }
  return S_OK;
}

HRESULT CKxEndOfFeatures::get_Parent(ComponentDefinition** parent) {
  KX_CLEAR_OUT(parent);
  const CComQIPtr<IKxComponentDocument> document(Factory()->DocumentSupport());
  const bool isComponent = KxAnswersAny<IKxPartDocument, IKxAssemblyDocument>(document);
  return isComponent ? document->GetComponentDefinition(parent) : S_OK;
}

HRESULT CKxEndOfFeatures::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(marker_.HasTarget(), E_FAIL);
  *result = KxObjectHandle(marker_.GetTarget());
  return S_OK;
}

HRESULT CKxEndOfFeatures::GetPathedObject(FBxPathedObject* result) {
  return KxGetProxyPathedObject(*this, result);
}
