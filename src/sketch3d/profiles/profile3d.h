#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "sketch3d/profiles/profile_path3d.h"

class CKxProfiles3D;
class CKxSketch3D;

// A profile of a 3D sketch, and the collection of its paths: one for each of its loops.
class CKxProfile3D final : public KxCollection<KxTwin<KxNodeObject, Profile3D, Profile3DProxy>,
                                               ProfilePath3D, RDxLoop3*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return InContext() ? kProfile3DProxyObject : kProfile3DObject; }

  HRESULT get_Parent(Sketch3D** result) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT Delete() override;
  HRESULT get_Wires(Wires** result) override;

  CKxSketch3D& GetOwnerSketch() const;

  // For one of its loops. Null when memory is exhausted.
  CComPtr<CKxProfilePath3D> GetOrCreatePathObject(RDxLoop3& loop);
  // E_FAIL for a traversal of none of its loops.
  HRESULT GetEntityObjectForTraversal(RDxCurve3Traversal& traversal, REFIID iid, void** result);

 private:
  HRESULT ListItems(Entries& loops) override;
  HRESULT WrapItem(RDxLoop3* const& loop, ProfilePath3D** result) override;

  KxCache<RSeFatTransactedRef, CKxProfilePath3D> paths_;
};
