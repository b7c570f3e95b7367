#pragma once

#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/text/texts.h"
#include "annotations/leaders/leaders.h"
#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/annotations/leader_notes.h"
#include "idl/annotations/leader_notes_serve.h"

class CKxModelLeaderNote;
class CKxTransientModelLeaderNoteDefinition;

// The members of a leader note's definition that the live and the transient one both answer
// themselves; their base serves the rest.
#define KX_LEADER_NOTE_DEFINITION_MEMBERS                               \
  HRESULT get_ArrowheadType(LONG* type) override;                       \
  HRESULT put_ArrowheadType(LONG type) override;                        \
  HRESULT get_Leader(ModelLeader** result) override;                    \
  HRESULT get_Text(ModelAnnotationText** result) override;              \
  HRESULT Copy(ModelLeaderNoteDefinition** result) override;            \
  HRESULT get_Boxed(VARIANT_BOOL* boxed) override;                      \
  HRESULT put_Boxed(VARIANT_BOOL boxed) override;                       \
  HRESULT get_AssociatedGeometries(ObjectCollection** result) override; \
  HRESULT put_AssociatedGeometries(ObjectCollection* geometries) override

// What a made leader note is: read from the note on every call, and edited there at once.
class CKxModelLeaderNoteDefinition final
    : public KxServe<ModelLeaderNoteDefinition, CKxModelAnnotationDefinitionBase,
                     KxAutomation<CKxModelAnnotationDefinitionBase, ModelLeaderNoteDefinition>> {
  using Served = KxServe<ModelLeaderNoteDefinition, CKxModelAnnotationDefinitionBase,
                         KxAutomation<CKxModelAnnotationDefinitionBase, ModelLeaderNoteDefinition>>;

 public:
  explicit CKxModelLeaderNoteDefinition(CKxModelLeaderNote& note);

  LONG TypeCode() const override { return kModelLeaderNoteDefinitionObject; }

  KX_LEADER_NOTE_DEFINITION_MEMBERS;
  // Where the text begins.
  HRESULT get_Position(IDispatch** result) override;
  HRESULT put_Position(IDispatch* position) override;

  // Null when memory is exhausted.
  CComPtr<CKxModelLeader> Leader() { return leader_.GetOrCreate(*this); }

  // Copies this definition into a new one in memory, which has no leader nodes yet.
  HRESULT CopyTo(CKxTransientModelLeaderNoteDefinition& target);

 protected:
  bool PlaneApplies() override { return true; }
  bool SupportsIntent() override { return true; }
  bool SupportsPosition() override { return true; }

 private:
  HRESULT GetNote(DUx3daLeaderTextConstraint*& note) const;
  CComPtr<CKxModelNoteText> Text() { return text_.GetOrCreate(*this); }

  KxChild<CKxModelLeader> leader_;
  KxChild<CKxModelNoteText> text_;
};

// A leader note that a client describes before it is made.
class CKxTransientModelLeaderNoteDefinition final
    : public KxServe<
          ModelLeaderNoteDefinition, CKxTransientModelAnnotationDefinitionBase,
          KxAutomation<CKxTransientModelAnnotationDefinitionBase, ModelLeaderNoteDefinition>> {
  using Served =
      KxServe<ModelLeaderNoteDefinition, CKxTransientModelAnnotationDefinitionBase,
              KxAutomation<CKxTransientModelAnnotationDefinitionBase, ModelLeaderNoteDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelLeaderNoteDefinitionObject; }

  KX_LEADER_NOTE_DEFINITION_MEMBERS;

  HRESULT CopyTo(CKxTransientModelLeaderNoteDefinition& target);

  // Null when memory is exhausted.
  CComPtr<CKxTransientModelLeader> Leader();
  // Null until a client asks for the text.
  CKxTransientModelAnnotationText* MadeText() const { return text_.Get(); }
  CComPtr<CKxTransientModelAnnotationText> Text() { return text_.GetOrCreate(*this); }
  const CComPtr<ObjectCollection>& AssociatedGeometries() const { return associated_; }

 private:
  KxChild<CKxTransientModelLeader> leader_;
  KxChild<CKxTransientModelAnnotationText> text_;
  CComPtr<ObjectCollection> associated_;
};
