#include "annotations/notes/general_notes.h"

#include "annotations/core/waiting.h"
#include "annotations/notes/general_note_builder.h"
#include "annotations/notes/general_note_definitions.h"
#include "apikit/variant_readers.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"

namespace {

// Whether the argument holds a plane definition, also by reference; anything else, an array
// among them, counts as not given.
bool GivesPlaneDefinition(const VARIANT& plane) {
  const VARIANT* value = &plane;
  while (value->vt == (VT_BYREF | VT_VARIANT) && value->pvarVal) {
    value = value->pvarVal;
  }
  IDispatch* object = nullptr;
  if (value->vt == VT_DISPATCH) {
    object = value->pdispVal;
  } else if (value->vt == (VT_BYREF | VT_DISPATCH) && value->ppdispVal) {
    object = *value->ppdispVal;
  }
  CComPtr<IUnknown> definition;
  return object && SUCCEEDED(object->QueryInterface(kAnnotationPlaneDefinitionId,
                                                    reinterpret_cast<void**>(&definition)));
}

}  // namespace

HRESULT CKxModelGeneralNotes::Add(ModelGeneralNoteDefinition* definition,
                                  ModelGeneralNote** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, E_INVALIDARG);
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(Kx3daUtil::BuildGeneralNote(*Factory(), definition, note));
  KX_REQUIRE(note, E_FAIL);
  return Hub().GetAnnotationObjectAs(note, nullptr, KX_IID_AND_OUT(result));
}

// A screen note needs no plane; one that is given is still set on it.
HRESULT CKxModelGeneralNotes::CreateDefinition(BSTR text, VARIANT_BOOL screenNote,
                                               VARIANT screenPosition, VARIANT plane,
                                               ModelGeneralNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  const bool planeGiven = GivesPlaneDefinition(plane);
  KX_REQUIRE(screenNote != VARIANT_FALSE || planeGiven, E_INVALIDARG);
  if (planeGiven) {
    return KxNotYetAvailable(kAnnotationPlanes);
  }
  KX_REQUIRE(text, E_INVALIDARG);
  const CComPtr<CKxTransientModelGeneralNoteDefinition> definition =
      KxNew<CKxTransientModelGeneralNoteDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(definition->SetScreenNote(screenPosition));
  const CComPtr<CKxTransientModelAnnotationText> noteText = definition->Text();
  KX_REQUIRE(noteText, E_OUTOFMEMORY);
  KX_TRY(noteText->put_FormattedText(text));
  return KxHandOut(definition, result);
}

HRESULT CKxModelGeneralNotes::CreateSurfaceTextureSymbolDefinition(
    ModelSurfaceTextureSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kSurfaceTextureSymbols);
}

HRESULT CKxModelGeneralNotes::CreateFeatureControlFrameDefinition(
    ModelFeatureControlFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  return KxNotYetAvailable(kDimensionsAndGdt);
}
