#include "sketch/profiles/profiles.h"

#include <algorithm>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/collections.h"
#include "core/arguments/input_ids.h"
#include "core/arguments/objects.h"
#include "core/arguments/sketch_items.h"
#include "core/arguments/variants.h"
#include "dsgmodel/profile/profile_util.h"
#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/views.h"
#include "idl/collections.h"
#include "sketch/base/sketch_base.h"
#include "sketchsvc/profile_operations.h"
#include "sketchsvc/sketch_service.h"

namespace {

using Operations = IKxSketchProfileOperations;

// What a client chose to make a profile of.
struct ProfileSelection {
  RDxSketchOccGeoms geometries;
  RDxStrings texts;

  bool IsEmpty() const { return geometries.empty() && texts.empty(); }
};

using enum KxArgumentFault;

// `argument` names the entity, or the collection that holds it.
HRESULT ReadSketchEntity(IUnknown* entity, RDxSketchOccGeom& geometry, std::wstring_view argument,
                         std::wstring_view kinds) {
  KX_REQUIRE(KxAnswers(entity, kSketchEntityId),
             KxRefuseArgument(E_INVALIDARG, argument, kWrongKind, kinds));
  const RDxIGeometry2 view = KxGetSketchEntityView(entity);
  KX_REQUIRE(view, KxRefuseArgument(E_FAIL, argument, kGone));
  geometry = view.GetSketchOccGeom();
  return S_OK;
}

HRESULT ReadSelection(IUnknown* collection, ProfileSelection& selection) {
  constexpr std::wstring_view kKinds = L"a collection of sketch entities and text boxes";
  KX_REQUIRE(collection, KxRefuseArgument(E_INVALIDARG, L"entities", kNotGiven));
  KX_REQUIRE(KxAnswersAny<ObjectCollection>(collection),
             KxRefuseArgument(E_INVALIDARG, L"entities", kWrongKind, kKinds));
  return KxForEachItem(collection, [&](IUnknown* item) {
    return KxAnswers(item, kTextBoxId)
               ? KxResolveNode(item, selection.texts.emplace_back())
               : ReadSketchEntity(item, selection.geometries.emplace_back(), L"entities", kKinds);
  });
}

}  // namespace

CKxProfiles::CKxProfiles(CKxSketchBase& sketch) : KxCollection(&sketch) {}

template <class Operation, class... Inputs>
HRESULT CKxProfiles::Build(Profile** result, Operation operation, const Inputs&... inputs) {
  KX_CLEAR_OUT(result);
  KxSketchAddition add;
  KX_TRY(GetOwnerSketch().BeginAddition({}, add));

  RDxSketch2dGeomTraverser* profile = nullptr;
  KX_TRY((add.service->Profiles().*operation)(*add.sketch, inputs..., profile));
  return WrapItem(profile, result);
}

HRESULT CKxProfiles::AddRegionProfile(Profile** result) {
  return Build(result, &Operations::BuildRegionProfile);
}

HRESULT CKxProfiles::AddRegionProfileFromEntities(VARIANT_BOOL combine, VARIANT entities, VARIANT,
                                                  Profile** result) {
  KX_CLEAR_OUT(result);
  CComPtr<IDispatch> collection;
  KX_TRY(KxReadOptional(entities, collection));

  ProfileSelection selection;
  if (KxAnswers(collection, kTextBoxesId)) {
    RDxPlanarSketch* sketch = nullptr;
    KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
    return Build(result, &Operations::BuildGeometryAndTextProfile, RDxSketchOccGeoms(),
                 sketch->GetText());
  }
  if (!KxIsMissing(entities)) {
    KX_TRY(ReadSelection(collection, selection));
  }
  if (combine != VARIANT_FALSE) {
    return AddRegionProfile(result);
  }
  return selection.IsEmpty() ? Build(result, &Operations::BuildSeparateRegionProfile)
                             : Build(result, &Operations::BuildGeometryAndTextProfile,
                                     selection.geometries, selection.texts);
}

HRESULT CKxProfiles::AddOpenProfile(Profile** result) {
  return Build(result, &Operations::BuildOpenProfile);
}

HRESULT CKxProfiles::AddOpenProfileFromEntity(VARIANT entity, Profile** result) {
  KX_CLEAR_OUT(result);
  if (KxIsMissing(entity)) {
    return AddOpenProfile(result);
  }
  CComPtr<IDispatch> object;
  RDxSketchOccGeom curve;
  KX_TRY(KxConvertVariant(entity, object));
  KX_TRY(ReadSketchEntity(object, curve, L"entity", L"a sketch curve"));
  KX_REQUIRE(RDxProfileUtil::IsTraversable(curve),
             KxFailBecause(E_FAIL, L"entity is no curve that a profile can run along"));
  KX_REQUIRE(
      !KxIsA<RDxSketchRigidSetDef>(curve.GetPlanarSketch()),
      KxFailBecause(E_FAIL, L"entity lies in a sketch block's definition, which makes no profile"));
  return Build(result, &Operations::BuildOpenProfileFromGeometry, curve);
}

CKxSketchBase& CKxProfiles::GetOwnerSketch() const {
  return OwnerAs<CKxSketchBase>();
}

HRESULT CKxProfiles::GetProfileObject(RDxSketch2dGeomTraverser* profile, REFIID iid,
                                      void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE((KxIsA<RDxProfile, RDxOpenProfile>(profile)), E_INVALIDARG);
  return KxHandOut(GetOrCreateProfileObject(*profile), iid, result);
}

HRESULT CKxProfiles::GetProfilePathObject(RDxLoop& loop, REFIID iid, void** result) {
  const RDxTraversals& traversals = loop.GetTraversals();
  KX_REQUIRE(!traversals.empty() && traversals.front(), E_FAIL);
  CComPtr<CKxProfile> profile;
  KX_TRY(FindProfileOf(*traversals.front(), profile));
  return KxHandOut(profile->GetOrCreatePathObject(loop), iid, result);
}

HRESULT CKxProfiles::GetProfileEntityObject(RDxCurve2Traversal& traversal, REFIID iid,
                                            void** result) {
  CComPtr<CKxProfile> profile;
  KX_TRY(FindProfileOf(traversal, profile));
  return profile->GetProfileEntityObject(traversal, iid, result);
}

HRESULT CKxProfiles::ListItems(Entries& profiles) {
  RDxPlanarSketch* sketch = nullptr;
  KX_TRY(GetOwnerSketch().RequireInternalSketch(sketch));
  profiles = sketch->GetProfiles();
  return S_OK;
}

HRESULT CKxProfiles::WrapItem(RDxSketch2dGeomTraverser* const& profile, Profile** result) {
  return GetProfileObject(profile, KX_IID_AND_OUT(result));
}

CComPtr<CKxProfile> CKxProfiles::GetOrCreateProfileObject(RDxSketch2dGeomTraverser& profile) {
  return profiles_.GetOrCreate(&profile, *this, &profile, GetOwnerSketch().Occurrence());
}

HRESULT CKxProfiles::FindProfileOf(const RDxCurve2Traversal& traversal,
                                   CComPtr<CKxProfile>& result) {
  Entries profiles;
  KX_TRY(ListItems(profiles));
  const auto holder = std::ranges::find_if(profiles, [&](const RDxSketch2dGeomTraverser* profile) {
    return std::ranges::count(profile->GetTraversals(), &traversal) > 0;
  });
  KX_REQUIRE(holder != profiles.end(), E_FAIL);
  result = GetOrCreateProfileObject(**holder);
  return result ? S_OK : E_OUTOFMEMORY;
}
