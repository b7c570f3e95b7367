/*
 * Presents one profile of a 3D sketch to automation as a collection of its loops, each wrapped in
 * a path object. The loops are listed from the model on each call, while the path objects come
 * from one cache keyed by loop, which enumeration and lookup by traversal share. Deletion goes
 * through the sketch service, reached by way of the owning collection and its sketch.
 */
#include "sketch3d/profiles/profile3d.h"

#include <algorithm>
#include <utility>
#include "apikit/call_boundary.h"

#include "apikit/object_factory.h"
#include "core/enumerators/wires.h"
#include "core/factory/private_factory.h"
#include "sketch3d/core/sketch3d.h"
#include "sketch3d/profiles/profiles3d.h"
#include "sketch3dsvc/sketch3d_service.h"
#include "sketch3dsvc/sketch_operations.h"

HRESULT CKxProfile3D::get_Parent(Sketch3D** result) {
  return KxHandOut(&GetOwnerSketch(), result);
}

HRESULT CKxProfile3D::Delete() {
  RDxProfile3d* profile = nullptr;
  IKxSketch3dService* service = nullptr;
  KX_TRY(GetNode(profile));
  KX_TRY(GetOwnerSketch().GetSketch3DService(service));
  return service->Sketches().DeleteProfile3d(*profile);
}

HRESULT CKxProfile3D::get_Wires(Wires** result) {
  KX_CLEAR_OUT(result);
  RDxProfile3d* profile = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_TRY(GetNode(profile));
  KX_TRY(Factory()->GetObjectFactory(objects));

  KxObjectList wires;
  for (const MIxWire& wire : profile->GetWires()) {
    // A wire that cannot be wrapped ends the call before the enumerator is made, so the caller
    // gets an error and null, not a shortened list.
    KX_TRY(objects->ObjectFromWire(wire, KX_IID_AND_OUT(&wires.emplace_back())));
  }
  return KxCreateWiresEnum(std::move(wires), result);
}

CKxSketch3D& CKxProfile3D::GetOwnerSketch() const {
  return OwnerAs<CKxProfiles3D>().GetOwnerSketch();
}

CComPtr<CKxProfilePath3D> CKxProfile3D::GetOrCreatePathObject(RDxLoop3& loop) {
  // The loop is both the cache key and the node of the new object. The profile's occurrence is
  // passed on, so the path is seen in the same context as the profile.
  return paths_.GetOrCreate(&loop, *this, &loop, Occurrence());
}

HRESULT CKxProfile3D::GetEntityObjectForTraversal(RDxCurve3Traversal& traversal, REFIID iid,
                                                  void** result) {
  KX_CLEAR_OUT(result);
  Entries loops;
  // This fails for a gap in any loop, even when the traversal lies in an intact one.
  KX_TRY(ListItems(loops));
  // Steps are matched by address, so the traversal must be the very object that the loop holds,
  // not an equal one.
  const auto holder = std::ranges::find_if(loops, [&](const RDxLoop3* loop) {
    return std::ranges::count(loop->GetSteps(), &traversal) > 0;
  });
  KX_REQUIRE(holder != loops.end(), E_FAIL);

  const CComPtr<CKxProfilePath3D> path = GetOrCreatePathObject(**holder);
  KX_REQUIRE(path, E_OUTOFMEMORY);
  return KxHandOut(path->GetOrCreateEntityObject(traversal), iid, result);
}

HRESULT CKxProfile3D::ListItems(Entries& loops) {
  RDxProfile3d* profile = nullptr;
  KX_TRY(GetNode(profile));
  loops = profile->GetLoops();
  // One gap makes the whole profile unreadable: with three loops and a gap in the second, the call
  // fails for all three. The output is already filled by then, so callers must go by the returned
  // code.
  KX_REQUIRE(std::ranges::none_of(loops, &RDxLoop3::HasGap), KxFailBecause(E_FAIL, kStaleProfile));
  return S_OK;
}

HRESULT CKxProfile3D::WrapItem(RDxLoop3* const& loop, ProfilePath3D** result) {
  return KxHandOut(GetOrCreatePathObject(*loop), result);
}
