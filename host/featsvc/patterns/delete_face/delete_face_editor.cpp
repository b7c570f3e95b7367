/*
 * Creates a feature that deletes faces, given either as a list or as a shell. The faces are
 * checked one by one while their common fragment and their distinct bodies are gathered, and the
 * feature is then made in one transaction with those bodies as affected.
 */
#include "delete_face_editor.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"

namespace {

// The faces of the shell. A body of this modeler is one lump of one shell.
std::vector<MIxFACE> FacesOfShell(const MIxENTITY& shell) {
  return shell && shell.Kind() == MIxKind::kBody ? shell.Related<MIxFACE>()
                                                 : std::vector<MIxFACE>();
}

}  // namespace

HRESULT KxDeleteFaceEditor::CreateDeleteFaceFeature(const std::vector<MIxFACE>& faces,
                                                    const MIxENTITY& shell, bool wholeShells,
                                                    RDxFeature*& feature) {
  feature = nullptr;
  // The shell counts only when no faces are given; otherwise it is ignored.
  const std::vector<MIxFACE> taken = faces.empty() ? FacesOfShell(shell) : faces;
  KX_REQUIRE(!taken.empty(), KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kEmpty));
  RDxFragment* fragment = nullptr;
  RDxBodies bodies;
  for (const MIxFACE& face : taken) {
    RDxBody* body = face ? face.Body() : nullptr;
    KX_REQUIRE(body && !body->IsDeleted(),
               KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kGone));
    // The first face sets the fragment and later ones must match it.
    KX_REQUIRE(!fragment || body->GetFragment() == fragment,
               KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                                L"faces of one part"));
    fragment = body->GetFragment();
    // Faces often share a body: two faces of A and one of B give the list A, B.
    if (std::ranges::find(bodies, body) == bodies.end()) {
      bodies.push_back(body);
    }
  }
  // At least one face has passed the loop by now, so the fragment comes from a checked body.
  KX_REQUIRE(KxIsA<RDxPart>(fragment->GetContainer()),
             KxRefuseArgument(E_INVALIDARG, L"faces", KxArgumentFault::kWrongKind,
                              L"faces of a part's bodies"));
  RDxFeature* made = nullptr;
  KX_TRY(fragment->Transact(L"Delete Face", [&]() -> HRESULT {
    made = fragment->Create<RDxFeature>(RDxDeleteFace::kTemplate);
    made->SetState(RDxDeleteFace::kFaces, RDxFaceSet::Create(*fragment, taken));
    made->SetValue(RDxDeleteFace::kWholeShells, wholeShells);
    return made->SetAffectedBodies(bodies);
  }));
  feature = made;
  return S_OK;
}
