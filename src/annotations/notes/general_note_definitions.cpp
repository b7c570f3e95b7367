/*
 * Implements both kinds of general-note definition: one bound to a made note, the other held in
 * memory until the builder reads it. The bound kind resolves its note again in the calls that need
 * it and changes it by filling a record for the annotation service, while the other changes only
 * its own fields and child objects. Both keep their text and symbols in child objects, and both
 * copy into a definition in memory through CopyTo. A note is either on the screen, in one of four
 * corners, or on a plane of the model, and many members answer or refuse by that state.
 */
#include "annotations/notes/general_note_definitions.h"

#include "annosvc/annotation_service.h"
#include "annotations/core/plane_references.h"
#include "annotations/core/qualifier_items.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/notes/general_note.h"
#include "annotations/notes/note_symbols.h"
#include "annotations/planes/annotation_planes.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "apikit/transient_values.h"
#include "apikit/variant_readers.h"
#include "core/arguments/objects.h"
#include "core/arguments/variants.h"
#include "core/document_state.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "idl/geometry_intent.h"
#include "modelquery/fbx_object.h"

namespace {

// The plane that a definition describes, made or in memory, and its turn.
HRESULT ReadPlaneDefinition(AnnotationPlaneDefinition* given, ZmGePlane& plane, double& rotation) {
  // Tries the definition in memory first, since it computes its plane itself. A made definition
  // has to be followed to its annotation plane and that plane's constraint. An object of neither
  // kind gives E_INVALIDARG, while a made definition whose plane object has another class gives
  // E_FAIL.
  KxObject* object = KxObject::From(given);
  if (auto* described = dynamic_cast<CKxTransientAnnotationPlaneDefinition*>(object)) {
    KX_TRY(described->GetEffectivePlane(plane));
    rotation = described->Rotation();
    return S_OK;
  }
  auto* made = dynamic_cast<CKxAnnotationPlaneDefinition*>(object);
  KX_REQUIRE(made, E_INVALIDARG);
  // Holds a reference for the rest of the function, because madePlane below is a plain pointer
  // into the same object.
  CComPtr<AnnotationPlane> owner;
  KX_TRY(made->get_AnnotationPlane(&owner));
  auto* madePlane = dynamic_cast<CKxAnnotationPlane*>(KxObject::From(owner.p));
  KX_REQUIRE(madePlane, E_FAIL);
  DUx3daOrientedPlaneConstraint* constraint = nullptr;
  KX_TRY(madePlane->GetPlane(constraint));
  plane = constraint->GetPlane();
  rotation = constraint->GetRotateHorizontal();
  return S_OK;
}

struct KxScreenCorner {
  LONG position;
  DUx3daScreenQuadrant quadrant;
};

// Read in both directions by the two lookups below. kNone has no row, because it marks a note on
// the model and not a corner.
constexpr KxScreenCorner kScreenCorners[] = {
    {kUpperLeftScreenPosition, DUx3daScreenQuadrant::kUpperLeft},
    {kLowerLeftScreenPosition, DUx3daScreenQuadrant::kLowerLeft},
    {kUpperRightScreenPosition, DUx3daScreenQuadrant::kUpperRight},
    {kLowerRightScreenPosition, DUx3daScreenQuadrant::kLowerRight},
};

}  // namespace

LONG KxScreenPositionOf(DUx3daScreenQuadrant quadrant) {
  for (const KxScreenCorner& corner : kScreenCorners) {
    if (corner.quadrant == quadrant) {
      return corner.position;
    }
  }
  // Reached for a quadrant without a row, kNone included. Callers that must tell a note on the
  // model apart therefore test for kNone before they call, as get_ScreenPosition and CopyTo do.
  return kLowerLeftScreenPosition;
}

// A position that names no corner is the lower left one.
DUx3daScreenQuadrant KxScreenQuadrantOf(LONG position) {
  for (const KxScreenCorner& corner : kScreenCorners) {
    if (corner.position == position) {
      return corner.quadrant;
    }
  }
  return DUx3daScreenQuadrant::kLowerLeft;
}

HRESULT KxReadScreenPosition(const VARIANT& position, std::wstring_view argument, LONG& value) {
  // The default for an omitted or null position is the upper left corner, which differs from the
  // fallback for a number that names no corner. Such a number converts without error here and
  // becomes lower left later, in KxScreenQuadrantOf.
  value = kUpperLeftScreenPosition;
  if (KxIsMissing(position) || position.vt == VT_NULL) {
    return S_OK;
  }
  KX_REQUIRE(SUCCEEDED(KxConvertVariant(position, value)),
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kWrongType,
                              L"a ScreenPositionEnum"));
  return S_OK;
}

CKxModelGeneralNoteDefinitionBase::CKxModelGeneralNoteDefinitionBase(CKxModelAnnotationBase& note)
    : CKxModelAnnotationDefinitionBase(note) {}

HRESULT CKxModelGeneralNoteDefinitionBase::GetInternalNote(
    DUx3daGeneralNoteConstraint*& note) const {
  DUx3DAnnotation* annotation = nullptr;
  KX_TRY(Annotation().GetAnnotation(annotation));
  // The cast yields null for an annotation of another class, which is reported as E_FAIL, so
  // callers can use the note without a further check once this succeeds.
  note = KxMetaCast<DUx3daGeneralNoteConstraint>(annotation);
  return note ? S_OK : E_FAIL;
}

bool CKxModelGeneralNoteDefinitionBase::IsModelNote() const {
  DUx3daGeneralNoteConstraint* note = nullptr;
  // False has two meanings: the note is on the screen, or it could not be resolved. In the second
  // case put_ScreenPosition passes its own check, and the failure then comes from GetInternalNote
  // inside SetQuadrant.
  return SUCCEEDED(GetInternalNote(note)) &&
         note->GetScreenQuadrant() == DUx3daScreenQuadrant::kNone;
}

CComPtr<CKxModelNoteText> CKxModelGeneralNoteDefinitionBase::Text() {
  return text_.GetOrCreate(*this);
}

HRESULT CKxModelGeneralNoteDefinitionBase::SetQuadrant(DUx3daScreenQuadrant quadrant) {
  DUx3daGeneralNoteConstraint* note = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(GetInternalNote(note));
  KX_TRY(Annotation().GetAnnotationService(service));
  // The note's present string goes into the record so that the edit carries the text along with
  // the new corner. The symbols are not set here, unlike in the builder, which fills them in to
  // replace the ones the note had.
  KxGeneralNoteRecord record;
  record.string = note->GetString();
  record.quadrant = quadrant;
  return service->EditGeneralNote(*note, record);
}

HRESULT CKxModelGeneralNoteDefinitionBase::get_Text(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxModelNoteText> text = Text();
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return KxHandOut(text, result);
}

HRESULT CKxModelGeneralNoteDefinitionBase::get_Symbols(GeneralNoteSymbolDefinitions** result) {
  KX_CLEAR_OUT(result);
  DUx3daGeneralNoteConstraint* note = nullptr;
  // The note is fetched only as a check: a definition whose note cannot be resolved fails here
  // instead of handing out a symbol list.
  KX_TRY(GetInternalNote(note));
  return KxHandOutMade(symbols_.GetOrCreate(*this), KX_IID_AND_OUT(result));
}

HRESULT CKxModelGeneralNoteDefinitionBase::get_IsScreenNote(VARIANT_BOOL* screenNote) {
  KX_CLEAR_OUT(screenNote);
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetInternalNote(note));
  return KxGetFlag(note->GetScreenQuadrant() != DUx3daScreenQuadrant::kNone, screenNote);
}

HRESULT CKxModelGeneralNoteDefinitionBase::get_ScreenPosition(ScreenPositionEnum* position) {
  KX_CLEAR_OUT(position);
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetInternalNote(note));
  KX_REQUIRE(note->GetScreenQuadrant() != DUx3daScreenQuadrant::kNone, E_FAIL);
  *position = static_cast<ScreenPositionEnum>(KxScreenPositionOf(note->GetScreenQuadrant()));
  return S_OK;
}

HRESULT CKxModelGeneralNoteDefinitionBase::put_ScreenPosition(ScreenPositionEnum position) {
  // This property only moves a note between corners. Taking a note off the model is left to
  // SetScreenNote, which has no such check.
  KX_REQUIRE(!IsModelNote(), E_FAIL);
  return SetQuadrant(KxScreenQuadrantOf(position));
}

HRESULT CKxModelGeneralNoteDefinitionBase::SetScreenNote(VARIANT position) {
  LONG value = 0;
  KX_TRY(KxReadScreenPosition(position, L"position", value));
  // The lookup yields a corner for any number, never kNone, so this call cannot leave the note
  // marked as one on the model.
  return SetQuadrant(KxScreenQuadrantOf(value));
}

// The note moves onto the plane, attached where the intent says; its text begins at the
// position given, else at the anchor.
HRESULT CKxModelGeneralNoteDefinitionBase::SetModelNote(AnnotationPlaneDefinition* plane,
                                                        VARIANT intent, VARIANT position) {
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetInternalNote(note));
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  // Everything is collected in this record first, and the service is called once at the end. A
  // refusal of the plane, intent or position on the way therefore leaves the note as it was.
  KxGeneralNoteRecord record;
  record.string = note->GetString();
  ZmGePlane lying;
  KX_TRY(ReadPlaneDefinition(plane, lying, record.rotation));
  // A plane described in memory is taken from what it names.
  if (auto* described =
          dynamic_cast<CKxTransientAnnotationPlaneDefinition*>(KxObject::From(plane))) {
    KX_TRY(Kx3daUtil::ReadPlaneReferences(*described, record.planeReferences));
  }
  record.plane = lying;

  // A made note stays attached: it takes an intent to be attached at.
  KX_REQUIRE(!KxIsMissing(intent),
             KxRefuseArgument(E_INVALIDARG, L"intent", KxArgumentFault::kNotGiven));
  const auto wrongIntent = [] {
    return KxRefuseArgument(E_INVALIDARG, L"intent", KxArgumentFault::kWrongKind,
                            L"a GeometryIntent");
  };
  CComVariant given;
  // Converts into a separate variant, which leaves the caller's argument alone and owns its
  // reference until the function ends. A value that cannot become an object fails here, and an
  // object without the GeometryIntent interface fails at the query below; both get the same
  // refusal.
  KX_REQUIRE(SUCCEEDED(given.ChangeType(VT_DISPATCH, &intent)), wrongIntent());
  const CComQIPtr<GeometryIntent> geometry(given.pdispVal);
  KX_REQUIRE(geometry, wrongIntent());
  std::shared_ptr<UCx3DADimQualifierItem> item;
  KX_TRY(Kx3daUtil::CreateAnnotationQualifierItem(geometry, item));
  KX_REQUIRE(item, E_FAIL);
  KxAnchorRecord anchor;
  KX_TRY(Kx3daUtil::MakeAnchorRecord(geometry, *item, anchor));
  // Gives the anchor the name of this method's parameter, so that a later refusal of the anchor
  // can point to it.
  anchor.argument = L"intent";
  record.anchor = anchor;
  // Only the start of the text is replaced by a given position; the anchor stays. With an anchor
  // at (0, 0, 0) and a position of (5, 2, 0), the text begins at (5, 2, 0) and the note is still
  // attached at (0, 0, 0).
  record.landingPoint = anchor.point;

  if (!KxIsMissing(position)) {
    CComVariant at;
    const auto wrongPosition = [] {
      return KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kWrongKind, L"a Point");
    };
    KX_REQUIRE(SUCCEEDED(at.ChangeType(VT_DISPATCH, &position)), wrongPosition());
    KX_REQUIRE(KxAnswers(at.pdispVal, IidOf<Point>()), wrongPosition());
    ZmGePoint3d landing;
    KX_TRY(KxReadTransient(at.pdispVal, landing, E_FAIL));
    record.landingPoint = landing;
  }
  IKxAnnotationService* service = nullptr;
  KX_TRY(Annotation().GetAnnotationService(service));
  return service->EditGeneralNote(*note, record);
}

HRESULT CKxModelGeneralNoteDefinitionBase::get_Boxed(VARIANT_BOOL* boxed) {
  KX_CLEAR_OUT(boxed);
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetInternalNote(note));
  // Any box type other than 0 counts as boxed, so the flag does not tell which box it is.
  return KxGetFlag(note->GetString().boxType != 0, boxed);
}

HRESULT CKxModelGeneralNoteDefinitionBase::put_Boxed(VARIANT_BOOL boxed) {
  const CComPtr<CKxModelNoteText> text = Text();
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return text->SetBoxed(boxed != VARIANT_FALSE);
}

// Fills the target step by step, so a failure on the way leaves it partly filled. Text and symbols
// go through the child objects of both definitions, while the corner, plane and box are read from
// the note itself.
HRESULT CKxModelGeneralNoteDefinitionBase::CopyTo(
    CKxTransientModelGeneralNoteDefinitionBase& target) {
  DUx3daGeneralNoteConstraint* note = nullptr;
  KX_TRY(GetInternalNote(note));
  const CComPtr<CKxGeneralNoteSymbolDefinitions> symbols = symbols_.GetOrCreate(*this);
  const CComPtr<CKxTransientGeneralNoteSymbolDefinitions> copiedSymbols = target.Symbols();
  KX_REQUIRE(symbols && copiedSymbols, E_OUTOFMEMORY);
  KX_TRY(symbols->CopyTo(*copiedSymbols));
  const bool screenNote = note->GetScreenQuadrant() != DUx3daScreenQuadrant::kNone;
  // A note on the model has no corner, so upper left is stored as a filler; with the screen flag
  // false, get_ScreenPosition of the target refuses to return it.
  target.SetScreenPosition(screenNote, screenNote ? KxScreenPositionOf(note->GetScreenQuadrant())
                                                  : static_cast<LONG>(kUpperLeftScreenPosition));
  KX_TRY(target.TakePlaneOf(*note));
  // A note on the model keeps where it is attached and where its text begins.
  if (!screenNote) {
    CComPtr<GeometryIntent> intent;
    KX_TRY(get_Intent(&intent));
    if (intent) {
      KX_TRY(target.put_Intent(intent));
    }
    CComPtr<IDispatch> position;
    KX_TRY(get_Position(&position));
    if (position) {
      KX_TRY(target.put_Position(position));
    }
  }
  const CComPtr<CKxModelNoteText> text = Text();
  const CComPtr<CKxTransientModelAnnotationText> copied = target.Text();
  KX_REQUIRE(text && copied, E_OUTOFMEMORY);
  KX_TRY(KxCopyAnnotationText(*text, *copied));
  // The box is taken from the note's string and set apart from the text copy above.
  copied->SetBoxed(note->GetString().boxType != 0);
  return S_OK;
}

HRESULT CKxModelGeneralNoteDefinitionBase::Copy(ModelGeneralNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelGeneralNoteDefinition>(*this, result);
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::get_Text(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelAnnotationText> text = Text();
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return KxHandOut(text, result);
}

CComPtr<CKxTransientGeneralNoteSymbolDefinitions>
CKxTransientModelGeneralNoteDefinitionBase::Symbols() {
  // Null when the list cannot be made, which the CopyTo methods report as E_OUTOFMEMORY.
  return symbols_.GetOrCreate(*this);
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::get_Symbols(
    GeneralNoteSymbolDefinitions** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(Symbols(), KX_IID_AND_OUT(result));
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::get_IsScreenNote(VARIANT_BOOL* screenNote) {
  KX_CLEAR_OUT(screenNote);
  return KxGetFlag(screenNote_, screenNote);
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::get_ScreenPosition(
    ScreenPositionEnum* position) {
  KX_CLEAR_OUT(position);
  KX_REQUIRE(screenNote_,
             KxFailByOwnRule(*this, E_FAIL, L"a note in the model has no screen position"));
  *position = static_cast<ScreenPositionEnum>(screenPosition_);
  return S_OK;
}

// Kept as given; the note maps it to a corner when it is made.
HRESULT CKxTransientModelGeneralNoteDefinitionBase::put_ScreenPosition(
    ScreenPositionEnum position) {
  KX_REQUIRE(screenNote_,
             KxFailByOwnRule(*this, E_FAIL, L"a note in the model has no screen position"));
  // A number that names no corner reads back unchanged from this definition, but a note made from
  // it reports the lower left corner.
  screenPosition_ = position;
  return S_OK;
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::SetScreenNote(VARIANT position) {
  return SetScreenNoteAt(position, L"position");
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::SetScreenNoteAt(const VARIANT& position,
                                                                    std::wstring_view argument) {
  LONG value = 0;
  // The value is read into a local first, so a refused argument changes neither the screen flag
  // nor the stored corner.
  KX_TRY(KxReadScreenPosition(position, argument, value));
  SetScreenPosition(true, value);
  return S_OK;
}

// A note on the model may be described without an intent or a position.
HRESULT CKxTransientModelGeneralNoteDefinitionBase::SetModelNote(AnnotationPlaneDefinition* plane,
                                                                 VARIANT intent, VARIANT position) {
  KX_REQUIRE(plane, KxRefuseArgument(E_FAIL, L"plane", KxArgumentFault::kNotGiven));
  CComPtr<GeometryIntent> given;
  CComPtr<IDispatch> point;
  // Both optional arguments are read before anything is stored, so one of the wrong kind leaves
  // the definition untouched.
  KX_REQUIRE(
      SUCCEEDED(KxReadOptional(intent, given)),
      KxRefuseArgument(E_INVALIDARG, L"intent", KxArgumentFault::kWrongKind, L"a GeometryIntent"));
  KX_REQUIRE(SUCCEEDED(KxReadOptional(position, point)),
             KxRefuseArgument(E_INVALIDARG, L"position", KxArgumentFault::kWrongKind, L"a Point"));
  KX_TRY(KxNameRefusal(put_AnnotationPlaneDefinition(plane), L"plane"));
  // An omitted intent or position is skipped, not cleared: a value set by an earlier call stays in
  // the definition, and the builder will use it.
  if (given) {
    KX_TRY(put_Intent(given));
  }
  if (point) {
    KX_TRY(put_Position(point));
  }
  // The switch to a note on the model comes last, so a failure above leaves the screen flag as it
  // was. The old corner is kept but unused: after upper right, SetModelNote and then SetScreenNote
  // without a position, the note is at the upper left, not the upper right.
  SetScreenPosition(false, screenPosition_);
  return S_OK;
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::get_Boxed(VARIANT_BOOL* boxed) {
  return KxGetBoxed(MadeText(), boxed);
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::put_Boxed(VARIANT_BOOL boxed) {
  return KxPutBoxed(MadeText(), boxed);
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::CopyTo(
    CKxTransientModelGeneralNoteDefinitionBase& target) {
  CopyCommonTo(target);
  target.SetScreenPosition(screenNote_, screenPosition_);
  // A text or symbol list that this definition does not have is skipped, so copying does not
  // create empty ones on either side.
  if (CKxTransientModelAnnotationText* text = MadeText()) {
    const CComPtr<CKxTransientModelAnnotationText> copied = target.Text();
    KX_REQUIRE(copied, E_OUTOFMEMORY);
    KX_TRY(text->CopyTo(*copied));
    copied->SetBoxed(text->IsBoxed());
  }
  if (CKxTransientGeneralNoteSymbolDefinitions* symbols = MadeSymbols()) {
    const CComPtr<CKxTransientGeneralNoteSymbolDefinitions> copied = target.Symbols();
    KX_REQUIRE(copied, E_OUTOFMEMORY);
    KX_TRY(symbols->CopyTo(*copied));
  }
  return S_OK;
}

HRESULT CKxTransientModelGeneralNoteDefinitionBase::Copy(ModelGeneralNoteDefinition** result) {
  // The copy is a definition in memory here as well as for a made note, so changes to it reach a
  // note only when it is built or assigned.
  return KxCopyDefinition<CKxTransientModelGeneralNoteDefinition>(*this, result);
}
