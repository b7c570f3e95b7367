#include "core/node_object.h"

#include <utility>

#include "objpaths/pathed_object.h"
#include "paramcore/object.h"

void KxNoteGone(const RSeRefBase& node) {
  KxFailGoneOf(node);
}

KxNodeObject::KxNodeObject(KxObject& owner, RSeIDed* node, IKxComponentOccurrence* occurrence)
    : CKxGeomProxyImpl(owner, occurrence), node_(node) {}

void KxNodeObject::Rebind(RSeIDed* node) {
  if (!node && !node_.IsEmpty())
    letGo_ = node_;
  node_ = node;
}

void KxNodeObject::NoteGone() const {
  if (node_.IsDeleted())
    KxNoteGone(node_);
  else if (node_.IsEmpty() && !letGo_.IsEmpty())
    KxNoteGone(letGo_);
}

HRESULT KxNodeObject::FailGone(HRESULT whenGone) const {
  return KxFailGoneOf(node_.IsEmpty() && !letGo_.IsEmpty() ? letGo_ : node_, whenGone);
}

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
