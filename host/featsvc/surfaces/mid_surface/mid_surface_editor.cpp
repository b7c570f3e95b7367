#include "mid_surface_editor.h"

#include <algorithm>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "modelquery/fbx_object.h"

HRESULT KxMidSurfaceEditor::SetMidSurfaceBodies(RDxFeature& feature,
                                                const std::vector<FBxPathedObject>& bodies) {
  KX_REQUIRE(!feature.IsDeleted() && feature.GetTemplateGUID() == RDxMidSurface::g_guidSrf,
             E_INVALIDARG);
  KX_REQUIRE(!bodies.empty(), E_INVALIDARG);
  const auto* part = KxMetaCast<RDxPart>(feature.GetFragment()->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  RDxBodies inputs;
  for (const FBxPathedObject& pick : bodies) {
    const MIxFBxObject* object = pick.Path().IsNull() ? pick.As<MIxFBxObject>() : nullptr;
    RDxBody* body = object ? part->GetBody(object->Entity()) : nullptr;
    KX_REQUIRE(body && !body->IsDeleted(), E_INVALIDARG);
    if (std::ranges::count(inputs, body) == 0) {
      inputs.push_back(body);
    }
  }
  return feature.Transact(L"Edit Mid Surface", [&] {
    feature.SetState(RDxMidSurfaceStates::kInputs,
                     feature.GetFragment()->CreateHelper<RDxBodyStateSet>(inputs));
  });
}
