#include "core/node_object.h"

#include <memory>

#include "core/not_yet_available.h"
#include "paramcore/object.h"

KxNodeObject::KxNodeObject(KxObject& owner, RSeIDed* node, IKxComponentOccurrence* occurrence)
    : CKxGeomProxyImpl(owner, occurrence), node_(node) {}

HRESULT KxNodeObject::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(node_.HasTarget(), E_FAIL);
  *result = KxObjectHandle(node_.GetTarget());
  return S_OK;
}

HRESULT KxNodeObject::GetPathedObject(FBxPathedObject*) {
  return KxNotYetAvailable("core");
}
