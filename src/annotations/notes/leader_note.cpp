/*
 * Serves a leader note's definition and leader, and makes the note's object for the hub. Reads go
 * through one cached definition object, while assigning a definition sends the existing note
 * through the same builder that makes new ones.
 */
#include "annotations/notes/leader_note.h"

#include "annotations/core/hub.h"
#include "annotations/notes/leader_note_builder.h"
#include "annotations/notes/leader_note_definitions.h"
#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"

CComPtr<CKxModelLeaderNoteDefinition> CKxModelLeaderNote::Definition() {
  return definition_.GetOrCreate(*this);
}

HRESULT CKxModelLeaderNote::get_Definition(ModelLeaderNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3daLeaderTextConstraint* note = nullptr;
  // The note is fetched only to fail early when it cannot be reached; the definition itself is
  // tied to this object, not to that pointer.
  KX_TRY(GetNote(note));
  return KxHandOutMade(Definition(), KX_IID_AND_OUT(result));
}

HRESULT CKxModelLeaderNote::put_Definition(ModelLeaderNoteDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  // With a note passed in, the builder edits it rather than adding another.
  return Kx3daUtil::BuildLeaderNote(*Factory(), definition, note);
}

HRESULT CKxModelLeaderNote::GetLeaderObject(CComPtr<CKxModelLeader>& leader) {
  // Cleared first, so a failed call leaves no earlier leader behind.
  leader.Release();
  DUx3daLeaderTextConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  const CComPtr<CKxModelLeaderNoteDefinition> definition = Definition();
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  leader = definition->GetLeaderObject();
  return leader ? S_OK : E_OUTOFMEMORY;
}

HRESULT KxMakeLeaderNoteObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                               IKxComponentOccurrence* occurrence,
                               CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxModelLeaderNote>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}
