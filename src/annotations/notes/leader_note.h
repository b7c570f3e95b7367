#pragma once

#include "annotations/core/annotation_base.h"
#include "annotations/leaders/leaders.h"
#include "core/child.h"
#include "idl/annotations/leader_notes.h"
#include "idl/annotations/leader_notes_serve.h"

class CKxModelLeaderNoteDefinition;

// A note of text at the end of a leader that points at the model.
class CKxModelLeaderNote final
    : public CKxModelAnnotation<ModelLeaderNote, ModelLeaderNoteProxy, kModelLeaderNoteObject>,
      public KxLeaderHolder {
 public:
  using CKxModelAnnotation::CKxModelAnnotation;

  HRESULT GetNote(DUx3daLeaderTextConstraint*& note) const { return GetNode(note); }

  HRESULT get_Definition(ModelLeaderNoteDefinition** result) override;
  HRESULT put_Definition(ModelLeaderNoteDefinition* definition) override;

  HRESULT GetLeaderObject(CComPtr<CKxModelLeader>& leader) override;

 private:
  CComPtr<CKxModelLeaderNoteDefinition> Definition();

  // Made on first use; it reads the note afresh, so it stays once the note is redefined.
  KxChild<CKxModelLeaderNoteDefinition> definition_;
};

// The hub's maker of a leader note's object.
HRESULT KxMakeLeaderNoteObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                               IKxComponentOccurrence* occurrence,
                               CComPtr<CKxModelAnnotationBase>& object);
