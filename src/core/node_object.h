#pragma once

#include "apikit/gone.h"
#include "core/geom_proxy.h"
#include "objstore/ref.h"

// Gives the reason to the E_FAIL with which the running member may leave, once it has found its
// model object gone: that it is deleted, or that its document is closed.
void KxNoteGone(const RSeRefBase& node);

// The usual automation object: it stands for one model object, which may be deleted, come back
// on undo, or go with its document at any time.
class KxNodeObject : public CKxGeomProxyImpl {
 public:
  KxNodeObject(KxObject& owner, RSeIDed* node, IKxComponentOccurrence* occurrence = nullptr);

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  const RSeFatTransactedRef& NodeRef() const { return node_; }

  // Null while the model object is gone, and a member that then fails with E_FAIL says why.
  template <class Kind>
  Kind* NodeAs() const {
    Kind* node = node_.As<Kind>();
    if (!node)
      NoteGone();
    return node;
  }

  // The same for the first line of a member: while the model object is gone, `whenGone` (E_FAIL
  // unless the member's own rule gives another code), saying that it is deleted or that its
  // document is closed.
  template <class Kind>
  HRESULT GetNode(Kind*& node, HRESULT whenGone = E_FAIL) const {
    node = NodeAs<Kind>();
    return node ? S_OK : FailGone(whenGone);
  }

 protected:
  // Null lets go of the model object for good, as a deletion or a conversion through this object
  // does; the object still tells, from what it stood for, whether its document is closed.
  void Rebind(RSeIDed* node);

 private:
  void NoteGone() const;
  HRESULT FailGone(HRESULT whenGone) const;

  RSeFatTransactedRef node_;
  RSeFatTransactedRef letGo_;
};
