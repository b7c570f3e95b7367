/*
 * Makes a freeform feature on one body of a part and later widens the set of bodies that it
 * affects. Bodies are checked against the part before a transaction starts.
 */
#include "freeform_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/part.h"

HRESULT KxFreeformEditor::CreateSkaldFreeformFeature(RDxPart& part, RDxBody& body,
                                                     RDxFeature*& feature) {
  feature = nullptr;
  // The part must find this very body under its entity, which refuses a body of another part.
  KX_REQUIRE(part.GetBody(body.GetEntity()) == &body, E_INVALIDARG);
  RDxFragment& fragment = *part.GetFragment();
  RDxFeature* created = nullptr;
  KX_TRY(part.Transact(L"Freeform", [&]() -> HRESULT {
    created = fragment.Create<RDxFeature>(RDxSkaldFreeform::kTemplate);
    created->SetState(RDxSkaldFreeform::kBody, &body);
    return created->SetAffectedBodies(std::vector{&body});
  }));
  feature = created;
  return S_OK;
}

HRESULT KxFreeformEditor::SetSkaldFreeformBodies(RDxFeature& feature,
                                                 const std::vector<MIxENTITY>& bodies) {
  KX_REQUIRE(!feature.IsDeleted() && feature.GetTemplateGUID() == RDxSkaldFreeform::g_guid,
             E_INVALIDARG);
  const auto* part = KxMetaCast<RDxPart>(feature.GetFragment()->GetContainer());
  KX_REQUIRE(part, E_FAIL);
  // Starts from the bodies already affected, so the call adds and never removes: with A affected,
  // passing A and B gives A, B. The kBody state keeps the body given at creation.
  RDxBodies affected = feature.GetAffectedBodies();
  for (const MIxENTITY& entity : bodies) {
    RDxBody* body = part->GetBody(entity);
    KX_REQUIRE(body, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                                      L"a body of the part"));
    if (std::ranges::count(affected, body) == 0) {
      affected.push_back(body);
    }
  }
  return feature.Transact(L"Edit Freeform", [&] { return feature.SetAffectedBodies(affected); });
}
