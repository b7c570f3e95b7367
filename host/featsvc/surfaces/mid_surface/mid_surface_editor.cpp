#include "mid_surface_editor.h"

#include "featsvc/surfaces/placeholder_sheet.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "modelquery/fbx_object.h"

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

}  // namespace

HRESULT KxMidSurfaceEditor::CreateMidSurface(LONG, const std::vector<FBxPathedObject>& bodies,
                                             RDxFeature*& feature) {
  feature = nullptr;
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
