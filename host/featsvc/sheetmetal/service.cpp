/*
 * Implements the feature-wide operations of a sheet-metal part and sets up a new part. Deleting
 * and suppressing both start from GeneratedBy, so a feature's children and their cosmetic marks
 * share its fate. A-sides and bend records are made in the part's own transactions after the faces
 * have been checked against their bodies. KxSeedSheetMetal runs once per new document: it fills
 * the part, empties the history and then installs the services.
 */
#include "service.h"

#include "punch_tool/punch_tool_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/component.h"
#include "featsvc/common_editor.h"
#include "paramcore/fragment.h"
#include "sheetmodel/flat_pattern.h"
#include "sheetmodel/read_only_features.h"

namespace {

// What the feature generated, which goes, or stays, with it: its children, and the cosmetic
// bends that mark their bends in the flat pattern.
RDxNodes GeneratedBy(const MBxParentFeature& feature) {
  RDxNodes generated = feature.GetChildren();
  // Null and deleted children are dropped first, since the loop below dereferences each one.
  std::erase_if(generated, [](const RDxNode* node) { return !node || node->IsDeleted(); });
  // The loop walks a copy, because push_back on the list being walked could invalidate its
  // iterators. It also keeps the search to the children, and not to the marks added on the way.
  for (const RDxNode* child : RDxNodes(generated)) {
    for (RDxFeature* mark : RDxFragment::GetImmediateKindOfSuccessors<RDxFeature>(*child)) {
      if (mark->GetTemplateGUID() == MBxCosmeticHitLines::g_guid && !mark->IsDeleted()) {
        generated.push_back(mark);
      }
    }
  }
  return generated;
}

bool IsNameTaken(const MBxParentFeature& feature, const std::wstring& name) {
  for (const RDxNode* node : feature.GetFragment()->GetNodes().Items<RDxNode>()) {
    // The feature itself is skipped, so renaming it to its present name is allowed. Nodes that are
    // neither kind of feature may share the name.
    if (node != &feature && !node->IsDeleted() && node->GetName() == name &&
        (KxIsA<RDxFeature>(node) || KxIsA<MBxParentFeature>(node))) {
      return true;
    }
  }
  return false;
}

}  // namespace

void KxSetSheetMetalSuppressed(MBxParentFeature& feature, bool suppressed) {
  // The same list is used for suppressing and for taking it back, so both directions reach the
  // nodes that are live at that moment.
  for (RDxNode* generated : GeneratedBy(feature)) {
    generated->SetSuppressed(suppressed);
  }
  feature.SetSuppressed(suppressed);
}

HRESULT KxSheetMetalService::GetUserSettings(MBxUserSettingsAttribute*& settings) {
  settings = MBxUserSettingsAttribute::Of(part_);
  return settings ? S_OK : E_FAIL;
}

// Deletes the feature with all that it generated; the three flags are not read.
HRESULT KxSheetMetalService::ApplyThreeFlagOperation(MBxParentFeature& feature, bool, bool, bool) {
  return feature.Transact(L"Delete Feature", [&]() -> HRESULT {
    for (RDxNode* generated : GeneratedBy(feature)) {
      // Deleting one node may already have deleted a later one of the list, so each is tested
      // again just before its turn.
      if (!generated->IsDeleted()) {
        KX_TRY(generated->Delete());
      }
    }
    // The parent goes last, after the list drawn from its children has been worked through.
    return feature.Delete();
  });
}

HRESULT KxSheetMetalService::RenameFeature(MBxParentFeature& feature, const std::wstring& name) {
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
  KX_REQUIRE(!IsNameTaken(feature, name),
             KxFailBecause(E_INVALIDARG, L"Name is the name of another feature"));
  return feature.Transact(L"Rename Feature", [&] {
    feature.SetName(name);
    // The browser label is emptied along with the rename, so a label set earlier does not outlive
    // the old name.
    feature.SetBrowserLabel({});
  });
}

HRESULT KxSheetMetalService::SetFeatureSuppressed(MBxParentFeature& feature, bool suppressed) {
  // The refusal comes before the transaction opens, so a refused call changes nothing.
  KX_TRY(KxRefuseUnsuppressingUnderInput(feature, suppressed));
  return feature.Transact(L"Suppress Feature",
                          [&] { KxSetSheetMetalSuppressed(feature, suppressed); });
}

HRESULT KxSheetMetalService::AddASide(const MIxFACE& face, MBxASideConstraint*& side) {
  side = nullptr;
  RDxBody* body = face.Body();
  KX_REQUIRE(body && !body->IsDeleted() && body->GetFragment() == &part_, E_INVALIDARG);
  // A body has at most one A-side made here: if it has one, that is returned as success, even when
  // the given face is another face of the body.
  if ((side = MBxGetASideOfBody(part_, *body))) {
    return S_OK;
  }
  return part_.GetContainer()->Transact(L"A-Side", [&] {
    // The constraint is built on the part's geometry node for the face, not on the raw face.
    RDxFace* matched = RDxGeometryOf<RDxFaceId, RDxFace>(part_, face);
    side = part_.Create<MBxASideConstraint>(*matched, *body);
  });
}

HRESULT KxSheetMetalService::DeleteASide(MBxASideConstraint& side) {
  KX_REQUIRE(!side.IsDeleted(), E_FAIL);
  return side.Transact(L"Delete A-Side", [&] { return side.Delete(); });
}

HRESULT KxSheetMetalService::AddBendRecord(RDxFeature& feature, const MIxFACE& inner,
                                           const MIxFACE& outer, bool flag,
                                           MBxBendRecord*& record) {
  record = nullptr;
  KX_REQUIRE(!feature.IsDeleted(), E_FAIL);
  RDxBody* body = inner.Body();
  // Both faces must lie on one live body; a null body of the inner face is caught before the outer
  // one is compared with it.
  KX_REQUIRE(body && !body->IsDeleted() && outer.Body() == body, E_INVALIDARG);
  return part_.GetContainer()->Transact(L"Bend", [&] {
    RDxFace* first = RDxGeometryOf<RDxFaceId, RDxFace>(part_, inner);
    RDxFace* second = RDxGeometryOf<RDxFaceId, RDxFace>(part_, outer);
    record = part_.Create<MBxBendRecord>(feature, *first, *second, flag);
  });
}

HRESULT KxSeedSheetMetal(KxDocumentContent& content) {
  auto* component = KxMetaCast<RDxComponent>(content.root);
  KX_REQUIRE(component && component->GetFragment(), E_FAIL);
  // The services made below are built on this fragment and KxSheetMetalService keeps a reference
  // to it, so the part must outlive them.
  RDxFragment& part = *component->GetFragment();
  KX_TRY(content.database.Transact(L"New Sheet Metal Part",
                                   [&] { return MBxSeedSheetMetalPart(part); }));
  // Cleared after the seeding transaction, so that the history of a new document does not begin
  // with its own set-up. A failed seeding returns earlier and installs no service.
  content.database.ClearHistory();
  content.sheetMetalService = std::make_shared<KxSheetMetalService>(part);
  content.punchToolService = std::make_shared<KxPunchToolEditor>();
  content.database.Interfaces().Add<IFxFlatPattern>(std::make_shared<IFxFlatPattern>(part));
  return S_OK;
}
