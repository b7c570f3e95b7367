#pragma once

#include "annotations/core/definitions/symbol_definition_bases.h"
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
#define KX_LEADER_NOTE_DEFINITION_MEMBERS                    \
  HRESULT get_ArrowheadType(LONG* type) override;            \
  HRESULT put_ArrowheadType(LONG type) override;             \
  HRESULT get_Text(ModelAnnotationText** result) override;   \
  HRESULT Copy(ModelLeaderNoteDefinition** result) override; \
  HRESULT get_Boxed(VARIANT_BOOL* boxed) override;           \
  HRESULT put_Boxed(VARIANT_BOOL boxed) override

// What a made leader note is: read from the note on every call, and edited there at once.
class CKxModelLeaderNoteDefinition final
    : public KxServe<ModelLeaderNoteDefinition, CKxModelSymbolDefinitionBase,
                     KxAutomation<CKxModelSymbolDefinitionBase, ModelLeaderNoteDefinition>> {
  using Served = KxServe<ModelLeaderNoteDefinition, CKxModelSymbolDefinitionBase,
                         KxAutomation<CKxModelSymbolDefinitionBase, ModelLeaderNoteDefinition>>;

 public:
  explicit CKxModelLeaderNoteDefinition(CKxModelLeaderNote& note);

  LONG TypeCode() const override { return kModelLeaderNoteDefinitionObject; }

  KX_LEADER_NOTE_DEFINITION_MEMBERS;

  // Copies this definition into a new one in memory.
  HRESULT CopyTo(CKxTransientModelLeaderNoteDefinition& target);

 private:
  HRESULT GetNote(DUx3daLeaderTextConstraint*& note) const;
  CComPtr<CKxModelNoteText> Text() { return text_.GetOrCreate(*this); }

  KxChild<CKxModelNoteText> text_;
};

// A leader note that a client describes before it is made.
class CKxTransientModelLeaderNoteDefinition final
    : public KxServe<
          ModelLeaderNoteDefinition, CKxTransientModelSymbolDefinitionBase,
          KxAutomation<CKxTransientModelSymbolDefinitionBase, ModelLeaderNoteDefinition>> {
  using Served =
      KxServe<ModelLeaderNoteDefinition, CKxTransientModelSymbolDefinitionBase,
              KxAutomation<CKxTransientModelSymbolDefinitionBase, ModelLeaderNoteDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelLeaderNoteDefinitionObject; }

  KX_LEADER_NOTE_DEFINITION_MEMBERS;

  HRESULT CopyTo(CKxTransientModelLeaderNoteDefinition& target);

  // Null until a client asks for the text.
  CKxTransientModelAnnotationText* MadeText() const { return text_.Get(); }
  CComPtr<CKxTransientModelAnnotationText> Text() { return KxDefinitionText(*this, text_); }
  const char* GetStyleKindName() const override { return "LeaderText"; }

 protected:
  LONG LeaderKind() const override;
  DUxLeaderStyle* GetLeaderStyle() override;

 private:
  KxChild<CKxTransientModelAnnotationText> text_;
};
