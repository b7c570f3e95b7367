#pragma once

#include "core/child.h"
#include "sketch/profiles/profile_path.h"

class CKxRegionProperties;
class CKxSketchBase;
class IKxSketchProfileOperations;

// A closed or an open profile, and the collection of its paths: its loops, then its texts.
class CKxProfile final
    : public KxCollection<KxTwin<KxNodeObject, Profile, ProfileProxy>, ProfilePath, RDxNode*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return InContext() ? kProfileProxyObject : kProfileObject; }

  HRESULT get_Parent(Sketch** result) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }
  HRESULT Delete() override;
  HRESULT get_StateFlag(VARIANT_BOOL* value) override;
  HRESULT put_StateFlag(VARIANT_BOOL value) override;
  HRESULT get_RegionProperties(RegionProperties** result) override;
  HRESULT get_Wires(Wires** result) override;

  CKxSketchBase& GetOwnerSketch() const;
  // What every edit of the profile or its paths starts from.
  HRESULT BeginEdit(RDxSketch2dGeomTraverser*& profile, IKxSketchProfileOperations*& operations);

  // For one of its loops or texts. Null when memory is exhausted.
  CComPtr<CKxProfilePath> GetOrCreatePathObject(RDxNode& path);
  HRESULT GetProfileEntityObject(RDxCurve2Traversal& traversal, REFIID iid, void** result);

  // The same profile seen directly; null when that cannot be had.
  CComPtr<CKxProfile> GetNativeProfile();

 private:
  HRESULT ListItems(RDxNodes& paths) override;
  HRESULT WrapItem(RDxNode* const& path, ProfilePath** result) override;

  KxCache<RSeFatTransactedRef, CKxProfilePath> paths_;
  KxChild<CKxRegionProperties> regionProperties_;
};
