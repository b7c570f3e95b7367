/*
 * Copies a general profile note's definition, made or in memory, into a new transient one, and
 * guards access to the made note's node.
 */
#include "annotations/gdt/notes/general_profile_note_definitions.h"

#include "annotations/gdt/notes/general_profile_note.h"

HRESULT CKxModelGeneralProfileNoteDefinitionBase::CopyProfileNote(
    ModelGeneralProfileNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelGeneralProfileNoteDefinition>(*this, result);
}

HRESULT CKxTransientModelGeneralProfileNoteDefinitionBase::CopyProfileNote(
    ModelGeneralProfileNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelGeneralProfileNoteDefinition>(*this, result);
}

HRESULT CKxModelGeneralProfileNoteDefinitionBase::GetInternalNote(
    DUx3daGeneralNoteConstraint*& note) const {
  note = nullptr;
  // The base lookup would not check the annotation's class, so another kind of annotation is
  // stopped here with note already null.
  KX_REQUIRE(dynamic_cast<const CKxModelGeneralProfileNote*>(&Annotation()), E_FAIL);
  return CKxModelGeneralNoteDefinitionBase::GetInternalNote(note);
}
