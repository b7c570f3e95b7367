#include "mid_surface_editor.h"

#include "featsvc/surfaces/placeholder_sheet.h"

#include <algorithm>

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
  KX_REQUIRE(!picks.empty(), E_INVALIDARG);
  for (const FBxPathedObject& pick : picks) {
    const MIxFBxObject* object = pick.Path().IsNull() ? pick.As<MIxFBxObject>() : nullptr;
    const MIxBODY handle(object ? object->Entity() : MIxENTITY());
    RDxBody* body = handle ? handle.Body() : nullptr;
    KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
    const auto* owner = KxMetaCast<RDxPart>(body->GetFragment()->GetContainer());
    if (!part) {
      part = owner;
    }
    KX_REQUIRE(owner && owner == part && part->GetBody(handle) == body, E_INVALIDARG);
    if (std::ranges::count(bodies, body) == 0) {
      bodies.push_back(body);
    }
  }
  return S_OK;
}

// An assembly's mid-surface over bodies that its occurrences show, each listed once for each of
// its occurrences, kept by the first face of the body.
HRESULT CreateInAssembly(const std::vector<FBxPathedObject>& picks, RDxFeature*& feature) {
  const RDxAssembly* assembly = nullptr;
  RDxBodies bodies;
  std::vector<MIxFACE> faces;
  std::vector<RDxOccurrencePath> paths;
  for (const FBxPathedObject& pick : picks) {
    const auto* object = pick.As<MIxFBxObject>();
    const MIxBODY handle(object ? object->Entity() : MIxENTITY());
    const RDxBody* body = handle ? handle.Body() : nullptr;
    KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
    const RDxAssembly* showing = KxAssemblyShowing(pick, *body);
    KX_REQUIRE(showing && (!assembly || showing == assembly), E_INVALIDARG);
    assembly = showing;
    const std::vector<MIxFACE> own = body->GetEntity().Related<MIxFACE>();
    KX_REQUIRE(!own.empty(), E_INVALIDARG);
    RDxOccurrencePath path = RDxOccurrenceUtil::GetPath(pick.Path());
    bool listed = false;
    for (std::size_t index = 0; index < faces.size() && !listed; ++index) {
      listed = faces[index] == own.front() && paths[index] == path;
    }
    if (!listed) {
      bodies.push_back(const_cast<RDxBody*>(body));
      faces.push_back(own.front());
      paths.push_back(std::move(path));
    }
  }
  RDxFragment& fragment = *const_cast<RDxAssembly*>(assembly)->GetFragment();
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Mid Surface", [&]() -> HRESULT {
    RDxBodies sheets;
    for (const RDxBody* input : bodies) {
      sheets.push_back(KxMakePlaceholderSheet(fragment, *input));
    }
    made = fragment.Create<RDxFeature>(RDxMidSurfaceStates::kTemplate);
    RDxSimulationDef::Attach(*made);
    made->SetState(RDxMidSurfaceStates::kInputs, fragment.CreateHelper<RDxBodyStateSet>());
    made->SetState(RDxMidSurfaceStates::kOccurrenceInputs,
                   RDxFaceSet::Create(fragment, faces, paths));
    made->SetState(RDxMidSurfaceStates::kResults, fragment.CreateHelper<RDxBodyStateSet>(sheets));
    return made->SetAffectedBodies(sheets);
  }));
  feature = made;
  return S_OK;
}

}  // namespace

HRESULT KxMidSurfaceEditor::CreateMidSurface(LONG, const std::vector<FBxPathedObject>& bodies,
                                             RDxFeature*& feature) {
  feature = nullptr;
  if (!bodies.empty() && !bodies.front().Path().IsNull()) {
    return CreateInAssembly(bodies, feature);
  }
  RDxBodies inputs;
  KX_TRY(ResolveBodies(nullptr, bodies, inputs));
  RDxFragment& fragment = *inputs.front()->GetFragment();
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Mid Surface", [&]() -> HRESULT {
    RDxBodies sheets;
    for (const RDxBody* input : inputs) {
      sheets.push_back(KxMakePlaceholderSheet(fragment, *input));
    }
    made = fragment.Create<RDxFeature>(RDxMidSurfaceStates::kTemplate);
    made->SetState(RDxMidSurfaceStates::kInputs, fragment.CreateHelper<RDxBodyStateSet>(inputs));
    made->SetState(RDxMidSurfaceStates::kResults, fragment.CreateHelper<RDxBodyStateSet>(sheets));
    return made->SetAffectedBodies(sheets);
  }));
  feature = made;
  return S_OK;
}

HRESULT KxMidSurfaceEditor::SetMidSurfaceBodies(RDxFeature& feature,
                                                const std::vector<FBxPathedObject>& bodies) {
  KX_REQUIRE(!feature.IsDeleted() && feature.GetTemplateGUID() == RDxMidSurface::g_guidSrf,
             E_INVALIDARG);
  const auto* part = KxMetaCast<RDxPart>(feature.GetFragment()->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  RDxBodies inputs;
  KX_TRY(ResolveBodies(part, bodies, inputs));
  return feature.Transact(L"Edit Mid Surface", [&] {
    feature.SetState(RDxMidSurfaceStates::kInputs,
                     feature.GetFragment()->CreateHelper<RDxBodyStateSet>(inputs));
  });
}

std::vector<KxMidSurfaceThickness> KxMidSurfaceEditor::GetMidSurfaceThicknesses(
    const RDxBody& body) const {
  const auto known = known_.find(body.ObjID());
  return known == known_.end() ? std::vector<KxMidSurfaceThickness>() : known->second;
}

void KxMidSurfaceEditor::SetKnownMidSurfaceThicknesses(
    const RDxBody& body, std::vector<KxMidSurfaceThickness> thicknesses) {
  known_[body.ObjID()] = std::move(thicknesses);
}
