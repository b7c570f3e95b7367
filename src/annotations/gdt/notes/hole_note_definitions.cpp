/*
 * Reads and edits the hole or thread note behind a definition object. Getters look the note up on
 * each call and read its state; setters hand a changed copy or a single value to a service that
 * writes it. Properties that only hole notes have go through GetHoleNote, and their edits through
 * Apply, while those shared with thread notes use GetNote. The text object works through the
 * definition that owns it. CopyTo carries the note into a transient definition, from which
 * put_Intent builds it again.
 */
#include "annotations/gdt/notes/hole_note_definitions.h"

#include "annomodel/dimension_measure.h"
#include "annosvc/dimension_service.h"
#include "annosvc/note_service.h"
#include "annotations/core/anchors.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/notes/hole_note_tags.h"
#include "annotations/gdt/notes/hole_thread_note.h"
#include "annotations/planes/annotation_planes.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "geomlibx/surfaces.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_bstr.h"

// Both services come from the document's root component, so no note is needed to reach them. Use
// the pointers only on success: where just one service is found, that one stays set although the
// result is E_FAIL.
HRESULT KxGetNoteServices(CCalvoraPvtFactory* factory, IKxHoleNoteService*& notes,
                          IKxNoteTextService*& texts) {
  notes = nullptr;
  texts = nullptr;
  RDxComplexTemplate* component = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  notes = KxGetInterface<IKxHoleNoteService>(component);
  texts = KxGetInterface<IKxNoteTextService>(component);
  return notes && texts ? S_OK : E_FAIL;
}

namespace {

// Asks the note's own node for the text service, where KxGetNoteServices starts from the factory's
// root component.
HRESULT HoleNoteTextService(const RSeIDed& node, IKxNoteTextService*& texts) {
  texts = KxGetInterface<IKxNoteTextService>(&node);
  return texts ? S_OK : E_FAIL;
}

}  // namespace

// The parent given to clients is the annotation, not the definition that owns this text object.
HRESULT CKxModelHoleNoteText::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<ModelAnnotation> parent;
  KX_TRY(OwnerAs<CKxModelHoleThreadNoteDefinition>().get_ParentAnnotation(&parent));
  return KxHandOut(parent, result);
}

// The text is what the service prints for the note, not its format template. GetNote is used
// rather than GetHoleNote, so a thread note is not turned away here.
HRESULT CKxModelHoleNoteText::get_PlainText(BSTR* text) {
  KX_CLEAR_OUT(text);
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(OwnerAs<CKxModelHoleThreadNoteDefinition>().GetNote(note, service));
  std::wstring printed;
  KX_TRY(service->PrintNote(*note, printed));
  return CopyToBstr(printed, text);
}

HRESULT CKxModelHoleNoteText::get_Position(IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<Point> position;
  KX_TRY(OwnerAs<CKxModelHoleThreadNoteDefinition>().get_TextPosition(&position));
  return KxHandOut(position, result);
}

HRESULT CKxModelHoleNoteText::put_Position(IDispatch* position) {
  CComPtr<Point> point;
  // QueryInterface returns a reference that point then owns and releases. Null and an object that
  // is not a Point both end in E_INVALIDARG before the note is touched.
  KX_REQUIRE(position && SUCCEEDED(position->QueryInterface(IidOf<Point>(),
                                                            reinterpret_cast<void**>(&point))),
             E_INVALIDARG);
  return OwnerAs<CKxModelHoleThreadNoteDefinition>().put_TextPosition(point);
}

HRESULT CKxModelHoleNoteText::ReadState(DUx3daStringState& state) {
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(OwnerAs<CKxModelHoleThreadNoteDefinition>().GetNote(note, service));
  // The caller gets a copy, so changes to it reach the note only through WriteState.
  state = note->GetString();
  return S_OK;
}

// The whole string state is handed over, so a caller that changes one part of it has to start from
// what ReadState gives.
HRESULT CKxModelHoleNoteText::WriteState(const DUx3daStringState& state) {
  auto& definition = OwnerAs<CKxModelHoleThreadNoteDefinition>();
  DUx3DAnnotation* annotation = nullptr;
  IKxAnnotationService* service = nullptr;
  KX_TRY(definition.Annotation().GetAnnotation(annotation));
  KX_TRY(definition.Annotation().GetAnnotationService(service));
  return service->SetString(*annotation, state);
}

// Taking a CKxModelHoleThreadNote, and not just any annotation, is what makes the static_cast in
// GetNote valid.
CKxModelHoleThreadNoteDefinition::CKxModelHoleThreadNoteDefinition(CKxModelHoleThreadNote& note)
    : Served(note) {}

HRESULT CKxModelHoleThreadNoteDefinition::GetNote(DUx3DDimension*& note,
                                                  IKxHoleNoteService*& service) const {
  return static_cast<CKxModelHoleThreadNote&>(Annotation()).GetNote(note, service);
}

// Narrows GetNote to hole notes: a thread note gives E_FAIL and a null note. The service may be
// set even then, so callers must go by the result.
HRESULT CKxModelHoleThreadNoteDefinition::GetHoleNote(DUx3daHoleNote*& note,
                                                      IKxHoleNoteService*& service) const {
  note = nullptr;
  DUx3DDimension* made = nullptr;
  KX_TRY(GetNote(made, service));
  note = KxMetaCast<DUx3daHoleNote>(made);
  return note ? S_OK : E_FAIL;
}

// Style and format reach the service in one call, so a caller that changes only one of them must
// pass the note's current value for the other, as EditStyle does with the format.
HRESULT CKxModelHoleThreadNoteDefinition::Apply(const DUxHoleStyle& style,
                                                const std::wstring& format) {
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  return service->ApplyHoleNoteStyle(*note, style, format);
}

// Runs a change on a copy of the note's style and applies the copy with the format the note
// already has. A change that fails, or that sets its flag to false, leaves the note untouched; the
// second case still returns S_OK.
template <class Change>
HRESULT CKxModelHoleThreadNoteDefinition::EditStyle(Change change) {
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  DUxHoleStyle style = note->GetHoleNoteState().style;
  // True to begin with, so a change that ignores the flag is applied even when it sets the value
  // the style already had.
  bool changed = true;
  KX_TRY(change(style, changed));
  return changed ? Apply(style, note->GetHoleNoteState().formatTemplate) : S_OK;
}

// Converts the stored format template to the client's form of the text, still without the property
// tags that get_Text adds. get_Tolerance searches this form to see whether a property is in the
// text.
HRESULT CKxModelHoleThreadNoteDefinition::GetEscapedText(std::wstring& text) const {
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  IKxNoteTextService* texts = nullptr;
  KX_TRY(HoleNoteTextService(*note, texts));
  return texts->ToApiText(note->GetHoleNoteState().formatTemplate, text);
}

// Gives a copy of one property's style. The kind of note is checked first, so a thread note gives
// E_NOTIMPL even for an unknown property, and a hole note gives E_INVALIDARG for one. The setters
// by property call this for those checks alone.
HRESULT CKxModelHoleThreadNoteDefinition::GetPropertyStyle(HoleNotePropertyEnum property,
                                                           DUxHolePropertyStyle& values) const {
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  const auto* hole = KxMetaCast<DUx3daHoleNote>(note);
  KX_REQUIRE(hole, E_NOTIMPL);
  const KxHolePropertyRow* row = KxHolePropertyOf(property);
  KX_REQUIRE(row, E_INVALIDARG);
  values = hole->GetHoleNoteState().style.properties[row->Index()];
  return S_OK;
}

// The intent of the anchor, made anew for each call.
HRESULT CKxModelHoleThreadNoteDefinition::get_Intent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return Kx3daUtil::GetAnchorIntent(Annotation(), 0, true, result);
}

// The note is made again on the new geometry, with all else as it is.
HRESULT CKxModelHoleThreadNoteDefinition::put_Intent(IDispatch* intent) {
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kNotGiven));
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  const CComPtr<CKxTransientModelHoleThreadNoteDefinition> copy =
      KxNew<CKxTransientModelHoleThreadNoteDefinition>(Factory());
  KX_REQUIRE(copy, E_OUTOFMEMORY);
  // CopyTo also puts the old intent, so the new one has to be put after it; the other way round,
  // the note would be rebuilt on its old geometry.
  KX_TRY(CopyTo(*copy));
  KX_TRY(copy->put_Intent(intent));
  return Kx3daUtil::BuildHoleThreadNote(*Factory(), copy, note);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_Text(BSTR* text) {
  KX_CLEAR_OUT(text);
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  std::wstring tagged;
  KX_TRY(GetEscapedText(tagged));
  // The tags go in after the conversion, into the client's form of the text, and are filled from
  // the note's current style.
  KX_TRY(KxTagHoleProperties(note->GetHoleNoteState().style, tagged));
  return CopyToBstr(tagged, text);
}

// The tags' attributes become the properties' own; the note leaves its style's format.
HRESULT CKxModelHoleThreadNoteDefinition::put_Text(BSTR text) {
  // COM code often takes a null BSTR for an empty string; here it counts as an argument not given.
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"Text", KxArgumentFault::kNotGiven));
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  IKxNoteTextService* texts = nullptr;
  KX_TRY(HoleNoteTextService(*note, texts));
  std::wstring format;
  KX_TRY(texts->ParseApiText(text, format));
  std::map<std::wstring, double> attributes;
  KX_TRY(texts->GetHolePropertyAttributes(format, attributes));
  // Starts from the note's current style, so settings that the attributes do not touch are kept.
  DUxHoleStyle style = note->GetHoleNoteState().style;
  Kx3daUtil::ApplyHolePrecisionMap(attributes, style);
  // If this stayed true, CopyTo would take the text for the default one and would not pass it on
  // with put_Text.
  style.useDefaultFormat = false;
  return Apply(style, format);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_IsHoleNote(VARIANT_BOOL* holeNote) {
  KX_CLEAR_OUT(holeNote);
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  // The node's type decides, so the answer cannot change during the note's life and the setter
  // below has nothing to write. Only a transient definition takes the flag, as CopyTo shows.
  return KxGetFlag(KxIsA<DUx3daHoleNote>(note), holeNote);
}

HRESULT CKxModelHoleThreadNoteDefinition::put_IsHoleNote(VARIANT_BOOL) {
  return E_NOTIMPL;
}

HRESULT CKxModelHoleThreadNoteDefinition::get_ShowTapDrill(VARIANT_BOOL* show) {
  KX_CLEAR_OUT(show);
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  return KxGetFlag(note->GetHoleNoteState().style.showTapDrill, show);
}

// Leaves the change flag alone, so the style is applied even if the value is the same.
HRESULT CKxModelHoleThreadNoteDefinition::put_ShowTapDrill(VARIANT_BOOL show) {
  return EditStyle([&](DUxHoleStyle& style, bool&) {
    style.showTapDrill = show != VARIANT_FALSE;
    return S_OK;
  });
}

// A hole note has no designation of its own: S_FALSE, and the value is not touched.
HRESULT CKxModelHoleThreadNoteDefinition::get_UseCustomDesignation(VARIANT_BOOL* custom) {
  // The pointer is only checked, not cleared as in the other getters, because the S_FALSE case
  // must leave the caller's value as it was.
  KX_REQUIRE(custom, E_INVALIDARG);
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  const auto* thread = KxMetaCast<DUx3daThreadNote>(note);
  if (!thread) {
    return S_FALSE;
  }
  return KxGetFlag(thread->GetThreadNoteState().useCustomDesignation, custom);
}

HRESULT CKxModelHoleThreadNoteDefinition::put_UseCustomDesignation(VARIANT_BOOL custom) {
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  auto* thread = KxMetaCast<DUx3daThreadNote>(note);
  // Unlike the getter, which answers S_FALSE for a hole note, the setter fails for one.
  KX_REQUIRE(thread, E_FAIL);
  return service->SetUseCustomDesignation(*thread, custom != VARIANT_FALSE);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_UseDefaultFormat(VARIANT_BOOL* useDefault) {
  KX_CLEAR_OUT(useDefault);
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  return KxGetFlag(note->GetHoleNoteState().style.useDefaultFormat, useDefault);
}

// Turned on, the note takes the style's format of its hole type again.
HRESULT CKxModelHoleThreadNoteDefinition::put_UseDefaultFormat(VARIANT_BOOL useDefault) {
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  // A reference to the note's own state, while the style below is a copy that can be changed
  // before Apply.
  const DUxHoleNoteState& state = note->GetHoleNoteState();
  DUxHoleStyle style = state.style;
  style.useDefaultFormat = useDefault != VARIANT_FALSE;
  // Turned off, the flag alone changes: the note keeps the format template it has.
  return Apply(
      style, style.useDefaultFormat ? DUxDefaultHoleFormat(state.holeType) : state.formatTemplate);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_ArrowheadType(LONG* type) {
  KX_CLEAR_OUT(type);
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  // Reading the first arrow is enough for a note edited here, since the setter gives both arrows
  // the same type.
  return Kx3daUtil::ToApiArrowheadType(note->GetState().firstArrowType, type);
}

HRESULT CKxModelHoleThreadNoteDefinition::put_ArrowheadType(LONG type) {
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  LONG current = 0;
  KX_TRY(get_ArrowheadType(&current));
  // Compared in the client's codes, before any translation, so putting back the value just read
  // writes nothing.
  if (current == type) {
    return S_OK;
  }
  LONG internal = 0;
  KX_TRY(Kx3daUtil::ToInternalArrowheadType(type, &internal));
  auto* dimensions = KxGetInterface<IKxDimensionService>(note);
  KX_REQUIRE(dimensions, E_FAIL);
  // The service takes the whole dimension state, so the arrows are changed in a copy that keeps
  // everything else.
  DUxDimState state = note->GetState();
  state.firstArrowType = internal;
  state.secondArrowType = internal;
  return dimensions->SetDimensionState(*note, state);
}

HRESULT CKxModelHoleThreadNoteDefinition::Copy(ModelHoleThreadNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelHoleThreadNoteDefinition>(*this, result);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_AnnotationText(ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  // The text object is kept in text_ and reused, and it reaches the note through this definition.
  const CComPtr<CKxModelHoleNoteText> text = text_.GetOrCreate(*this);
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return KxHandOut(text, result);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_TextPosition(Point** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  return KxMakeTransient(Factory(), note->GetTextPosition(), result);
}

HRESULT CKxModelHoleThreadNoteDefinition::put_TextPosition(Point* position) {
  ZmGePoint3d point;
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"TextPosition", KxArgumentFault::kNotGiven));
  // The point is read before the note is looked up, so a point that cannot be read fails without
  // touching the note.
  KX_TRY(KxReadTransient(position, point, E_INVALIDARG));
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  auto* dimensions = KxGetInterface<IKxDimensionService>(note);
  KX_REQUIRE(dimensions, E_FAIL);
  return dimensions->SetTextPosition(*note, point);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_LeaderPoint(Point** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  const auto* hole = KxMetaCast<DUx3daHoleNote>(note);
  const auto* thread = KxMetaCast<DUx3daThreadNote>(note);
  // Hole and thread notes keep the leader point in states of different types, so the cast that
  // succeeds picks the one to read. A note that is neither has no leader point to give.
  KX_REQUIRE(hole || thread, E_FAIL);
  return KxMakeTransient(
      Factory(),
      hole ? hole->GetHoleNoteState().leaderPoint : thread->GetThreadNoteState().leaderPoint,
      result);
}

HRESULT CKxModelHoleThreadNoteDefinition::put_LeaderPoint(Point* point) {
  ZmGePoint3d leader;
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"LeaderPoint", KxArgumentFault::kNotGiven));
  KX_TRY(KxReadTransient(point, leader, E_INVALIDARG));
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  // No choice by kind is needed here, as the service takes the note as a plain dimension.
  return service->SetLeaderPoint(*note, leader);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_Tolerance(HoleNotePropertyEnum property,
                                                        Tolerance** result) {
  KX_CLEAR_OUT(result);
  DUxHolePropertyStyle values;
  // The values are not used: the call refuses thread notes and unknown properties before the text
  // is searched.
  KX_TRY(GetPropertyStyle(property, values));
  std::wstring text;
  KX_TRY(GetEscapedText(text));
  // A property that the note's text does not show has no tolerance to hand out, even though its
  // style exists.
  KX_REQUIRE(KxIsHolePropertyInText(text, property), E_INVALIDARG);
  // Tolerance objects are kept by property, and CopyTo later goes through the same collection.
  const CComPtr<CKxModelHoleThreadNoteTolerance> tolerance =
      tolerances_.GetOrCreate(property, *this, property);
  KX_REQUIRE(tolerance, E_OUTOFMEMORY);
  return KxHandOut(tolerance, result);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_TolerancePrecision(HoleNotePropertyEnum property,
                                                                 LONG* precision) {
  KX_CLEAR_OUT(precision);
  DUxHolePropertyStyle values;
  KX_TRY(GetPropertyStyle(property, values));
  *precision = values.tolerancePrecision;
  return S_OK;
}

// What the edit reports is returned.
HRESULT CKxModelHoleThreadNoteDefinition::put_TolerancePrecision(HoleNotePropertyEnum property,
                                                                 LONG precision) {
  DUxHolePropertyStyle values;
  // Called for its checks: once it succeeds, KxHolePropertyOf cannot give null for this property
  // inside the change below.
  KX_TRY(GetPropertyStyle(property, values));
  return EditStyle([&](DUxHoleStyle& style, bool&) {
    style.properties[KxHolePropertyOf(property)->Index()].tolerancePrecision = precision;
    return S_OK;
  });
}

HRESULT CKxModelHoleThreadNoteDefinition::get_UsePartTolerance(VARIANT_BOOL* usePart) {
  KX_CLEAR_OUT(usePart);
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  // What clients know as the part's tolerance is the style's useTolerance flag.
  return KxGetFlag(note->GetHoleNoteState().style.useTolerance, usePart);
}

HRESULT CKxModelHoleThreadNoteDefinition::put_UsePartTolerance(VARIANT_BOOL usePart) {
  return EditStyle([&](DUxHoleStyle& style, bool& changed) {
    // Any nonzero value counts as true. With useTolerance already true and usePart 1, the
    // comparison is true != true, so changed is false and the note is not written.
    changed = style.useTolerance != (usePart != VARIANT_FALSE);
    style.useTolerance = usePart != VARIANT_FALSE;
    return S_OK;
  });
}

// A note is read on the planes where its hole's size can be: the dimensions' qualifier, for the
// notes' kinds.
HRESULT CKxModelHoleThreadNoteDefinition::IsPlaneApplicable(AnnotationPlane* plane,
                                                            VARIANT_BOOL* applicable) {
  return QualifyDimensionOnPlane(kHoleNoteKindBits, plane, applicable);
}

HRESULT CKxModelHoleThreadNoteDefinition::get_UsePartUnits(VARIANT_BOOL* usePart) {
  KX_CLEAR_OUT(usePart);
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  return KxGetFlag(note->GetHoleNoteState().style.usePartUnits, usePart);
}

HRESULT CKxModelHoleThreadNoteDefinition::put_UsePartUnits(VARIANT_BOOL usePart) {
  return EditStyle([&](DUxHoleStyle& style, bool& changed) {
    // Has to be worked out before the assignment: afterwards the two sides would always match and
    // no edit would be applied.
    changed = style.usePartUnits != (usePart != VARIANT_FALSE);
    style.usePartUnits = usePart != VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT CKxModelHoleThreadNoteDefinition::get_ShowTolerance(HoleNotePropertyEnum property,
                                                            VARIANT_BOOL* show) {
  KX_CLEAR_OUT(show);
  DUxHolePropertyStyle values;
  KX_TRY(GetPropertyStyle(property, values));
  return KxGetFlag(values.showTolerance, show);
}

// What the edit reports is returned.
HRESULT CKxModelHoleThreadNoteDefinition::put_ShowTolerance(HoleNotePropertyEnum property,
                                                            VARIANT_BOOL show) {
  DUxHolePropertyStyle values;
  KX_TRY(GetPropertyStyle(property, values));
  return EditStyle([&](DUxHoleStyle& style, bool& changed) {
    // Refers into the style copy that EditStyle passes in, so assigning to it changes what Apply
    // will write. The lookup needs no null check because GetPropertyStyle has accepted the
    // property.
    bool& shown = style.properties[KxHolePropertyOf(property)->Index()].showTolerance;
    changed = shown != (show != VARIANT_FALSE);
    shown = show != VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT CKxModelHoleThreadNoteDefinition::get_ShowRightHanded(VARIANT_BOOL* show) {
  KX_CLEAR_OUT(show);
  DUx3daHoleNote* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetHoleNote(note, service));
  return KxGetFlag(note->GetHoleNoteState().style.showRightHanded, show);
}

// Fails for a thread note, since EditStyle needs a hole note's style.
HRESULT CKxModelHoleThreadNoteDefinition::put_ShowRightHanded(VARIANT_BOOL show) {
  return EditStyle([&](DUxHoleStyle& style, bool& changed) {
    changed = style.showRightHanded != (show != VARIANT_FALSE);
    style.showRightHanded = show != VARIANT_FALSE;
    return S_OK;
  });
}

// The copy carries what a new note is made from; the hole-only flags only of a hole note.
HRESULT CKxModelHoleThreadNoteDefinition::CopyTo(
    CKxTransientModelHoleThreadNoteDefinition& target) {
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  KX_TRY(target.TakePlaneOf(*note));
  CComPtr<IDispatch> intent;
  KX_TRY(get_Intent(&intent));
  // Without an intent there is no geometry to make the copy on, so the copying stops here.
  KX_REQUIRE(intent, E_INVALIDARG);
  KX_TRY(target.put_Intent(intent));
  VARIANT_BOOL flag = VARIANT_FALSE;
  const auto* hole = KxMetaCast<DUx3daHoleNote>(note);
  if (hole) {
    // A hole note on a tapped hole reads the thread as a hole; so does its copy.
    KX_TRY(target.put_IsHoleNote(VARIANT_TRUE));
    KX_TRY(get_ShowTapDrill(&flag));
    KX_TRY(target.put_ShowTapDrill(flag));
    KX_TRY(get_UseDefaultFormat(&flag));
    KX_TRY(target.put_UseDefaultFormat(flag));
    // With the default format on, the format follows from the hole type, so only a note with its
    // own format has text to carry over.
    if (!flag) {
      CComBSTR text;
      KX_TRY(get_Text(&text));
      KX_TRY(target.put_Text(text));
    }
  } else {
    KX_TRY(get_UseCustomDesignation(&flag));
    KX_TRY(target.put_UseCustomDesignation(flag));
  }
  LONG arrowhead = 0;
  KX_TRY(get_ArrowheadType(&arrowhead));
  KX_TRY(target.put_ArrowheadType(arrowhead));
  CComPtr<Point> point;
  KX_TRY(get_TextPosition(&point));
  KX_TRY(target.put_TextPosition(point));
  // The pointer is used again as an out argument, which would overwrite the first point without
  // releasing it.
  point.Release();
  KX_TRY(get_LeaderPoint(&point));
  KX_TRY(target.put_LeaderPoint(point));
  CComPtr<ModelAnnotationText> ownText;
  CComPtr<ModelAnnotationText> targetText;
  KX_TRY(get_AnnotationText(&ownText));
  KX_TRY(target.get_AnnotationText(&targetText));
  // KxCopyAnnotationText works on the implementing objects, not on their interfaces, so both are
  // cast back; a text of another class gives E_FAIL.
  auto* source = dynamic_cast<KxAnnotationTextBase*>(KxObject::From(ownText));
  auto* copy = dynamic_cast<CKxTransientModelAnnotationText*>(KxObject::From(targetText));
  KX_REQUIRE(source && copy, E_FAIL);
  KX_TRY(KxCopyAnnotationText(*source, *copy));
  // These getters go through GetHoleNote, so without this test the copy of a thread note would
  // fail here.
  if (hole) {
    KX_TRY(get_UsePartTolerance(&flag));
    KX_TRY(target.put_UsePartTolerance(flag));
    KX_TRY(get_UsePartUnits(&flag));
    KX_TRY(target.put_UsePartUnits(flag));
  }
  // Goes through the tolerance objects held in tolerances_, which get_Tolerance fills on request.
  // The copy must already have its text, intent and kind by now, as they are put on it above.
  for (const CComPtr<CKxModelHoleThreadNoteTolerance>& tolerance : tolerances_.Objects()) {
    CComPtr<Tolerance> copied;
    KX_TRY(target.get_Tolerance(static_cast<HoleNotePropertyEnum>(tolerance->Property()), &copied));
    KX_TRY(KxCopyToleranceToTransient(*tolerance, copied));
  }
  return S_OK;
}
