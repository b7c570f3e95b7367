/*
 * Turns client calls on the general notes collection into note definitions in memory and, through
 * Add, into notes in the model. CreateDefinition checks its arguments, fills a transient
 * definition and hands it out; nothing reaches the model until a definition comes back through
 * Add, which passes it to KxAddGeneralNote for building. The free functions take the hub or
 * factory as an argument, so they do not depend on this collection class.
 */
#include "annotations/notes/general_notes.h"

#include "annotations/gdt/fcf/frame_definitions.h"
#include "annotations/notes/general_note_builder.h"
#include "annotations/notes/general_note_definitions.h"
#include "annotations/planes/plane_definitions.h"
#include "annotations/symbols/surface_texture_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/factory/private_factory.h"
#include "platform/atl/com_bstr.h"
#include "platform/atl/com_variant.h"

namespace {

// Whether the argument holds a plane definition, also by reference; anything else, an array
// among them, counts as not given.
bool GivesPlaneDefinition(const VARIANT& plane) {
  // References to variants are followed until a plain value is reached. A VT_BYREF | VT_VARIANT
  // that points to a VT_DISPATCH, for example, ends at the inner pdispVal. A null reference stops
  // the loop, matches neither branch below and so counts as not given.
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
  return object && KxAnswers(object, IidOf<AnnotationPlaneDefinition>());
}

// The plane definition that the argument holds, also by reference; null for none.
CComPtr<AnnotationPlaneDefinition> PlaneDefinitionOf(const VARIANT& plane) {
  CComPtr<AnnotationPlaneDefinition> definition;
  if (GivesPlaneDefinition(plane)) {
    KxConvertVariant(plane, definition);
  }
  return definition;
}

}  // namespace

HRESULT CKxModelGeneralNotes::Add(ModelGeneralNoteDefinition* definition,
                                  ModelGeneralNote** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  return KxAddGeneralNote(Hub(), *definition, KX_IID_AND_OUT(result));
}

HRESULT KxAddGeneralNote(CKxModelAnnotations& hub, ModelGeneralNoteDefinition& definition,
                         REFIID iid, void** result) {
  // The builder receives a null pointer and has to set it; success without a note is turned into
  // E_FAIL before the hub is asked for an object.
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(Kx3daUtil::BuildGeneralNote(*hub.Factory(), &definition, note));
  KX_REQUIRE(note, E_FAIL);
  return hub.GetAnnotationObjectAs(note, nullptr, iid, result);
}

// A screen note needs no plane; one that is given is still set on it.
HRESULT CKxModelGeneralNotes::CreateDefinition(BSTR text, VARIANT_BOOL screenNote,
                                               VARIANT screenPosition, VARIANT plane,
                                               ModelGeneralNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  // Anything but a plane definition becomes null here. A screen note therefore ignores a plane
  // argument of the wrong kind, while a model note is refused below: as not given when the
  // argument is missing, as the wrong kind when it holds, say, a number.
  const CComPtr<AnnotationPlaneDefinition> planeDefinition = PlaneDefinitionOf(plane);
  // A note on the model lies on the plane that it is given.
  KX_REQUIRE(screenNote != VARIANT_FALSE || planeDefinition,
             KxIsMissing(plane)
                 ? KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven)
                 : KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kWrongKind,
                                    L"an AnnotationPlaneDefinition"));
  // Only a null BSTR is refused; a zero-length one goes through. The plane is checked first, so a
  // call that lacks both is told about the plane.
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"text", KxArgumentFault::kNotGiven));
  const CComPtr<CKxTransientModelGeneralNoteDefinition> definition =
      KxNew<CKxTransientModelGeneralNoteDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // The plane goes in while the new definition still has screenNote_ false, the state in which its
  // PlaneApplies() answers true.
  if (planeDefinition) {
    KX_TRY(definition->put_AnnotationPlaneDefinition(planeDefinition));
  }
  // Every value other than VARIANT_FALSE asks for a screen note, so 1 counts as well as
  // VARIANT_TRUE, which is -1.
  if (screenNote != VARIANT_FALSE) {
    KX_TRY(definition->SetScreenNoteAt(screenPosition, L"screenPosition"));
  } else {
    // The check above guarantees a plane on this branch. The two empty variants leave intent and
    // position out.
    KX_TRY(definition->SetModelNote(planeDefinition, CComVariant(), CComVariant()));
  }
  const CComPtr<CKxTransientModelAnnotationText> noteText = definition->Text();
  KX_REQUIRE(noteText, E_OUTOFMEMORY);
  KX_TRY(noteText->put_FormattedText(text));
  return KxHandOut(definition, result);
}

HRESULT CKxModelGeneralNotes::CreateSurfaceTextureSymbolDefinition(
    ModelSurfaceTextureSymbolDefinition** result) {
  return KxCreateNoteSurfaceTextureDefinition(Factory(), result);
}

// A symbol to stand in a note's text, which has neither leader nor intent nor position of its own.
HRESULT KxCreateNoteSurfaceTextureDefinition(CCalvoraPvtFactory* factory,
                                             ModelSurfaceTextureSymbolDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelSurfaceTextureSymbolDefinition> definition =
      KxNew<CKxTransientModelSurfaceTextureSymbolDefinition>(factory);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // Marked before it is handed out, so a client never holds it unmarked.
  definition->SetUnderGeneralNote(true);
  return KxHandOut(definition, result);
}

HRESULT CKxModelGeneralNotes::CreateFeatureControlFrameDefinition(
    ModelFeatureControlFrameDefinition** result) {
  return KxCreateNoteFrameDefinition(Factory(), result);
}

HRESULT KxCreateNoteFrameDefinition(CCalvoraPvtFactory* factory,
                                    ModelFeatureControlFrameDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelFeatureControlFrameDefinition> definition =
      KxNew<CKxTransientModelFeatureControlFrameDefinition>(factory);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  definition->SetUnderGeneralNote(true);
  return KxHandOut(definition, result);
}
