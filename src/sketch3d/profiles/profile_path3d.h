#pragma once

#include <string_view>

#include "core/cache.h"
#include "core/collection.h"
#include "sketch3d/profiles/profile_entity3d.h"

class CKxProfile3D;

// Why a profile, and a path of it, no longer read: a curve deleted inside a path leaves what is
// left no chain, which a profile made anew splits where this one cannot.
inline constexpr std::wstring_view kStaleProfile =
    L"the profile is stale: a curve inside one of its paths is deleted, which leaves a gap; add "
    L"the profile anew";

// One loop of a 3D profile, as the collection of its steps over curves of 3D sketches.
class CKxProfilePath3D final
    : public KxCollection<KxTwin<KxNodeObject, ProfilePath3D, ProfilePath3DProxy>, ProfileEntity3D,
                          RDxCurve3Traversal*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override {
    return InContext() ? kProfilePath3DProxyObject : kProfilePath3DObject;
  }

  HRESULT get_Parent(Profile3D** result) override;
  HRESULT get_Closed(VARIANT_BOOL* value) override;
  HRESULT get_CompanionObject(Companion** result) override { return GetCompanion(result); }

  CKxProfile3D& GetOwnerProfile() const;
  // E_FAIL while the loop, or the profile that it belongs to, is gone.
  HRESULT GetLoop(RDxLoop3*& loop) const;

  // For one of its traversals. Null when memory is exhausted.
  CComPtr<CKxProfileEntity3D> GetOrCreateEntityObject(RDxCurve3Traversal& traversal);

 private:
  HRESULT ListItems(Entries& traversals) override;
  HRESULT WrapItem(RDxCurve3Traversal* const& traversal, ProfileEntity3D** result) override;
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

  KxCache<RSeFatTransactedRef, CKxProfileEntity3D> entities_;
};
