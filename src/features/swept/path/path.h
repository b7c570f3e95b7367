#pragma once

#include <memory>

#include "core/cache.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "core/twin.h"
#include "dsgmodel/profile/loop3.h"
#include "features/swept/path/path_owner.h"
#include "idl/features/swept/path.h"

class CKxPath;

// A curve of a path, as the path runs over it, seen directly or through an occurrence.
class CKxPathEntity final : public KxTwin<KxNodeObject, PathEntity, PathEntityProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kPathEntityProxyObject : kPathEntityObject;
  }

  KX_MEMBERS(PathEntityProxy);

 private:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
};

// A chain of curves that a feature follows, seen directly or through an occurrence. It stands
// for a chain that the host made for a client, or for a loop of a sketch, to which it lends a
// chain of its own while it lives.
class CKxPath final
    : public KxCollection<KxTwin<KxNodeObject, Path, PathProxy>, PathEntity, RDxCurveTraversal*> {
 public:
  // `hub` is a KxPathOwner.
  CKxPath(KxObject& hub, RSeIDed* path, IKxComponentOccurrence* occurrence);
  ~CKxPath() override;

  LONG TypeCode() const override { return InContext() ? kPathProxyObject : kPathObject; }

  HRESULT get_Closed(VARIANT_BOOL* value) override;
  HRESULT get_Wires(IDispatch** result) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }

  // Null while the chain or loop behind it is gone.
  RDxLoop3* GetLoop3();
  CComPtr<CKxPathEntity> GetOrCreateEntityObject(RDxCurveTraversal& traversal);
  // The same path seen without an occurrence.
  HRESULT GetNativePath(CComPtr<CKxPath>& native);

 private:
  HRESULT ListItems(Entries& traversals) override;
  HRESULT WrapItem(RDxCurveTraversal* const& traversal, PathEntity** result) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;

  // The steps stay with the loop of the sketch, which the lent chain only refers to.
  void ReleaseLentLoop() { lent_.reset(); }

  KxCache<RSeFatTransactedRef, CKxPathEntity> entities_;
  std::unique_ptr<RDxLoop3> lent_;
};
