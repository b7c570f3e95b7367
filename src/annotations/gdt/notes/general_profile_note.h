#pragma once

#include "annotations/core/annotation_base.h"
#include "core/child.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/model_notes.h"
#include "idl/annotations/gdt/model_notes_serve.h"

class CKxModelGeneralProfileNoteDefinition;

// A general note whose text holds a frame that tolerates the profile of every surface of the
// part, seen directly or through an occurrence.
class CKxModelGeneralProfileNote final
    : public CKxModelAnnotation<ModelGeneralProfileNote, ModelGeneralProfileNoteProxy,
                                kModelGeneralProfileNoteObject> {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  HRESULT get_Definition(ModelGeneralProfileNoteDefinition** result) override;
  HRESULT put_Definition(ModelGeneralProfileNoteDefinition* definition) override;
  HRESULT get_Symbols(ModelAnnotationsEnumerator** result) override;

 private:
  // Made on first use, and made again once the note is redefined.
  KxChild<CKxModelGeneralProfileNoteDefinition> definition_;
};

// The hub's maker of a general profile note's object.
HRESULT KxMakeGeneralProfileNoteObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                       IKxComponentOccurrence* occurrence,
                                       CComPtr<CKxModelAnnotationBase>& object);
