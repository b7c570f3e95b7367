#include "annotations/notes/leader_notes.h"

#include "annotations/notes/leader_note_builder.h"
#include "annotations/notes/leader_note_definitions.h"
#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"

HRESULT CKxModelLeaderNotes::Add(ModelLeaderNoteDefinition* definition, ModelLeaderNote** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(Kx3daUtil::BuildLeaderNote(*Factory(), definition, note));
  KX_REQUIRE(note, E_FAIL);
  return Hub().GetAnnotationObjectAs(note, nullptr, KX_IID_AND_OUT(result));
}

// The points and the closing intent become the leader and the definition's intent; nothing is
// handed out of a definition that could not be filled.
HRESULT CKxModelLeaderNotes::CreateDefinition(ObjectCollection* leaderPoints, BSTR text,
                                              AnnotationPlaneDefinition* plane,
                                              ModelLeaderNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNullPointer));
  const CComPtr<CKxTransientModelLeaderNoteDefinition> definition =
      KxNew<CKxTransientModelLeaderNoteDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(definition->put_AnnotationPlaneDefinition(plane));
  const CComPtr<CKxTransientModelLeader> leader = definition->GetLeaderObject();
  KX_REQUIRE(leader, E_OUTOFMEMORY);
  KX_TRY(leader->ReadLeaderPoints(leaderPoints, L"leaderPoints"));
  const CComPtr<CKxTransientModelAnnotationText> noteText = definition->Text();
  KX_REQUIRE(noteText, E_OUTOFMEMORY);
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"text", KxArgumentFault::kNotGiven));
  KX_TRY(noteText->put_FormattedText(text));
  return KxHandOut(definition, result);
}
