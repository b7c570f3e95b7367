/*
 * Lets a client describe a general profile note in memory and then add it. CreateDefinition starts
 * a definition with one frame from CreateFeatureControlFrameDefinition, and Add turns the
 * definition into a note.
 */
#pragma once

#include "annotations/core/hub.h"
#include "idl/annotations/gdt/codes.h"
#include "idl/annotations/gdt/model_notes.h"

// The general notes of a part or an assembly that tolerate the profile of every surface.
class CKxModelGeneralProfileNotes final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelGeneralProfileNotes>,
                                    ModelGeneralProfileNote, kModelGeneralProfileNoteObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelGeneralProfileNotesObject; }

  // The definition's frames are checked before the note is built, so a refused one adds nothing.
  HRESULT Add(ModelGeneralProfileNoteDefinition* definition,
              ModelGeneralProfileNote** result) override;
  HRESULT CreateDefinition(BSTR text, VARIANT screenPosition,
                           ModelGeneralProfileNoteDefinition** result) override;
  HRESULT CreateSurfaceTextureSymbolDefinition(
      ModelSurfaceTextureSymbolDefinition** result) override;
  HRESULT CreateFeatureControlFrameDefinition(ModelFeatureControlFrameDefinition** result) override;
};
