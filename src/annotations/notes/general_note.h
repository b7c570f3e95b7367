#pragma once

#include "annotations/core/annotation_base.h"
#include "core/child.h"
#include "idl/annotations/general_notes.h"
#include "idl/annotations/general_notes_serve.h"

class CKxModelGeneralNoteDefinition;

// A note of free text, on the screen or on an annotation plane of the model.
class CKxModelGeneralNote final
    : public CKxModelAnnotation<ModelGeneralNote, ModelGeneralNoteProxy, kModelGeneralNoteObject> {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  HRESULT GetNote(DUx3daGeneralNoteConstraint*& note) const { return GetNode(note); }

  HRESULT get_Definition(ModelGeneralNoteDefinition** result) override;
  HRESULT put_Definition(ModelGeneralNoteDefinition* definition) override;
  HRESULT get_Symbols(ModelAnnotationsEnumerator** result) override;

 private:
  // Made on first use, and made again once the note is redefined.
  KxChild<CKxModelGeneralNoteDefinition> definition_;
};

// The annotations that stand in the text of a general note of either kind, in its context.
HRESULT KxGetGeneralNoteSymbols(CKxModelAnnotationBase& note, ModelAnnotationsEnumerator** result);

// The hub's maker of a general note's object.
HRESULT KxMakeGeneralNoteObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                IKxComponentOccurrence* occurrence,
                                CComPtr<CKxModelAnnotationBase>& object);
