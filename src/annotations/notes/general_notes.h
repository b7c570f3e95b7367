#pragma once

#include "annotations/core/hub.h"
#include "idl/annotations/general_notes.h"

// The general notes of a part or an assembly.
class CKxModelGeneralNotes final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelGeneralNotes>, ModelGeneralNote,
                                    kModelGeneralNoteObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelGeneralNotesObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(ModelGeneralNoteDefinition* definition, ModelGeneralNote** result) override;
  HRESULT CreateDefinition(BSTR text, VARIANT_BOOL screenNote, VARIANT screenPosition,
                           VARIANT plane, ModelGeneralNoteDefinition** result) override;
  HRESULT CreateSurfaceTextureSymbolDefinition(
      ModelSurfaceTextureSymbolDefinition** result) override;
  HRESULT CreateFeatureControlFrameDefinition(ModelFeatureControlFrameDefinition** result) override;
};

// A surface-texture symbol's definition in memory, to stand in the text of a general note of
// either kind.
HRESULT KxCreateNoteSurfaceTextureDefinition(CCalvoraPvtFactory* factory,
                                             ModelSurfaceTextureSymbolDefinition** result);

// A feature control frame's definition in memory, with no rows, to stand in the text of a
// general note of either kind.
HRESULT KxCreateNoteFrameDefinition(CCalvoraPvtFactory* factory,
                                    ModelFeatureControlFrameDefinition** result);

// Makes a general note of either kind from a definition, and hands out its object as `iid`.
HRESULT KxAddGeneralNote(CKxModelAnnotations& hub, ModelGeneralNoteDefinition& definition,
                         REFIID iid, void** result);
