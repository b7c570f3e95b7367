/*
 * Implements the two kinds of annotation text over one base. The text of a definition in memory
 * keeps its string state in the object itself, while that of a made note fetches the state from
 * the annotation on each read and sends it back through the annotation service. Both leave the
 * position to their owning definition.
 */
#include "annotations/core/text/texts.h"

#include <string>

#include "annomodel/styles.h"
#include "annosvc/annotation_service.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/text/text_composition.h"
#include "apikit/call_boundary.h"
#include "apikit/get_value.h"
#include "platform/atl/com_bstr.h"

// A text in memory has no annotation to name as its parent, so this succeeds with a null result.
HRESULT CKxTransientModelAnnotationText::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}

// The values that the tags name are only read once the note is made.
HRESULT CKxTransientModelAnnotationText::get_PlainText(BSTR* text) {
  KX_CLEAR_OUT(text);
  return KxFailBecause(E_FAIL, L"the values that its tags name are read once the note is made");
}

HRESULT CKxTransientModelAnnotationText::get_Position(IDispatch** result) {
  return Owner().get_Position(result);
}

HRESULT CKxTransientModelAnnotationText::put_Position(IDispatch* position) {
  return Owner().put_Position(position);
}

HRESULT CKxTransientModelAnnotationText::ReadState(DUx3daStringState& state) {
  state = state_;
  return S_OK;
}

// Replaces the whole state, box included, so a caller that changes one value has to start from
// what ReadState gave.
HRESULT CKxTransientModelAnnotationText::WriteState(const DUx3daStringState& state) {
  state_ = state;
  return S_OK;
}

// A text that exists is returned at once. The style is therefore applied only when the text is
// first made, and later calls do not overwrite what the client has edited since.
CComPtr<CKxTransientModelAnnotationText> KxDefinitionText(
    CKxTransientModelAnnotationDefinitionBase& owner,
    KxChild<CKxTransientModelAnnotationText>& text) {
  if (CKxTransientModelAnnotationText* made = text.Get()) {
    return CComPtr<CKxTransientModelAnnotationText>(made);
  }
  const CComPtr<CKxTransientModelAnnotationText> made = text.GetOrCreate(owner);
  // Both tests are needed: `made` is null when memory is exhausted, and `style` is null when the
  // default style is not a dimension style.
  if (const auto* style = KxMetaCast<DUxDimensionStyle>(owner.GetDefaultObjectStyle());
      made && style) {
    // A text that the style cannot start keeps the values it was made with.
    Kx3daUtil::CreateDimensionStyleText(*made, style, owner.Factory());
  }
  return made;
}

HRESULT CKxModelNoteText::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ModelAnnotation> parent;
  KX_TRY(Owner().get_ParentAnnotation(&parent));
  return KxHandOut(parent, result);
}

// The state is read and its tags are resolved anew on each call, so the result follows the current
// values of the parameters. One tag that names no parameter fails the whole call, and the result
// stays cleared.
HRESULT CKxModelNoteText::get_PlainText(BSTR* text) {
  KX_CLEAR_OUT(text);
  DUx3daStringState state;
  KX_TRY(ReadState(state));
  std::wstring plain;
  KX_TRY(KxPlainAnnotationText(*Factory(), state.formattedText, plain));
  return CopyToBstr(plain, text);
}

HRESULT CKxModelNoteText::get_Position(IDispatch** result) {
  return Owner().get_Position(result);
}

HRESULT CKxModelNoteText::put_Position(IDispatch* position) {
  return Owner().put_Position(position);
}

HRESULT CKxModelNoteText::ReadState(DUx3daStringState& state) {
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Owner().Annotation().GetAnnotation(annotation));
  // This assignment copies the string, so edits to `state` do not touch the annotation until
  // WriteState hands them over.
  state = annotation->GetString();
  return S_OK;
}

// The annotation and the service are looked up for each write, and no pointer to either is kept
// between calls.
HRESULT CKxModelNoteText::WriteState(const DUx3daStringState& state) {
  DUx3DAnnotation* annotation = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(Owner().Annotation().GetAnnotation(annotation));
  KX_TRY(Owner().Annotation().GetAnnotationService(service));
  return service->SetString(*annotation, state);
}

// The box is one value within the string, so the full state is read and written back around the
// change. Writing a fresh state instead would lose the text and its font.
HRESULT CKxModelNoteText::SetBoxed(bool boxed) {
  DUx3daStringState state;
  KX_TRY(ReadState(state));
  state.boxType = boxed ? 1 : 0;
  return WriteState(state);
}

HRESULT KxGetBoxed(const CKxTransientModelAnnotationText* text, VARIANT_BOOL* boxed) {
  KX_CLEAR_OUT(boxed);
  KX_REQUIRE(text, E_FAIL);
  return KxGetFlag(text->IsBoxed(), boxed);
}

HRESULT KxPutBoxed(CKxTransientModelAnnotationText* text, VARIANT_BOOL boxed) {
  KX_REQUIRE(text, E_FAIL);
  text->SetBoxed(boxed == VARIANT_TRUE);
  return S_OK;
}
