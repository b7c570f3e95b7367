/*
 * Makes mid-surface features over picked bodies, in a part or across the occurrences of an
 * assembly, and keeps a table of thicknesses by body. On creation the first pick decides the
 * route: without an occurrence path it leads to ResolveBodies and a part's feature, with one to
 * ResolveOccurrenceBodies and an assembly's feature. Either way the picks are checked before a
 * transaction opens, and the inputs and one placeholder sheet for each are then stored in the
 * feature. An edit takes its route from the container of the feature instead. The thickness table
 * stands apart: making and editing features neither fills nor reads it.
 */
#include "mid_surface_editor.h"

#include "featsvc/surfaces/placeholder_sheet.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "asmmodel/features/feature_making.h"
#include "dsgmodel/assembly.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/features/simulation_definition.h"
#include "dsgmodel/occurrence_path.h"
#include "dsgmodel/part.h"
#include "dsgmodel/topology.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

// The bodies that the picks name, each once, all of one part: the feature's own when one is given.
HRESULT ResolveBodies(const RDxPart* part, const std::vector<FBxPathedObject>& picks,
                      RDxBodies& bodies) {
  KX_REQUIRE(!picks.empty(), KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kEmpty));
  for (const FBxPathedObject& pick : picks) {
    // A pick seen through an occurrence gives no object here, so it is refused below instead of
    // being taken for the part's own body.
    const MIxFBxObject* object = pick.Path().IsNull() ? pick.As<MIxFBxObject>() : nullptr;
    const MIxBODY handle(object ? object->Entity() : MIxENTITY());
    RDxBody* body = handle ? handle.Body() : nullptr;
    KX_REQUIRE(body && !body->IsDeleted(),
               KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kGone));
    const auto* owner = KxMetaCast<RDxPart>(body->GetFragment()->GetContainer());
    // Without a given part, the owner of the first pick becomes the part that later picks must
    // match.
    if (!part) {
      part = owner;
    }
    // A container that is not a part gives a null owner and stops here. The part must also give
    // this same body back for the handle, so sharing the part's fragment is not enough.
    KX_REQUIRE(owner && owner == part && part->GetBody(handle) == body,
               KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kWrongKind,
                                L"bodies of one part, each its own"));
    // Drops repeats and keeps the order of the picks: A, B, A gives A, B.
    if (std::ranges::count(bodies, body) == 0) {
      bodies.push_back(body);
    }
  }
  return S_OK;
}

// The bodies that an assembly's occurrences show, as the picks name them, each listed once for
// each of its occurrences and kept by its first face; all of one assembly, `assembly` where it is
// given.
struct OccurrenceBodies {
  // Null until the first pick is resolved, unless the caller sets it beforehand to demand a
  // certain assembly.
  const RDxAssembly* assembly = nullptr;
  RDxBodies bodies;
  // Runs in parallel with bodies and paths: one index means the same entry in all three.
  std::vector<MIxFACE> faces;
  std::vector<RDxOccurrencePath> paths;
};

HRESULT ResolveOccurrenceBodies(const std::vector<FBxPathedObject>& picks,
                                OccurrenceBodies& resolved) {
  KX_REQUIRE(!picks.empty(), KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kEmpty));
  for (const FBxPathedObject& pick : picks) {
    const auto* object = pick.As<MIxFBxObject>();
    const MIxBODY handle(object ? object->Entity() : MIxENTITY());
    const RDxBody* body = handle ? handle.Body() : nullptr;
    KX_REQUIRE(body && !body->IsDeleted(),
               KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kGone));
    KX_REQUIRE(!pick.Path().IsNull(),
               KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kWrongKind,
                                L"bodies seen through occurrences"));
    const RDxAssembly* showing = KxAssemblyShowing(pick, *body);
    KX_REQUIRE(showing && (!resolved.assembly || showing == resolved.assembly),
               KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kWrongKind,
                                L"bodies that the occurrences of one assembly show"));
    resolved.assembly = showing;
    // The first face stands for the body both in the search for repeats and in the stored face
    // set, so a body without faces cannot be listed.
    const std::vector<MIxFACE> own = body->GetEntity().Related<MIxFACE>();
    KX_REQUIRE(!own.empty(), KxRefuseArgument(E_INVALIDARG, L"bodies", KxArgumentFault::kWrongKind,
                                              L"bodies that have faces"));
    RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(pick.Path());
    bool listed = false;
    // An entry is a repeat only if face and path both match. One body picked through occurrence 1,
    // occurrence 2 and occurrence 1 again gives two entries.
    for (std::size_t index = 0; index < resolved.faces.size() && !listed; ++index) {
      listed = resolved.faces[index] == own.front() && resolved.paths[index] == path;
    }
    if (!listed) {
      resolved.bodies.push_back(const_cast<RDxBody*>(body));
      resolved.faces.push_back(own.front());
      resolved.paths.push_back(std::move(path));
    }
  }
  return S_OK;
}

// Within a transaction: what an assembly's mid-surface takes, and a placeholder sheet for each in
// place of those that it made before.
HRESULT WriteOccurrenceBodies(RDxFeature& feature, const OccurrenceBodies& resolved) {
  RDxFragment& fragment = *feature.GetFragment();
  // The old sheets are found through kResults, so they must be deleted before that state is
  // overwritten below. Sheets that are null or already deleted are passed over.
  if (const RDxBodyStateSet* before = feature.GetState(RDxMidSurfaceStates::kResults)) {
    for (RDxBody* sheet : before->GetBodies()) {
      if (sheet && !sheet->IsDeleted()) {
        KX_TRY(sheet->Delete());
      }
    }
  }
  RDxBodies sheets;
  // One sheet for each entry, in the same order, so a body listed through two occurrences gets two
  // sheets.
  for (const RDxBody* input : resolved.bodies) {
    sheets.push_back(KxMakePlaceholderSheet(fragment, *input));
  }
  feature.SetState(RDxMidSurfaceStates::kOccurrenceInputs,
                   RDxFaceSet::Create(fragment, resolved.faces, resolved.paths));
  feature.SetState(RDxMidSurfaceStates::kResults, fragment.CreateHelper<RDxBodyStateSet>(sheets));
  return feature.SetAffectedBodies(sheets);
}

// A mid-surface that its document does not take once it is made, which says nothing of why, is
// refused for its bodies.
HRESULT RefuseUnmade(HRESULT made) {
  // Success, lack of memory and failures that already carry a reason pass through unchanged. Any
  // other failure keeps its code but gains a reason that names the bodies.
  if (SUCCEEDED(made) || made == E_OUTOFMEMORY || KxHasFailureReason(made)) {
    return made;
  }
  return KxRefuseArgument(made, L"bodies", KxArgumentFault::kWrongKind,
                          L"bodies that a mid surface can be made of");
}

// An assembly's mid-surface over bodies that its occurrences show.
HRESULT CreateInAssembly(const std::vector<FBxPathedObject>& picks, RDxFeature*& feature) {
  OccurrenceBodies resolved;
  KX_TRY(ResolveOccurrenceBodies(picks, resolved));
  // The assembly is set by now: an empty list of picks was refused, and each accepted pick sets
  // it.
  RDxFragment& fragment = *const_cast<RDxAssembly*>(resolved.assembly)->GetFragment();
  RDxFeature* made = nullptr;
  KX_TRY(RefuseUnmade(fragment.Transact(L"Mid Surface", [&]() -> HRESULT {
    made = fragment.Create<RDxFeature>(RDxMidSurfaceStates::kTemplate);
    RDxSimulationDef::Attach(*made);
    // The plain input set stays empty in an assembly, since it has no room for paths;
    // WriteOccurrenceBodies stores the inputs as faces with their paths in kOccurrenceInputs.
    made->SetState(RDxMidSurfaceStates::kInputs, fragment.CreateHelper<RDxBodyStateSet>());
    return WriteOccurrenceBodies(*made, resolved);
  })));
  feature = made;
  return S_OK;
}

}  // namespace

HRESULT KxMidSurfaceEditor::CreateMidSurface(LONG, const std::vector<FBxPathedObject>& bodies,
                                             RDxFeature*& feature) {
  feature = nullptr;
  // Only the first pick is looked at. If a later pick is of the other kind, the chosen resolver
  // refuses it. An empty list goes on to ResolveBodies, which refuses it too.
  if (!bodies.empty() && !bodies.front().Path().IsNull()) {
    return CreateInAssembly(bodies, feature);
  }
  RDxBodies inputs;
  KX_TRY(ResolveBodies(nullptr, bodies, inputs));
  RDxFragment& fragment = *inputs.front()->GetFragment();
  RDxFeature* made = nullptr;
  KX_TRY(RefuseUnmade(fragment.Transact(L"Mid Surface", [&]() -> HRESULT {
    RDxBodies sheets;
    for (const RDxBody* input : inputs) {
      sheets.push_back(KxMakePlaceholderSheet(fragment, *input));
    }
    made = fragment.Create<RDxFeature>(RDxMidSurfaceStates::kTemplate);
    made->SetState(RDxMidSurfaceStates::kInputs, fragment.CreateHelper<RDxBodyStateSet>(inputs));
    made->SetState(RDxMidSurfaceStates::kResults, fragment.CreateHelper<RDxBodyStateSet>(sheets));
    return made->SetAffectedBodies(sheets);
  })));
  // Set after the transaction has succeeded, so the caller does not get a feature from a failed
  // one.
  feature = made;
  return S_OK;
}

HRESULT KxMidSurfaceEditor::SetMidSurfaceBodies(RDxFeature& feature,
                                                const std::vector<FBxPathedObject>& bodies) {
  KX_REQUIRE(!feature.IsDeleted() && feature.GetTemplateGUID() == RDxMidSurface::g_guidSrf,
             E_INVALIDARG);
  // An assembly's takes bodies that its own occurrences show, and makes their sheets anew.
  if (const auto* assembly = KxMetaCast<RDxAssembly>(feature.GetFragment()->GetContainer())) {
    OccurrenceBodies resolved;
    KX_TRY(ResolveOccurrenceBodies(bodies, resolved));
    // The resolver only makes sure that the picks agree with each other, so whether they belong to
    // this feature's assembly is tested here.
    KX_REQUIRE(resolved.assembly == assembly, E_INVALIDARG);
    return feature.Transact(L"Edit Mid Surface",
                            [&]() -> HRESULT { return WriteOccurrenceBodies(feature, resolved); });
  }
  const auto* part = KxMetaCast<RDxPart>(feature.GetFragment()->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  RDxBodies inputs;
  // With the part given, the first pick is held to it as well, so an edit cannot move the feature
  // to bodies of another part.
  KX_TRY(ResolveBodies(part, bodies, inputs));
  return feature.Transact(L"Edit Mid Surface", [&] {
    feature.SetState(RDxMidSurfaceStates::kInputs,
                     feature.GetFragment()->CreateHelper<RDxBodyStateSet>(inputs));
  });
}

std::vector<KxMidSurfaceThickness> KxMidSurfaceEditor::GetMidSurfaceThicknesses(
    const RDxBody& body) const {
  // A body without an entry gives an empty list, which looks the same as an entry stored empty.
  const auto known = known_.find(body.ObjID());
  return known == known_.end() ? std::vector<KxMidSurfaceThickness>() : known->second;
}

void KxMidSurfaceEditor::SetKnownMidSurfaceThicknesses(
    const RDxBody& body, std::vector<KxMidSurfaceThickness> thicknesses) {
  // Replaces the whole list stored for this body; nothing is merged.
  known_[body.ObjID()] = std::move(thicknesses);
}
