/*
 * Holds the profiles of one 3D sketch: it adds new ones through the sketch service, lists those in
 * the model and finds the object that stands for a given profile, loop or traversal. Every profile
 * object comes from one cache keyed by the model profile, whether it was just added, enumerated or
 * searched for. Lookups by loop or traversal first find the holding profile and then leave the
 * path or entity to that profile's own cache.
 */
#include "sketch3d/profiles/profiles3d.h"

#include <algorithm>

#include "apikit/document_support.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/part.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "sketch3dsvc/sketch_operations.h"

CKxProfiles3D::CKxProfiles3D(CKxSketch3D& sketch) : KxCollection(&sketch) {}

HRESULT CKxProfiles3D::AddFromSketch(Profile3D** result) {
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));

  RDxProfile3d* profile = nullptr;
  KX_TRY(service->Sketches().AddProfile3d(*sketch, profile));
  // The service can report success and still leave no profile. That becomes E_INVALIDARG here,
  // before the pointer is wrapped.
  KX_REQUIRE(profile, E_INVALIDARG);
  return WrapItem(profile, result);
}

HRESULT CKxProfiles3D::AddFromSketchInPart(Profile3D** result) {
  KX_CLEAR_OUT(result);
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  RDxComplexTemplate* root = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root));
  auto* part = KxMetaCast<RDxPart>(root);
  // The root component has to be a part. With any other root the call ends here, before the
  // service is asked to add anything.
  KX_REQUIRE(part, E_FAIL);
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));

  RDxProfile3d* profile = nullptr;
  KX_TRY(service->Sketches().AddProfile3dInPart(*part, *sketch, profile));
  KX_REQUIRE(profile, E_INVALIDARG);
  return WrapItem(profile, result);
}

CKxSketch3D& CKxProfiles3D::GetOwnerSketch() const {
  return OwnerAs<CKxSketch3D>();
}

HRESULT CKxProfiles3D::GetProfileObject(RDxProfile3d* profile, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(profile, E_INVALIDARG);
  return KxHandOut(GetOrCreateProfileObject(*profile), iid, result);
}

HRESULT CKxProfiles3D::GetPathObjectForLoop(RDxLoop3& loop, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const std::vector<RDxCurveTraversal*> steps = loop.GetSteps();
  // The emptiness test must come first, since front() on an empty vector is undefined.
  KX_REQUIRE(!steps.empty() && KxIsA<RDxCurve3Traversal>(steps.front()), E_FAIL);
  CComPtr<CKxProfile3D> profile;
  // The first step stands for the loop in the search, as profiles are searched by their
  // traversals.
  KX_TRY(FindProfileOf(*steps.front(), profile));
  // This goes straight to the path cache and does not list the profile's loops, so a gap does not
  // fail the call here; it shows when the path's items are listed.
  return KxHandOut(profile->GetOrCreatePathObject(loop), iid, result);
}

HRESULT CKxProfiles3D::GetEntityObjectForTraversal(RDxCurve3Traversal& traversal, REFIID iid,
                                                   void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxProfile3D> profile;
  KX_TRY(FindProfileOf(traversal, profile));
  // The profile searches again, this time loop by loop, because the entity object belongs to a
  // path and not to the profile directly. A stale profile fails at that point.
  return profile->GetEntityObjectForTraversal(traversal, iid, result);
}

HRESULT CKxProfiles3D::ListItems(Entries& profiles) {
  RDxSketch3d* sketch = nullptr;
  KX_TRY(GetOwnerSketch().GetSketch(sketch));
  profiles = sketch->GetProfile3ds();
  return S_OK;
}

HRESULT CKxProfiles3D::WrapItem(RDxProfile3d* const& profile, Profile3D** result) {
  return GetProfileObject(profile, KX_IID_AND_OUT(result));
}

CComPtr<CKxProfile3D> CKxProfiles3D::GetOrCreateProfileObject(RDxProfile3d& profile) {
  // The occurrence is taken from the sketch object, so profiles are seen in the same context as
  // their sketch.
  return profiles_.GetOrCreate(&profile, *this, &profile, GetOwnerSketch().Occurrence());
}

HRESULT CKxProfiles3D::FindProfileOf(const RDxCurveTraversal& traversal,
                                     CComPtr<CKxProfile3D>& result) {
  Entries profiles;
  KX_TRY(ListItems(profiles));
  const auto holder = std::ranges::find_if(profiles, [&](const RDxProfile3d* profile) {
    // Traversals are compared by address, profile by profile, and the first profile that holds
    // this one is taken.
    return std::ranges::count(profile->GetTraversals(), &traversal) > 0;
  });
  KX_REQUIRE(holder != profiles.end(), E_FAIL);
  result = GetOrCreateProfileObject(**holder);
  // S_OK promises a result that is not null, and both callers rely on it when they use the profile
  // without a test.
  return result ? S_OK : E_OUTOFMEMORY;
}
