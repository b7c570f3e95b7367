#pragma once

#include "annotations/core/hub.h"
#include "idl/annotations/leader_notes.h"

// The leader notes of a part or an assembly.
class CKxModelLeaderNotes final
    : public KxAnnotationCollection<KxAutomation<KxObject, ModelLeaderNotes>, ModelLeaderNote,
                                    kModelLeaderNoteObject> {
 public:
  using KxAnnotationCollection::KxAnnotationCollection;

  LONG TypeCode() const override { return kModelLeaderNotesObject; }

  HRESULT get_ApplicationDispatch(IDispatch** result) override {
    return KxAnnotationCollection::get_ApplicationDispatch(result);
  }
  HRESULT Add(ModelLeaderNoteDefinition* definition, ModelLeaderNote** result) override;
  HRESULT CreateDefinition(ObjectCollection* leaderPoints, BSTR text,
                           AnnotationPlaneDefinition* plane,
                           ModelLeaderNoteDefinition** result) override;
};
