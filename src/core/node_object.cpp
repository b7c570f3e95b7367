#include "core/node_object.h"

#include <utility>

#include "objpaths/pathed_object.h"
#include "paramcore/object.h"

void KxNoteGone(const RSeRefBase& node) {
  KxFailGoneOf(node);
}

KxNodeObject::KxNodeObject(KxObject& owner, RSeIDed* node, IKxComponentOccurrence* occurrence)
    : CKxGeomProxyImpl(owner, occurrence), node_(node) {}

HRESULT KxNodeObject::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(node_.HasTarget(), KxFailGoneOf(node_));
  *result = KxObjectHandle(node_.GetTarget());
  return S_OK;
}

HRESULT KxNodeObject::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(node_.HasTarget(), KxFailGoneOf(node_));
  auto* node = KxMetaCast<RDxObject>(node_.GetTarget());
  KX_REQUIRE(node, E_FAIL);

  FBxPath path;
  if (InContext())
    KX_TRY(Occurrence()->GetPath(&path));
  *result = FBxPathedObject(RDxFBxObject(node), std::move(path));
  return S_OK;
}
