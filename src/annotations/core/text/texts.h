#pragma once

#include "annotations/core/definitions/definition_bases.h"
#include "annotations/core/text/annotation_text.h"
#include "core/child.h"

// The text that a definition in memory holds, with the box of its note, until the annotation is
// made from it.
class CKxTransientModelAnnotationText final : public KxAnnotationTextBase {
 public:
  explicit CKxTransientModelAnnotationText(CKxTransientModelAnnotationDefinitionBase& owner)
      : KxAnnotationTextBase(owner) {}

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_PlainText(BSTR* text) override;
  HRESULT get_Position(IDispatch** result) override;
  HRESULT put_Position(IDispatch* position) override;

  HRESULT ReadState(DUx3daStringState& state) override;
  HRESULT WriteState(const DUx3daStringState& state) override;

  bool IsBoxed() const { return state_.boxType != 0; }
  void SetBoxed(bool boxed) { state_.boxType = boxed ? 1 : 0; }

  // Every text value, not the box.
  HRESULT CopyTo(CKxTransientModelAnnotationText& other) {
    return KxCopyAnnotationText(*this, other);
  }

 private:
  CKxTransientModelAnnotationDefinitionBase& Owner() const {
    return OwnerAs<CKxTransientModelAnnotationDefinitionBase>();
  }

  DUx3daStringState state_;
};

// A definition's text in memory, made on first use and then started from the active drafting
// standard's style of the definition's kind where that is a dimension style; null when memory
// is exhausted.
CComPtr<CKxTransientModelAnnotationText> KxDefinitionText(
    CKxTransientModelAnnotationDefinitionBase& owner,
    KxChild<CKxTransientModelAnnotationText>& text);

// The box of a definition's text in memory, for `Boxed`: E_FAIL until the text is made.
HRESULT KxGetBoxed(const CKxTransientModelAnnotationText* text, VARIANT_BOOL* boxed);
HRESULT KxPutBoxed(CKxTransientModelAnnotationText* text, VARIANT_BOOL boxed);

// The text of a made note, read from its string on every call and edited there at once.
class CKxModelNoteText final : public KxAnnotationTextBase {
 public:
  explicit CKxModelNoteText(CKxModelAnnotationDefinitionBase& owner)
      : KxAnnotationTextBase(owner) {}

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_PlainText(BSTR* text) override;
  HRESULT get_Position(IDispatch** result) override;
  HRESULT put_Position(IDispatch* position) override;

  HRESULT ReadState(DUx3daStringState& state) override;
  HRESULT WriteState(const DUx3daStringState& state) override;

  HRESULT SetBoxed(bool boxed);

 protected:
  HRESULT RefusedLineSpacing() const override { return E_FAIL; }

 private:
  CKxModelAnnotationDefinitionBase& Owner() const {
    return OwnerAs<CKxModelAnnotationDefinitionBase>();
  }
};
