#pragma once

#include <string_view>

#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/text/texts.h"
#include "core/automation.h"
#include "core/child.h"
#include "core/serve.h"
#include "idl/annotations/general_notes.h"
#include "idl/annotations/general_notes_serve.h"

class CKxGeneralNoteSymbolDefinitions;
class CKxModelAnnotationBase;
class CKxTransientGeneralNoteSymbolDefinitions;
class CKxTransientModelGeneralNoteDefinitionBase;

// The screen position that a client gives for each corner of the host's, both ways.
LONG KxScreenPositionOf(DUx3daScreenQuadrant quadrant);
DUx3daScreenQuadrant KxScreenQuadrantOf(LONG position);

// The members of a general note's definition that the live and the transient base both serve
// themselves; the annotation definition bases serve the rest.
#define KX_GENERAL_NOTE_DEFINITION_MEMBERS                                                  \
  HRESULT get_Text(ModelAnnotationText** result);                                           \
  HRESULT get_Symbols(GeneralNoteSymbolDefinitions** result);                               \
  HRESULT get_IsScreenNote(VARIANT_BOOL* screenNote);                                       \
  HRESULT get_ScreenPosition(ScreenPositionEnum* position);                                 \
  HRESULT put_ScreenPosition(ScreenPositionEnum position);                                  \
  HRESULT SetScreenNote(VARIANT position);                                                  \
  HRESULT SetModelNote(AnnotationPlaneDefinition* plane, VARIANT intent, VARIANT position); \
  HRESULT get_Boxed(VARIANT_BOOL* boxed);                                                   \
  HRESULT put_Boxed(VARIANT_BOOL boxed)

// What the definition of a made general note answers, whichever kind of general note it
// defines: read from the note on every call, and edited there at once.
class CKxModelGeneralNoteDefinitionBase : public CKxModelAnnotationDefinitionBase {
 public:
  explicit CKxModelGeneralNoteDefinitionBase(CKxModelAnnotationBase& note);

  KX_GENERAL_NOTE_DEFINITION_MEMBERS;
  // A general note's definition in memory, whichever kind this one defines.
  HRESULT Copy(ModelGeneralNoteDefinition** result);

  // Copies this definition into a new one in memory.
  HRESULT CopyTo(CKxTransientModelGeneralNoteDefinitionBase& target);

  // The note that the definition edits; E_FAIL while it is gone, or not of the definition's kind.
  virtual HRESULT GetInternalNote(DUx3daGeneralNoteConstraint*& note) const;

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

// A made general note's definition of one kind, whose interface is `Interface`.
template <class Interface, class Base = CKxModelGeneralNoteDefinitionBase>
using CKxModelGeneralNoteDefinitionTmpl = KxServe<Interface, Base, KxAutomation<Base, Interface>>;

// What a made general note is.
class CKxModelGeneralNoteDefinition final
    : public CKxModelGeneralNoteDefinitionTmpl<ModelGeneralNoteDefinition> {
  using Served = CKxModelGeneralNoteDefinitionTmpl<ModelGeneralNoteDefinition>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelGeneralNoteDefinitionObject; }
};

// What the definition of a general note that a client describes before it is made answers,
// whichever kind of general note it describes.
class CKxTransientModelGeneralNoteDefinitionBase
    : public CKxTransientModelAnnotationDefinitionBase {
 public:
  using CKxTransientModelAnnotationDefinitionBase::CKxTransientModelAnnotationDefinitionBase;

  KX_GENERAL_NOTE_DEFINITION_MEMBERS;
  // A general note's definition in memory, whichever kind this one describes.
  HRESULT Copy(ModelGeneralNoteDefinition** result);
  // SetScreenNote for a member that names the position `argument`.
  HRESULT SetScreenNoteAt(const VARIANT& position, std::wstring_view argument);

  HRESULT CopyTo(CKxTransientModelGeneralNoteDefinitionBase& target);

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

// The definition in memory of a general note of one kind, whose interface is `Interface`.
template <class Interface, class Base = CKxTransientModelGeneralNoteDefinitionBase>
using CKxTransientModelGeneralNoteDefinitionTmpl =
    KxServe<Interface, Base, KxAutomation<Base, Interface>>;

// A general note that a client describes before it is made.
class CKxTransientModelGeneralNoteDefinition final
    : public CKxTransientModelGeneralNoteDefinitionTmpl<ModelGeneralNoteDefinition> {
  using Served = CKxTransientModelGeneralNoteDefinitionTmpl<ModelGeneralNoteDefinition>;

 public:
  using Served::Served;

  LONG TypeCode() const override { return kModelGeneralNoteDefinitionObject; }
};

// A screen position argument: the given one, or the upper left corner when it is left out.
HRESULT KxReadScreenPosition(const VARIANT& position, std::wstring_view argument, LONG& value);
