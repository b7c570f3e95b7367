#include "sketch/profiles/profile.h"

#include <algorithm>
#include <utility>

#include "apikit/object_factory.h"
#include "core/enumerators/wires.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "sketch/base/sketch_base.h"
#include "sketch/profiles/profiles.h"
#include "sketch/profiles/region_properties.h"
#include "sketchsvc/profile_operations.h"
#include "sketchsvc/sketch_service.h"

HRESULT CKxProfile::get_Parent(Sketch** result) {
  return KxHandOut(&GetOwnerSketch(), result);
}

HRESULT CKxProfile::Delete() {
  RDxSketch2dGeomTraverser* profile = nullptr;
  IKxSketchProfileOperations* operations = nullptr;
  KX_TRY(BeginEdit(profile, operations));
  return operations->DeleteProfile(*profile);
}

HRESULT CKxProfile::get_StateFlag(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxProfile* profile = nullptr;
  KX_TRY(GetNode(profile));
  return KxGetFlag(!profile->IsFlagOn(RDxProfile::kStateOffFlag), value);
}

HRESULT CKxProfile::put_StateFlag(VARIANT_BOOL value) {
  RDxProfile* profile = nullptr;
  KX_TRY(GetNode(profile));
  const bool stateOff = value == VARIANT_FALSE;
  if (stateOff == profile->IsFlagOn(RDxProfile::kStateOffFlag)) {
    return S_OK;
  }
  IKxSketchService* service = nullptr;
  KX_TRY(GetOwnerSketch().GetSketchService(service));
  return service->Profiles().SetProfileFlag(*profile, stateOff);
}

HRESULT CKxProfile::get_RegionProperties(RegionProperties** result) {
  return KxHandOut(regionProperties_.GetOrCreate(*this), result);
}

HRESULT CKxProfile::get_Wires(Wires** result) {
  KX_CLEAR_OUT(result);
  RDxSketch2dGeomTraverser* profile = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_TRY(GetNode(profile));
  KX_TRY(Factory()->GetObjectFactory(objects));

  KxObjectList wires;
  for (const MIxWire& wire : profile->GetWires()) {
    KX_TRY(objects->ObjectFromWire(wire, KX_IID_AND_OUT(&wires.emplace_back())));
  }
  return KxCreateWiresEnum(std::move(wires), result);
}

CKxSketchBase& CKxProfile::GetOwnerSketch() const {
  return OwnerAs<CKxProfiles>().GetOwnerSketch();
}

HRESULT CKxProfile::BeginEdit(RDxSketch2dGeomTraverser*& profile,
                              IKxSketchProfileOperations*& operations) {
  IKxSketchService* service = nullptr;
  KX_TRY(GetNode(profile));
  KX_TRY(GetOwnerSketch().GetSketchService(service));
  operations = &service->Profiles();
  return S_OK;
}

CComPtr<CKxProfilePath> CKxProfile::GetOrCreatePathObject(RDxNode& path) {
  return paths_.GetOrCreate(&path, *this, &path, Occurrence());
}

HRESULT CKxProfile::GetProfileEntityObject(RDxCurve2Traversal& traversal, REFIID iid,
                                           void** result) {
  RDxSketch2dGeomTraverser* profile = nullptr;
  KX_TRY(GetNode(profile));
  const RDxLoops loops = profile->GetLoops();
  const auto holder = std::ranges::find_if(loops, [&](const RDxLoop* loop) {
    return std::ranges::count(loop->GetTraversals(), &traversal) > 0;
  });
  KX_REQUIRE(holder != loops.end(), E_FAIL);

  const CComPtr<CKxProfilePath> path = GetOrCreatePathObject(**holder);
  KX_REQUIRE(path, E_OUTOFMEMORY);
  return KxHandOut(path->GetOrCreateEntityObject(traversal), iid, result);
}

CComPtr<CKxProfile> CKxProfile::GetNativeProfile() {
  CComPtr<IKxReferenceKey> native;
  return SUCCEEDED(GetNativeObject(&native)) ? KxOwnObject<CKxProfile>(native) : nullptr;
}

HRESULT CKxProfile::ListItems(RDxNodes& paths) {
  RDxSketch2dGeomTraverser* profile = nullptr;
  KX_TRY(GetNode(profile));
  const RDxLoops loops = profile->GetLoops();
  const RDxStrings texts = profile->GetStrings();
  paths.assign(loops.begin(), loops.end());
  paths.insert(paths.end(), texts.begin(), texts.end());
  return S_OK;
}

HRESULT CKxProfile::WrapItem(RDxNode* const& path, ProfilePath** result) {
  return KxHandOut(GetOrCreatePathObject(*path), result);
}
