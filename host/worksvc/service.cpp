/*
 * Creates, moves, renames and flags work planes, axes, points and coordinate systems. A placement
 * goes from Place to PlaceFeature, which makes a new feature or hands an existing one to Redefine;
 * both paths meet in Define. Define builds the new definition, drops whatever placed the feature
 * before, attaches the new one and updates the database, in that order. Coordinate systems take
 * another path, through KxPlaceCoordinateSystem.
 */
#include "worksvc/service.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/work/constraint_group.h"
#include "dsgmodel/work/definition.h"
#include "dsgmodel/work/ucs.h"
#include "objstore/database.h"
#include "paramcore/fragment.h"
#include "platform/text.h"
#include "worksvc/coordinate_systems.h"
#include "worksvc/define.h"
#include "worksvc/drawn_extent.h"

namespace {

// Names the transactions that edit an existing item; creation uses the new feature's name stem
// instead.
constexpr std::wstring_view kEditName = L"Edit Work Feature";

// Keeps the two flags opposite, so setting one clears the other. Construction geometry loses its
// browser entries, while a feature turned back is shown only when it has none, so one already
// listed is not added again.
void MarkConstruction(RDxGeometry3& feature, bool construction) {
  feature.SetWorkFlag(RDxWorkFlag::kWork, !construction);
  feature.SetWorkFlag(RDxWorkFlag::kConstruction, construction);
  if (construction) {
    for (RDxNode* parent : feature.GetBrowserParents()) {
      feature.RemoveFromBrowser(parent);
    }
    feature.RemoveFromBrowser();
    feature.SetBrowserVisible(false);
  } else if (feature.BrowserEntries().empty()) {
    feature.ShowInBrowser();
  }
}

// The origin stays as it is, and so does what a coordinate system or a derived component places.
HRESULT LetGoOfPlacement(RDxGeometry3& feature) {
  KX_REQUIRE(!feature.IsBaseGeometry(), KxRefuseOriginFeature());
  RDxNode* group = RDxSketchUtil3d::GetConstraintGroup(feature);
  for (auto* placer : RDxFragment::GetImmediateKindOfPredecessors<RDxConstraint>(feature)) {
    // The constraint group is matched by pointer because it need not be a work definition. Any
    // other placer that is no definition ends the loop with a refusal, before its own dependency
    // is removed.
    KX_REQUIRE(placer == group || KxIsA<RDxWorkDefinition>(placer),
               KxFailBecause(E_FAIL,
                             L"what places it, a coordinate system or a derived "
                             L"component, keeps it where it is"));
    feature.RemoveDependency(placer);
  }
  // The group is deleted last, since the loop still compares against it and detaches the feature
  // from it. A feature without a group is already free here.
  return group ? group->Delete() : S_OK;
}

// A feature that is grounded is moved all the same, and is grounded where it arrives.
template <class Placement>
HRESULT Define(RDxGeometry3& feature, const Placement& placement) {
  RDxNode* definition = KxDefine(*feature.GetFragment(), placement);
  // Read before the flag is cleared below. For a grounded feature this is true: the update runs
  // with the flag off, then the last SetWorkFlag turns it on again. For any other feature both
  // calls set false.
  const bool grounded = feature.IsGrounded();
  KX_TRY(LetGoOfPlacement(feature));
  // Attached only after the old placers are gone, because the loop in LetGoOfPlacement would
  // otherwise meet the new definition among them and detach it too.
  feature.AddDependency(definition);
  feature.SetWorkFlag(RDxWorkFlag::kGrounded, false);
  const HRESULT updated = feature.Database()->Update();
  // This one result gets a message about the inputs; other failures of the update go back
  // unchanged through the next line.
  KX_REQUIRE(updated != E_INVALIDARG,
             KxFailBecause(E_INVALIDARG, L"its inputs fix no position for it"));
  KX_TRY(updated);
  feature.SetWorkFlag(RDxWorkFlag::kGrounded, grounded);
  // A successful update is not enough: a definition that ends up unhealthy or suppressed still
  // makes the placement fail.
  return definition->IsHealthy() && definition->IsUnsuppressed() ? S_OK : E_FAIL;
}

template <class Placement>
HRESULT Redefine(RDxGeometry3& feature, const Placement& placement) {
  // The result of Define is also the lambda's, so Transact sees a refused or failed placement.
  return feature.Transact(kEditName, [&] { return Define(feature, placement); });
}

template <class Feature, class Placement>
HRESULT PlaceFeature(RDxFragment& fragment, const std::wstring& stem, const Placement& placement,
                     bool construction, Feature*& feature) {
  // A feature passed in is only moved: stem and construction are ignored, and its name and flags
  // stay out of it.
  if (feature) {
    return Redefine(*feature, placement);
  }
  // Kept apart from the caller's pointer, which stays null if the transaction fails and so never
  // refers to a half-made feature.
  Feature* created = nullptr;
  KX_TRY(fragment.Transact(stem, [&] {
    created = fragment.Create<Feature>();
    created->SetName(fragment.NextName(stem));
    MarkConstruction(*created, construction);
    return Define(*created, placement);
  }));
  feature = created;
  return S_OK;
}

// The feature itself does not count, so giving it the name it already has is allowed. Nodes with
// the same label that are neither work geometry nor a coordinate system do not block the name
// either.
bool IsNameTaken(const RDxGeometry3& feature, const std::wstring& name) {
  return std::ranges::any_of(feature.GetFragment()->GetNodesLabeled(name), [&](RDxNode* node) {
    const auto* other = KxMetaCast<RDxGeometry3>(node);
    return other && other != &feature && (other->IsWorkGeometry() || KxIsA<RDxUCS>(other));
  });
}

}  // namespace

HRESULT KxWorkFeatureService::Place(const KxPlaneBy::Any& placement, bool construction,
                                    RDxPlane*& plane) {
  // The text serves twice for a new plane: as the transaction's name and as the stem from which
  // NextName makes the plane's name.
  return PlaceFeature(fragment_, L"Work Plane", placement, construction, plane);
}

HRESULT KxWorkFeatureService::Place(const KxAxisBy::Any& placement, bool construction,
                                    RDxLine3*& axis) {
  return PlaceFeature(fragment_, L"Work Axis", placement, construction, axis);
}

HRESULT KxWorkFeatureService::Place(const KxPointBy::Any& placement, bool construction,
                                    RDxPoint3*& point) {
  return PlaceFeature(fragment_, L"Work Point", placement, construction, point);
}

HRESULT KxWorkFeatureService::Place(const KxCoordinateSystemBy::Any& placement, RDxUCS*& system) {
  return KxPlaceCoordinateSystem(fragment_, placement, system);
}

// Takes a reference, so it moves an existing plane and never creates one. Origin geometry is still
// refused, further down in LetGoOfPlacement.
HRESULT KxWorkFeatureService::RedefineFixedPlane(RDxPlane& plane,
                                                 const KxPlaneBy::Fixed& position) {
  return Redefine(plane, position);
}

HRESULT KxWorkFeatureService::RedefineFixedAxis(RDxLine3& axis, const KxAxisBy::Fixed& position) {
  return Redefine(axis, position);
}

HRESULT KxWorkFeatureService::RedefineFixedPoint(RDxPoint3& point,
                                                 const KxPointBy::Fixed& position) {
  return Redefine(point, position);
}

HRESULT KxWorkFeatureService::Rename(RDxGeometry3& feature, const std::wstring& name) {
  // Both checks come before the transaction, so a refused name changes nothing.
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  KX_REQUIRE(!IsNameTaken(feature, name),
             KxFailBecause(E_INVALIDARG, L"Name \"" + name + L"\" is another work feature's"));
  return feature.Transact(kEditName, [&] {
    feature.SetName(name);
    feature.SetBrowserLabel({});
    // Comes after SetName, so the system already has its new name when its members are named.
    if (auto* system = KxMetaCast<RDxUCS>(&feature)) {
      system->NameMembers();
    }
  });
}

HRESULT KxWorkFeatureService::SetConstruction(RDxGeometry3& feature, bool construction) {
  KX_REQUIRE(!feature.IsNonUserDeletable(), E_FAIL);
  return feature.Transact(kEditName, [&] { MarkConstruction(feature, construction); });
}

HRESULT KxWorkFeatureService::SetShared(RDxGeometry3& feature, bool shared) {
  return feature.Transact(kEditName, [&] { feature.SetShared(shared); });
}

HRESULT KxWorkFeatureService::SetState(RDxGeometry3& feature, RDxWorkFlag state, bool on) {
  return feature.Transact(kEditName, [&] {
    feature.SetWorkFlag(state, on);
    // Only turning grounding off refreshes what the feature depends on; turning it on, or changing
    // another flag, just sets the flag.
    if (state == RDxWorkFlag::kGrounded && !on) {
      std::ranges::for_each(feature.Dependencies(), &RDxNode::Refresh);
    }
  });
}

HRESULT KxWorkFeatureService::SetMarks(RDxUCS& system, bool first, bool second) {
  return system.Transact(kEditName, [&] { system.SetMarks({first, second}); });
}

HRESULT KxWorkFeatureService::SetSurfaceVisible(RDxBody& surface, bool visible) {
  return surface.Transact(kEditName, [&] { surface.SetSceneVisible(visible); });
}

HRESULT KxWorkFeatureService::SetSurfaceMark(RDxBody& surface, bool marked) {
  return surface.Transact(kEditName, [&] { surface.SetFlag(RDxBody::kMarkFlag, marked); });
}

KxDrawnExtent KxWorkFeatureService::GetDrawnExtent(const RDxGeometry3& feature) const {
  return KxGetDrawnExtent(feature);
}

HRESULT KxWorkFeatureService::SetDrawnExtent(RDxGeometry3& feature, const KxDrawnExtent& extent) {
  return feature.Transact(kEditName, [&] { return KxSetDrawnExtent(feature, extent); });
}

HRESULT KxRefuseOriginFeature() {
  return KxFailBecause(E_FAIL, L"a plane, axis or point of the origin stays where it is");
}
