/*
 * Creates decal features on a face of a part and edits them one value at a time. Arguments are
 * checked before a transaction opens, so a refused call changes nothing. Creation takes the
 * fragment from the face and wants the picture in the same one, while the edits compare a new
 * picture or face with the decal's own fragment.
 */
#include "decal_editor.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/part.h"

namespace {

constexpr wchar_t kEditDecalName[] = L"Edit Decal";

bool IsDecal(const RDxFeature& decal) {
  return decal.GetTemplateGUID() == RDxDecal::g_guid;
}

bool IsFaceIn(const RDxFragment& fragment, const MIxFACE& face) {
  // An empty face gives false before its body is read.
  return face && face.Body()->GetFragment() == &fragment;
}

// The decal marks the body of its face.
HRESULT SetFace(RDxFeature& decal, const MIxFACE& face) {
  // The face and the affected body are set together; otherwise a decal moved to another body would
  // still be listed as affecting the former one.
  decal.SetState(RDxDecal::kFace, RDxGeometryOf<RDxFaceId, RDxFace>(*decal.GetFragment(), face));
  RDxBody* const bodies[] = {face.Body()};
  return decal.SetAffectedBodies(bodies);
}

}  // namespace

HRESULT KxDecalEditor::CreateDecal(RDxPicture* picture, const MIxFACE& face, bool tangentToSketch,
                                   bool secondFlag, RDxFeature*& decal) {
  // Stays null unless the transaction succeeds.
  decal = nullptr;
  KX_REQUIRE(picture && face, E_INVALIDARG);
  RDxFragment& fragment = *face.Body()->GetFragment();
  KX_REQUIRE(KxIsA<RDxPart>(fragment.GetContainer()) && picture->GetFragment() == &fragment,
             E_INVALIDARG);
  RDxFeature* made = nullptr;
  KX_TRY(fragment.Transact(L"Decal", [&]() -> HRESULT {
    made = fragment.Create<RDxFeature>(RDxDecal::kTemplate);
    made->SetState(RDxDecal::kPicture, picture);
    made->SetValue(RDxDecal::kTangentToSketch, tangentToSketch);
    made->SetValue(RDxDecal::kOption, secondFlag);
    // Creation has no argument for this, so each new decal starts with false;
    // SetDecalExtendToAdjacentFaces changes it later.
    made->SetValue(RDxDecal::kExtendToAdjacentFaces, false);
    return SetFace(*made, face);
  }));
  decal = made;
  return S_OK;
}

HRESULT KxDecalEditor::SetDecalImage(RDxFeature& decal, RDxPicture* picture) {
  KX_REQUIRE(IsDecal(decal) && picture, E_INVALIDARG);
  KX_REQUIRE(picture->GetFragment() == decal.GetFragment(),
             KxRefuseArgument(E_INVALIDARG, L"Image", KxArgumentFault::kOtherDocument));
  return decal.Transact(kEditDecalName, [&] { decal.SetState(RDxDecal::kPicture, picture); });
}

HRESULT KxDecalEditor::SetDecalFace(RDxFeature& decal, const MIxFACE& face) {
  KX_REQUIRE(IsDecal(decal) && face, E_INVALIDARG);
  KX_REQUIRE(IsFaceIn(*decal.GetFragment(), face),
             KxRefuseArgument(E_INVALIDARG, L"Face", KxArgumentFault::kOtherDocument));
  // The lambda returns the result of SetFace, so a failure to set the bodies reaches Transact.
  return decal.Transact(kEditDecalName, [&] { return SetFace(decal, face); });
}

HRESULT KxDecalEditor::SetDecalOptionValue(RDxFeature& decal, bool option) {
  KX_REQUIRE(IsDecal(decal), E_INVALIDARG);
  return decal.Transact(kEditDecalName, [&] { decal.SetValue(RDxDecal::kOption, option); });
}

HRESULT KxDecalEditor::SetDecalExtendToAdjacentFaces(RDxFeature& decal, bool extend) {
  KX_REQUIRE(IsDecal(decal), E_INVALIDARG);
  return decal.Transact(kEditDecalName,
                        [&] { decal.SetValue(RDxDecal::kExtendToAdjacentFaces, extend); });
}
