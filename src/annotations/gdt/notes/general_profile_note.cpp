/*
 * Serves a general profile note to clients: its definition, its symbols and the making of its
 * object. Reading the definition hands out a child object kept in definition_, while putting one
 * rebuilds the note in place and then drops that child, so the next read makes a new one.
 */
#include "annotations/gdt/notes/general_profile_note.h"

#include "annotations/gdt/notes/general_profile_note_definitions.h"
#include "annotations/notes/general_note.h"
#include "annotations/notes/general_note_builder.h"
#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"

HRESULT CKxModelGeneralProfileNote::get_Definition(ModelGeneralProfileNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3daGeneralNoteConstraint* note = nullptr;
  // The node is not used further: the lookup is there to return its failure before a definition is
  // made.
  KX_TRY(GetNode(note));
  return KxHandOut(definition_.GetOrCreate(*this), result);
}

// The definition handed out before stands for the note as it was; a failing build keeps it.
HRESULT CKxModelGeneralProfileNote::put_Definition(ModelGeneralProfileNoteDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetNode(note));
  KX_TRY(Kx3daUtil::BuildGeneralNote(*Factory(), definition, note));
  definition_.Drop();
  return S_OK;
}

HRESULT CKxModelGeneralProfileNote::get_Symbols(ModelAnnotationsEnumerator** result) {
  return KxGetGeneralNoteSymbols(*this, result);
}

HRESULT KxMakeGeneralProfileNoteObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                       IKxComponentOccurrence* occurrence,
                                       CComPtr<CKxModelAnnotationBase>& object) {
  // The object is made for the annotation and occurrence given; a failed allocation leaves it null
  // and gives E_OUTOFMEMORY.
  object = KxNew<CKxModelGeneralProfileNote>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}
