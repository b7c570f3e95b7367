/*
 * Serves the object of a made general note: it hands out the note's definition and the symbols in
 * its text, and remakes the note from another definition. The note's node is resolved before a
 * definition or list is handed out or an edit begins, so a note that cannot be resolved fails the
 * call early. Redefinition runs through the builder and then discards the cached definition
 * object.
 */
#include "annotations/notes/general_note.h"

#include <vector>

#include "annotations/core/hub.h"
#include "annotations/notes/general_note_builder.h"
#include "annotations/notes/general_note_definitions.h"
#include "apikit/argument_refusal.h"
#include "core/enumerators/enumerator.h"
#include "core/factory/private_factory.h"

namespace {

using CKxModelAnnotationsEnum =
    CKxNewEnumT<ModelAnnotationsEnumerator, ModelAnnotation, kModelAnnotationsEnumeratorObject>;

}  // namespace

HRESULT CKxModelGeneralNote::get_Definition(ModelGeneralNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  return KxHandOut(definition_.GetOrCreate(*this), result);
}

// The definition handed out before stands for the note as it was.
HRESULT CKxModelGeneralNote::put_Definition(ModelGeneralNoteDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetNote(note));
  // Passing the note already resolved makes the builder edit it in place instead of adding
  // another. A failure returns here, before the cached definition is dropped.
  KX_TRY(Kx3daUtil::BuildGeneralNote(*Factory(), definition, note));
  definition_.Drop();
  return S_OK;
}

HRESULT CKxModelGeneralNote::get_Symbols(ModelAnnotationsEnumerator** result) {
  return KxGetGeneralNoteSymbols(*this, result);
}

HRESULT KxGetGeneralNoteSymbols(CKxModelAnnotationBase& note, ModelAnnotationsEnumerator** result) {
  KX_CLEAR_OUT(result);
  DUx3daGeneralNoteConstraint* constraint = nullptr;
  KX_TRY(note.GetNode(constraint));
  const std::vector<DUx3DSymbol*> symbols = constraint->GetSymbols();
  std::vector<CComPtr<ModelAnnotation>> objects;
  objects.reserve(symbols.size());
  for (DUx3DSymbol* symbol : symbols) {
    CComPtr<ModelAnnotation> object;
    // One symbol without an object fails the whole call, so a caller gets no shortened list.
    KX_TRY(note.Hub().GetAnnotationObjectAs(symbol, note.Occurrence(), KX_IID_AND_OUT(&object)));
    objects.push_back(object);
  }
  return KxCreate<CKxModelAnnotationsEnum>(result, objects);
}

HRESULT KxMakeGeneralNoteObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                IKxComponentOccurrence* occurrence,
                                CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxModelGeneralNote>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}
