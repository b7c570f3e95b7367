#include "annosvc/note_service.h"
#include "annosvc/qualifier_items.h"
#include "annotations/core/qualifier_items.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/gdt/notes/hole_note_definitions.h"
#include "annotations/gdt/notes/hole_note_tags.h"
#include "apikit/argument_refusal.h"
#include "apikit/get_value.h"
#include "core/factory/private_factory.h"
#include "core/stock_members.h"
#include "core/transient.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_bstr.h"

namespace {

const RDxFragment* HoleNoteRootFragment(CCalvoraPvtFactory* factory) {
  RDxComplexTemplate* component = nullptr;
  if (!factory ||
      FAILED(factory->Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component)) ||
      !component) {
    return nullptr;
  }
  return component->GetFragment();
}

HRESULT HoleNotePutFlag(VARIANT_BOOL value, bool& flag) {
  flag = value != VARIANT_FALSE;
  return S_OK;
}

// What the intent's geometry is to a note, as the host qualifies it.
HRESULT HoleNoteQualifyIntent(CCalvoraPvtFactory* factory, IDispatch* given,
                              DUxHoleNoteAnchor& anchor) {
  anchor = {};
  const RDxFragment* root = HoleNoteRootFragment(factory);
  CComPtr<GeometryIntent> intent;
  KX_REQUIRE(given && root &&
                 SUCCEEDED(given->QueryInterface(IidOf<GeometryIntent>(),
                                                 reinterpret_cast<void**>(&intent))),
             E_FAIL);
  std::shared_ptr<UCx3DADimQualifierItem> item;
  KX_TRY(Kx3daUtil::CreateQualifierItem(intent, item, Kx3daUtil::kHoleNoteKind));
  KX_REQUIRE(item, E_FAIL);
  anchor =
      DUxQualifyHoleNoteAnchor(*root, Kx3daUtil::AssociatedGeometryOf(item->GetGeometry()).entity);
  return anchor.kind ? S_OK : E_FAIL;
}

}  // namespace

const char* CKxTransientModelHoleThreadNoteDefinition::GetStyleKindName() const {
  bool holeNote = true;
  const HRESULT kind =
      const_cast<CKxTransientModelHoleThreadNoteDefinition*>(this)->IsHoleNoteKind(holeNote);
  return FAILED(kind) || holeNote ? "HoleNote" : "ThreadNote";
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::IsHoleNoteKind(bool& holeNote) {
  holeNote = false;
  DUxHoleNoteAnchor anchor;
  KX_TRY(HoleNoteQualifyIntent(Factory(), values_.intent, anchor));
  switch (anchor.kind) {
    case DUxHoleNoteAnchor::kHoleFace:
    case DUxHoleNoteAnchor::kHoleEdge:
      holeNote = true;
      return S_OK;
    case DUxHoleNoteAnchor::kThreadFace:
    case DUxHoleNoteAnchor::kThreadEdge:
      holeNote = values_.threadAsHoleNote;
      return S_OK;
    default:
      return E_FAIL;
  }
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::RequireKind(bool holeNote) {
  bool kind = false;
  KX_TRY(IsHoleNoteKind(kind));
  return kind == holeNote ? S_OK : E_FAIL;
}

// Exhausted memory is told apart from an intent on no hole.
HRESULT CKxTransientModelHoleThreadNoteDefinition::GetHoleType(int& type) {
  type = 0;
  DUxHoleNoteAnchor anchor;
  const HRESULT qualified = HoleNoteQualifyIntent(Factory(), values_.intent, anchor);
  KX_REQUIRE(qualified != E_OUTOFMEMORY, E_OUTOFMEMORY);
  if (SUCCEEDED(qualified) && anchor.hole) {
    type = DUxStyleHoleTypeOf(*anchor.hole);
  }
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::GetStylesData(DUxHoleStyle& style) {
  const RDxFragment* root = HoleNoteRootFragment(Factory());
  KX_REQUIRE(root, E_FAIL);
  bool holeNote = true;
  const HRESULT kind = IsHoleNoteKind(holeNote);
  KX_REQUIRE(kind != E_OUTOFMEMORY, E_OUTOFMEMORY);
  const bool known = SUCCEEDED(kind);
  KX_REQUIRE(DUxDimensionStyleOf(*root, !known || holeNote ? L"HoleNote" : L"ThreadNote"), E_FAIL);
  int type = 0;
  KX_TRY(GetHoleType(type));
  style = DUxDefaultHoleStyle(type);
  style.useDefaultFormat = values_.useDefaultFormat;
  style.showTapDrill = values_.showTapDrill;
  style.useTolerance = values_.usePartTolerance;
  style.usePartUnits = values_.usePartUnits;
  style.showRightHanded = values_.showRightHanded;
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::BuildDefaultText(std::wstring& text) {
  IKxHoleNoteService* notes = nullptr;
  IKxNoteTextService* texts = nullptr;
  KX_TRY(KxGetNoteServices(Factory(), notes, texts));
  DUxHoleStyle style;
  KX_TRY(GetStylesData(style));
  int type = 0;
  KX_TRY(GetHoleType(type));
  std::wstring converted;
  KX_TRY(texts->ToApiText(DUxDefaultHoleFormat(type), converted));
  KX_TRY(KxTagHoleProperties(style, converted));
  text = std::move(converted);
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::InitFromStyle() {
  DUxHoleStyle style;
  KX_TRY(GetStylesData(style));
  int type = 0;
  KX_TRY(GetHoleType(type));
  const DUxHoleStyle own = DUxDefaultHoleStyle(type);
  values_.showTapDrill = own.showTapDrill;
  values_.useDefaultFormat = own.useDefaultFormat;
  values_.usePartTolerance = own.useTolerance;
  values_.usePartUnits = own.usePartUnits;
  std::wstring text;
  if (SUCCEEDED(BuildDefaultText(text))) {
    values_.text = std::move(text);
  }
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::CopyTo(
    CKxTransientModelHoleThreadNoteDefinition& target) {
  CopyCommonTo(target);
  target.values_ = values_;
  if (CKxTransientModelAnnotationText* text = text_.Get()) {
    const CComPtr<CKxTransientModelAnnotationText> copy = target.text_.GetOrCreate(target);
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    KX_TRY(text->CopyTo(*copy));
  }
  for (const CComPtr<CKxTransientModelHoleThreadNoteTolerance>& tolerance : tolerances_.Objects()) {
    const CComPtr<CKxTransientModelHoleThreadNoteTolerance> copy =
        target.tolerances_.GetOrCreate(tolerance->Property(), target, tolerance->Property());
    KX_REQUIRE(copy, E_OUTOFMEMORY);
    KX_TRY(copy->CopyFrom(*tolerance));
  }
  return S_OK;
}

// The stored object as an intent; nothing before one is given.
HRESULT CKxTransientModelHoleThreadNoteDefinition::get_Intent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  if (!values_.intent) {
    return S_OK;
  }
  return values_.intent->QueryInterface(IidOf<GeometryIntent>(), reinterpret_cast<void**>(result));
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_Intent(IDispatch* intent) {
  KX_REQUIRE(intent, KxRefuseArgument(E_INVALIDARG, L"Intent", KxArgumentFault::kNotGiven));
  values_.intent = intent;
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_Text(BSTR* text) {
  KX_CLEAR_OUT(text);
  KX_TRY(RequireKind(true));
  if (!values_.useDefaultFormat) {
    return CopyToBstr(values_.text, text);
  }
  std::wstring built;
  KX_TRY(BuildDefaultText(built));
  return CopyToBstr(built, text);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_Text(BSTR text) {
  KX_TRY(RequireKind(true));
  values_.text = text ? text : L"";
  values_.useDefaultFormat = false;
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_IsHoleNote(VARIANT_BOOL* holeNote) {
  KX_CLEAR_OUT(holeNote);
  bool kind = false;
  KX_TRY(IsHoleNoteKind(kind));
  return KxGetFlag(kind, holeNote);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_IsHoleNote(VARIANT_BOOL holeNote) {
  return HoleNotePutFlag(holeNote, values_.threadAsHoleNote);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_ShowTapDrill(VARIANT_BOOL* show) {
  KX_CLEAR_OUT(show);
  KX_TRY(RequireKind(true));
  return KxGetFlag(values_.showTapDrill, show);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_ShowTapDrill(VARIANT_BOOL show) {
  KX_TRY(RequireKind(true));
  return HoleNotePutFlag(show, values_.showTapDrill);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_UseCustomDesignation(VARIANT_BOOL* custom) {
  KX_CLEAR_OUT(custom);
  KX_TRY(RequireKind(false));
  return KxGetFlag(values_.useCustomDesignation, custom);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_UseCustomDesignation(VARIANT_BOOL custom) {
  KX_TRY(RequireKind(false));
  return HoleNotePutFlag(custom, values_.useCustomDesignation);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_UseDefaultFormat(VARIANT_BOOL* useDefault) {
  KX_CLEAR_OUT(useDefault);
  KX_TRY(RequireKind(true));
  return KxGetFlag(values_.useDefaultFormat, useDefault);
}

// Turned off, the note keeps the default text as its own; a default text that cannot be built
// leaves both as they were.
HRESULT CKxTransientModelHoleThreadNoteDefinition::put_UseDefaultFormat(VARIANT_BOOL useDefault) {
  KX_TRY(RequireKind(true));
  const bool on = useDefault != VARIANT_FALSE;
  if (on == values_.useDefaultFormat) {
    return S_OK;
  }
  if (!on) {
    std::wstring text;
    KX_TRY(BuildDefaultText(text));
    values_.text = std::move(text);
  }
  values_.useDefaultFormat = on;
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_ArrowheadType(LONG* type) {
  return KxGetValue(values_.arrowhead, type);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_ArrowheadType(LONG type) {
  values_.arrowhead = type;
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::Copy(ModelHoleThreadNoteDefinition** result) {
  return KxCopyDefinition<CKxTransientModelHoleThreadNoteDefinition>(*this, result);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_AnnotationText(
    ModelAnnotationText** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelAnnotationText> text = KxDefinitionText(*this, text_);
  KX_REQUIRE(text, E_OUTOFMEMORY);
  return KxHandOut(text, result);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_TextPosition(Point** result) {
  KX_CLEAR_OUT(result);
  return KxMakeTransient(Factory(), values_.textPosition, result);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_TextPosition(Point* position) {
  ZmGePoint3d point;
  KX_REQUIRE(position, KxRefuseArgument(E_INVALIDARG, L"TextPosition", KxArgumentFault::kNotGiven));
  KX_TRY(KxReadTransient(position, point, E_INVALIDARG));
  values_.textPosition = point;
  values_.textFollowsLeader = false;
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_LeaderPoint(Point** result) {
  KX_CLEAR_OUT(result);
  return KxMakeTransient(Factory(), values_.leaderPoint, result);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_LeaderPoint(Point* point) {
  ZmGePoint3d leader;
  KX_REQUIRE(point, KxRefuseArgument(E_INVALIDARG, L"LeaderPoint", KxArgumentFault::kNotGiven));
  KX_TRY(KxReadTransient(point, leader, E_FAIL));
  values_.leaderPoint = leader;
  if (values_.textFollowsLeader) {
    values_.textPosition = leader;
  }
  return S_OK;
}

// A thread note has no tolerances; a property that the default format does not show has none.
HRESULT CKxTransientModelHoleThreadNoteDefinition::GetTolerance(
    HoleNotePropertyEnum property, CComPtr<CKxTransientModelHoleThreadNoteTolerance>& tolerance) {
  bool holeNote = false;
  KX_TRY(IsHoleNoteKind(holeNote));
  KX_REQUIRE(holeNote, E_NOTIMPL);
  KX_REQUIRE(KxHolePropertyOf(property), E_INVALIDARG);
  IKxHoleNoteService* notes = nullptr;
  IKxNoteTextService* texts = nullptr;
  KX_TRY(KxGetNoteServices(Factory(), notes, texts));
  int type = 0;
  KX_TRY(GetHoleType(type));
  std::wstring converted;
  KX_TRY(texts->ToApiText(DUxDefaultHoleFormat(type), converted));
  KX_REQUIRE(KxIsHolePropertyInText(converted, property), E_INVALIDARG);
  tolerance = tolerances_.GetOrCreate(property, *this, property);
  return tolerance ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_Tolerance(HoleNotePropertyEnum property,
                                                                 Tolerance** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxTransientModelHoleThreadNoteTolerance> tolerance;
  KX_TRY(GetTolerance(property, tolerance));
  return KxHandOut(tolerance, result);
}

// The tolerance's style is made with the defaults when it has none yet.
HRESULT CKxTransientModelHoleThreadNoteDefinition::get_TolerancePrecision(
    HoleNotePropertyEnum property, LONG* precision) {
  KX_CLEAR_OUT(precision);
  CComPtr<CKxTransientModelHoleThreadNoteTolerance> tolerance;
  KX_TRY(GetTolerance(property, tolerance));
  DUxHoleStyle style;
  KX_TRY(tolerance->ReadOwnStyle(style));
  *precision = style.properties[KxHolePropertyOf(property)->Index()].tolerancePrecision;
  return S_OK;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_TolerancePrecision(
    HoleNotePropertyEnum property, LONG precision) {
  CComPtr<CKxTransientModelHoleThreadNoteTolerance> tolerance;
  KX_TRY(GetTolerance(property, tolerance));
  DUxHoleStyle style;
  KX_TRY(tolerance->ReadOwnStyle(style));
  style.properties[KxHolePropertyOf(property)->Index()].tolerancePrecision = precision;
  return tolerance->WriteOwnStyle(style);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_UsePartTolerance(VARIANT_BOOL* usePart) {
  return KxGetFlag(values_.usePartTolerance, usePart);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_UsePartTolerance(VARIANT_BOOL usePart) {
  return HoleNotePutFlag(usePart, values_.usePartTolerance);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::IsPlaneApplicable(AnnotationPlane*,
                                                                     VARIANT_BOOL* applicable) {
  KX_CLEAR_OUT(applicable);
  return E_NOTIMPL;
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_UsePartUnits(VARIANT_BOOL* usePart) {
  return KxGetFlag(values_.usePartUnits, usePart);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_UsePartUnits(VARIANT_BOOL usePart) {
  return HoleNotePutFlag(usePart, values_.usePartUnits);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_ShowTolerance(HoleNotePropertyEnum property,
                                                                     VARIANT_BOOL* show) {
  KX_CLEAR_OUT(show);
  CComPtr<CKxTransientModelHoleThreadNoteTolerance> tolerance;
  KX_TRY(GetTolerance(property, tolerance));
  DUxHoleStyle style;
  KX_TRY(tolerance->ReadOwnStyle(style));
  return KxGetFlag(style.properties[KxHolePropertyOf(property)->Index()].showTolerance, show);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_ShowTolerance(HoleNotePropertyEnum property,
                                                                     VARIANT_BOOL show) {
  CComPtr<CKxTransientModelHoleThreadNoteTolerance> tolerance;
  KX_TRY(GetTolerance(property, tolerance));
  DUxHoleStyle style;
  KX_TRY(tolerance->ReadOwnStyle(style));
  style.properties[KxHolePropertyOf(property)->Index()].showTolerance = show != VARIANT_FALSE;
  return tolerance->WriteOwnStyle(style);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::get_ShowRightHanded(VARIANT_BOOL* show) {
  return KxGetFlag(values_.showRightHanded, show);
}

HRESULT CKxTransientModelHoleThreadNoteDefinition::put_ShowRightHanded(VARIANT_BOOL show) {
  return HoleNotePutFlag(show, values_.showRightHanded);
}
