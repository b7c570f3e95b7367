#include "annotations/gdt/notes/general_profile_note_definitions.h"

HRESULT CKxModelGeneralProfileNoteDefinitionBase::CopyProfileNote(
    ModelGeneralProfileNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelGeneralProfileNoteDefinition>(*this, result);
}

HRESULT CKxTransientModelGeneralProfileNoteDefinitionBase::CopyProfileNote(
    ModelGeneralProfileNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelGeneralProfileNoteDefinition>(*this, result);
}
