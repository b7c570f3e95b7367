#include "annotations/gdt/notes/hole_thread_note.h"

#include <map>

#include "annosvc/note_service.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/text/text_composition.h"
#include "annotations/core/value_maps.h"
#include "annotations/gdt/notes/hole_note_definitions.h"
#include "annotations/gdt/notes/hole_note_tags.h"
#include "annotations/planes/plane_definitions.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/object_factory.h"
#include "core/enumerators/host_object_enumerators.h"
#include "core/factory/private_factory.h"
#include "objstore/services.h"
#include "paramcore/complex_template.h"
#include "platform/atl/com_bstr.h"

HRESULT CKxModelHoleThreadNote::GetNote(DUx3DDimension*& note, IKxHoleNoteService*& service) const {
  service = nullptr;
  KX_TRY(GetNode(note));
  KX_REQUIRE(KxIsA<DUx3daHoleNote>(note) || KxIsA<DUx3daThreadNote>(note), E_FAIL);
  service = KxGetInterface<IKxHoleNoteService>(note);
  KX_REQUIRE(service, E_FAIL);
  return S_OK;
}

HRESULT CKxModelHoleThreadNote::get_Definition(ModelHoleThreadNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxModelHoleThreadNoteDefinition> definition = definition_.GetOrCreate(*this);
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  return KxHandOut(definition, result);
}

// The definition handed out before reads the note as it is made again.
HRESULT CKxModelHoleThreadNote::put_Definition(ModelHoleThreadNoteDefinition* definition) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"Definition", KxArgumentFault::kNotGiven));
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  return Kx3daUtil::BuildHoleThreadNote(*Factory(), definition, note);
}

// The faces of its hole, seen as the note is.
HRESULT CKxModelHoleThreadNote::get_Faces(Faces** result) {
  KX_CLEAR_OUT(result);
  DUx3DDimension* note = nullptr;
  IKxHoleNoteService* service = nullptr;
  KX_TRY(GetNote(note, service));
  std::vector<MIxFACE> faces;
  KX_TRY(service->GetNoteFaces(*note, faces));
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KxObjectList list;
  for (const MIxFACE& face : faces) {
    CComPtr<IUnknown> object;
    KX_TRY(objects->ObjectFromEntity(face, Occurrence(), KX_IID_AND_OUT(&object)));
    KX_REQUIRE(object, E_FAIL);
    list.push_back(object);
  }
  return KxCreateFacesEnum(list, result);
}

HRESULT KxMakeHoleThreadNoteObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                   IKxComponentOccurrence* occurrence,
                                   CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxModelHoleThreadNote>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxModelHoleThreadNotes::Add(ModelHoleThreadNoteDefinition* definition,
                                     ModelHoleThreadNote** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  DUx3DDimension* note = nullptr;
  KX_TRY(Kx3daUtil::BuildHoleThreadNote(*Factory(), definition, note));
  KX_REQUIRE(note, E_FAIL);
  return Hub().GetAnnotationObjectAs(note, nullptr, KX_IID_AND_OUT(result));
}

// What a setter refuses is left at its default: the definition is handed out all the same.
HRESULT CKxModelHoleThreadNotes::CreateDefinition(IDispatch* intent,
                                                  AnnotationPlaneDefinition* plane,
                                                  Point* leaderPoint,
                                                  ModelHoleThreadNoteDefinition** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxTransientModelHoleThreadNoteDefinition> definition =
      KxNew<CKxTransientModelHoleThreadNoteDefinition>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  definition->put_Intent(intent);
  definition->put_LeaderPoint(leaderPoint);
  definition->put_AnnotationPlaneDefinition(plane);
  definition->InitFromStyle();
  return KxHandOut(definition, result);
}

namespace {

// What every note takes of its definition: its plane, text, anchor, points and arrowhead.
HRESULT HoleNoteCopyFrame(CKxTransientModelHoleThreadNoteDefinition& values, bool holeNote,
                          KxHoleNoteRecord& record) {
  const KxHoleNoteValues& given = values.Values();
  // What the definition holds is judged under the names of its properties.
  CComPtr<GeometryIntent> intent;
  KX_REQUIRE(given.intent, KxRefuseArgument(E_FAIL, L"Intent", KxArgumentFault::kNotGiven));
  KX_REQUIRE(
      SUCCEEDED(
          given.intent->QueryInterface(IidOf<GeometryIntent>(), reinterpret_cast<void**>(&intent))),
      KxRefuseArgument(E_FAIL, L"Intent", KxArgumentFault::kWrongKind, L"a geometry intent"));
  CKxTransientAnnotationPlaneDefinition* plane = values.StoredPlane();
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"AnnotationPlaneDefinition",
                                     KxArgumentFault::kNotGiven));
  KX_TRY(KxNameTheProperty(plane->GetEffectivePlane(record.plane), L"AnnotationPlaneDefinition"));
  record.rotation = plane->Rotation();
  if (CKxTransientModelAnnotationText* text = values.MadeText()) {
    KX_TRY(Kx3daUtil::WriteAnnotationText(*text, record.string, true, false));
  }
  KX_TRY(KxNameTheProperty(
      Kx3daUtil::MakeIntentAnchor(
          intent, holeNote ? Kx3daUtil::kHoleNoteKind : Kx3daUtil::kThreadNoteKind, record.anchor),
      L"Intent"));
  record.anchor.argument = L"Intent";
  record.threadNote = !holeNote;
  record.leaderPoint = given.leaderPoint;
  if (!given.textFollowsLeader) {
    record.textPosition = given.textPosition;
  }
  LONG arrow = 0;
  KX_TRY(KxNameTheProperty(Kx3daUtil::ToInternalArrowheadType(given.arrowhead, &arrow),
                           L"ArrowheadType"));
  record.arrowType = arrow;
  return S_OK;
}

}  // namespace

namespace Kx3daUtil {

// The flags go to the style only where they differ from it; the text's tags give the
// properties' own precisions and tolerances.
HRESULT CopyHoleNoteSettings(CKxTransientModelHoleThreadNoteDefinition& values,
                             KxHoleNoteRecord& record) {
  KX_TRY(HoleNoteCopyFrame(values, true, record));
  IKxHoleNoteService* notes = nullptr;
  IKxNoteTextService* texts = nullptr;
  KX_TRY(KxGetNoteServices(values.Factory(), notes, texts));
  const KxHoleNoteValues& given = values.Values();
  DUxHoleStyle& style = record.style;
  style = DUxDefaultHoleStyle(0);
  if (style.useDefaultFormat != given.useDefaultFormat) {
    style.useDefaultFormat = given.useDefaultFormat;
  }
  if (style.showTapDrill != given.showTapDrill) {
    style.showTapDrill = given.showTapDrill;
  }
  CComBSTR text;
  KX_TRY(values.get_Text(&text));
  KX_TRY(texts->ParseApiText(std::wstring(text.View()), record.formatTemplate));
  std::map<std::wstring, double> attributes;
  KX_TRY(texts->GetHolePropertyAttributes(record.formatTemplate, attributes));
  ApplyHolePrecisionMap(attributes, style);
  if (style.useTolerance != given.usePartTolerance) {
    style.useTolerance = given.usePartTolerance;
  }
  if (style.usePartUnits != given.usePartUnits) {
    style.usePartUnits = given.usePartUnits;
  }
  return S_OK;
}

HRESULT CopyThreadNoteSettings(CKxTransientModelHoleThreadNoteDefinition& values,
                               KxHoleNoteRecord& record) {
  KX_TRY(HoleNoteCopyFrame(values, false, record));
  record.useCustomDesignation = values.Values().useCustomDesignation;
  return S_OK;
}

HRESULT BuildHoleThreadNote(CCalvoraPvtFactory& factory, ModelHoleThreadNoteDefinition* definition,
                            DUx3DDimension*& note) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CComPtr<CKxTransientModelHoleThreadNoteDefinition> values;
  KX_TRY((
      KxReadDefinition<CKxTransientModelHoleThreadNoteDefinition, CKxModelHoleThreadNoteDefinition>(
          factory, definition, values)));
  bool holeNote = false;
  // The kind of note follows from what the intent names, which a refusal names as the Intent.
  const HRESULT kind = values->IsHoleNoteKind(holeNote);
  KX_REQUIRE(SUCCEEDED(kind) || kind == E_OUTOFMEMORY || KxHasFailureReason(kind),
             KxRefuseArgument(kind, L"Intent", KxArgumentFault::kWrongKind,
                              L"an intent of a hole or a thread"));
  KX_TRY(KxNameTheProperty(kind, L"Intent"));
  KxHoleNoteRecord record;
  KX_TRY(holeNote ? CopyHoleNoteSettings(*values, record)
                  : CopyThreadNoteSettings(*values, record));
  IKxHoleNoteService* service = nullptr;
  IKxNoteTextService* texts = nullptr;
  KX_TRY(KxGetNoteServices(&factory, service, texts));
  if (note) {
    return service->EditHoleNote(*note, record);
  }
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  return service->AddHoleNote(*component, record, note);
}

}  // namespace Kx3daUtil
