/*
 * Presents one loop of a 3D profile as a collection of its steps. Listing reads the loop from the
 * model on each call and keeps just the steps over 3D curves, and wrapping takes the entity
 * objects from a cache keyed by traversal. The owning profile uses the same cache when it looks up
 * a single traversal.
 */
#include "sketch3d/profiles/profile_path3d.h"

#include "apikit/call_boundary.h"
#include "core/factory/private_factory.h"
#include "sketch3d/profiles/profile3d.h"

HRESULT CKxProfilePath3D::get_Parent(Profile3D** result) {
  return KxHandOut(&GetOwnerProfile(), result);
}

HRESULT CKxProfilePath3D::get_Closed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxLoop3* loop = nullptr;
  KX_TRY(GetLoop(loop));
  return KxGetFlag(loop->IsClosed(), value);
}

CKxProfile3D& CKxProfilePath3D::GetOwnerProfile() const {
  return OwnerAs<CKxProfile3D>();
}

HRESULT CKxProfilePath3D::GetLoop(RDxLoop3*& loop) const {
  return GetNode(loop);
}

CComPtr<CKxProfileEntity3D> CKxProfilePath3D::GetOrCreateEntityObject(
    RDxCurve3Traversal& traversal) {
  // The path's occurrence goes on to the entity, which needs it to place its curve in context.
  return entities_.GetOrCreate(&traversal, *this, &traversal, Occurrence());
}

// Steps over curves of sketches in a plane are left out.
HRESULT CKxProfilePath3D::ListItems(Entries& traversals) {
  RDxLoop3* loop = nullptr;
  KX_TRY(GetLoop(loop));
  // The gap test comes before the output is touched, so a stale loop leaves the caller's list as
  // it was.
  KX_REQUIRE(!loop->HasGap(), KxFailBecause(E_FAIL, kStaleProfile));
  traversals.clear();
  for (RDxCurveTraversal* step : loop->GetSteps()) {
    // The cast gives null for a step of another kind. A loop of four steps, one of them over a
    // planar sketch curve, lists three, so an index here need not be the step's index in the loop.
    if (auto* traversal = KxMetaCast<RDxCurve3Traversal>(step)) {
      traversals.push_back(traversal);
    }
  }
  return S_OK;
}

HRESULT CKxProfilePath3D::WrapItem(RDxCurve3Traversal* const& traversal, ProfileEntity3D** result) {
  return KxHandOut(GetOrCreateEntityObject(*traversal), result);
}

// The same loop seen without an occurrence.
HRESULT CKxProfilePath3D::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxLoop3* loop = nullptr;
  KX_TRY(GetLoop(loop));
  if (!InContext()) {
    return KxHandOut(this, result);
  }
  // The null occurrence is what asks for the loop outside any context.
  return Factory()->GetObjectFromRefInContext(loop, nullptr, KX_IID_AND_OUT(result));
}
