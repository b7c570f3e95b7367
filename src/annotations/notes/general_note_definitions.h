#pragma once

#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/text/texts.h"
#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/annotations/general_notes.h"
#include "idl/annotations/general_notes_serve.h"

class CKxGeneralNoteSymbolDefinitions;
class CKxModelGeneralNote;
class CKxTransientGeneralNoteSymbolDefinitions;
class CKxTransientModelGeneralNoteDefinition;

// The screen position that a client gives for each corner of the host's, both ways.
LONG KxScreenPositionOf(DUx3daScreenQuadrant quadrant);
DUx3daScreenQuadrant KxScreenQuadrantOf(LONG position);

// The members of a general note's definition that the live and the transient one both answer
// themselves; their base serves the rest.
#define KX_GENERAL_NOTE_DEFINITION_MEMBERS                                                 \
  HRESULT get_Text(ModelAnnotationText** result) override;                                 \
  HRESULT get_Symbols(GeneralNoteSymbolDefinitions** result) override;                     \
  HRESULT get_IsScreenNote(VARIANT_BOOL* screenNote) override;                             \
  HRESULT get_ScreenPosition(ScreenPositionEnum* position) override;                       \
  HRESULT put_ScreenPosition(ScreenPositionEnum position) override;                        \
  HRESULT SetScreenNote(VARIANT position) override;                                        \
  HRESULT SetModelNote(AnnotationPlaneDefinition* plane, VARIANT intent, VARIANT position) \
      override;                                                                            \
  HRESULT get_Boxed(VARIANT_BOOL* boxed) override;                                         \
  HRESULT put_Boxed(VARIANT_BOOL boxed) override;                                          \
  HRESULT Copy(ModelGeneralNoteDefinition** result) override

// What a made general note is: read from the note on every call, and edited there at once.
class CKxModelGeneralNoteDefinition final
    : public KxServe<ModelGeneralNoteDefinition, CKxModelAnnotationDefinitionBase,
                     KxAutomation<CKxModelAnnotationDefinitionBase, ModelGeneralNoteDefinition>> {
  using Served =
      KxServe<ModelGeneralNoteDefinition, CKxModelAnnotationDefinitionBase,
              KxAutomation<CKxModelAnnotationDefinitionBase, ModelGeneralNoteDefinition>>;

 public:
  explicit CKxModelGeneralNoteDefinition(CKxModelGeneralNote& note);

  LONG TypeCode() const override { return kModelGeneralNoteDefinitionObject; }

  KX_GENERAL_NOTE_DEFINITION_MEMBERS;

  // Copies this definition into a new one in memory.
  HRESULT CopyTo(CKxTransientModelGeneralNoteDefinition& target);

  HRESULT GetNote(DUx3daGeneralNoteConstraint*& note) const;

 protected:
  bool PlaneApplies() override { return IsModelNote(); }
  bool SupportsIntent() override { return IsModelNote(); }
  bool SupportsPosition() override { return IsModelNote(); }

 private:
  bool IsModelNote() const;
  CComPtr<CKxModelNoteText> Text();
  // Writes the note again with its screen corner changed.
  HRESULT SetQuadrant(DUx3daScreenQuadrant quadrant);

  KxChild<CKxModelNoteText> text_;
  KxChild<CKxGeneralNoteSymbolDefinitions> symbols_;
};

// A general note that a client describes before it is made.
class CKxTransientModelGeneralNoteDefinition final
    : public KxServe<
          ModelGeneralNoteDefinition, CKxTransientModelAnnotationDefinitionBase,
          KxAutomation<CKxTransientModelAnnotationDefinitionBase, ModelGeneralNoteDefinition>> {
  using Served =
      KxServe<ModelGeneralNoteDefinition, CKxTransientModelAnnotationDefinitionBase,
              KxAutomation<CKxTransientModelAnnotationDefinitionBase, ModelGeneralNoteDefinition>>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelGeneralNoteDefinitionObject; }

  KX_GENERAL_NOTE_DEFINITION_MEMBERS;

  HRESULT CopyTo(CKxTransientModelGeneralNoteDefinition& target);

  bool IsScreenNote() const { return screenNote_; }
  LONG ScreenPosition() const { return screenPosition_; }
  void SetScreenPosition(bool screenNote, LONG position) {
    screenNote_ = screenNote;
    screenPosition_ = position;
  }
  // Null until a client asks for the text.
  CKxTransientModelAnnotationText* MadeText() const { return text_.Get(); }
  CComPtr<CKxTransientModelAnnotationText> Text() { return KxDefinitionText(*this, text_); }
  const char* GetStyleKindName() const override { return "TextGeneralNote"; }
  // Null until a client asks for the symbols.
  CKxTransientGeneralNoteSymbolDefinitions* MadeSymbols() const { return symbols_.Get(); }
  CComPtr<CKxTransientGeneralNoteSymbolDefinitions> Symbols();

 protected:
  bool PlaneApplies() override { return !screenNote_; }

 private:
  KxChild<CKxTransientModelAnnotationText> text_;
  KxChild<CKxTransientGeneralNoteSymbolDefinitions> symbols_;
  bool screenNote_ = false;
  LONG screenPosition_ = kLowerLeftScreenPosition;
};

// A screen position argument: the given one, or the upper left corner when it is left out.
HRESULT KxReadScreenPosition(const VARIANT& position, LONG& value);
