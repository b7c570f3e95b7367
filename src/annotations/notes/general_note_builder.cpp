#include "annotations/notes/general_note_builder.h"

#include <optional>

#include "annomodel/styles.h"
#include "annosvc/annotation_service.h"
#include "annosvc/gdt_service.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/plane_references.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/text/text_composition.h"
#include "annotations/gdt/fcf/frame_builder.h"
#include "annotations/notes/general_note_definitions.h"
#include "annotations/notes/note_symbols.h"
#include "annotations/planes/plane_definitions.h"
#include "annotations/symbols/surface_texture_builder.h"
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/factory/private_factory.h"
#include "paramcore/complex_template.h"

namespace Kx3daUtil {

HRESULT CopyGeneralNoteSettings(CCalvoraPvtFactory& factory,
                                CKxTransientModelGeneralNoteDefinitionBase& values,
                                KxGeneralNoteRecord& record) {
  // A note on the model lies on the plane that its definition describes.
  if (!values.IsScreenNote()) {
    CKxTransientAnnotationPlaneDefinition* plane = values.StoredPlane();
    KX_REQUIRE(plane, E_INVALIDARG);
    ZmGePlane effective;
    KX_TRY(plane->GetEffectivePlane(effective));
    record.plane = effective;
    record.rotation = plane->Rotation();
    KX_TRY(Kx3daUtil::ReadPlaneReferences(*plane, record.planeReferences));
  }
  KX_TRY(ApplyTextStyle(&factory, KxMetaCast<DUxTextStyle>(values.GetDefaultObjectStyle()),
                        record.string));
  if (CKxTransientModelAnnotationText* text = values.MadeText()) {
    KX_TRY(WriteAnnotationText(*text, record.string, false, false));
  }
  record.quadrant = KxScreenQuadrantOf(values.ScreenPosition());
  // The symbols of its text replace those it had, in order.
  record.symbols.emplace();
  if (CKxTransientGeneralNoteSymbolDefinitions* symbols = values.MadeSymbols()) {
    for (const CComPtr<IDispatch>& symbol : symbols->Definitions()) {
      KX_TRY(MakeNoteSymbolRecord(factory, symbol, record.symbols->emplace_back()));
    }
  }
  return S_OK;
}

// A frame in a note's text keeps its lines; it has no place of its own.
HRESULT MakeNoteSymbolRecord(CCalvoraPvtFactory& factory, IDispatch* definition,
                             KxNoteSymbolRecord& record) {
  record = KxNoteSymbolRecord();
  const CComQIPtr<ModelFeatureControlFrameDefinition> frame(definition);
  if (!frame) {
    return MakeSymbolUtility(factory, definition, record.surfaceTexture);
  }
  UCx3daGDTUtil util;
  KX_TRY(FillGdtDataRows(frame, util));
  KX_REQUIRE(!util.rows.empty(),
             KxFailBecause(E_INVALIDARG, L"the frame's definition holds no specification"));
  for (const UCx3daGDTDataRow& row : util.rows) {
    record.frameLines.push_back(row.data);
  }
  return S_OK;
}

HRESULT BuildGeneralNote(CCalvoraPvtFactory& factory, ModelGeneralNoteDefinition* definition,
                         DUx3daGeneralNoteConstraint*& note) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  CComPtr<CKxTransientModelGeneralNoteDefinitionBase> values;
  KX_TRY((KxReadDefinition<CKxTransientModelGeneralNoteDefinitionBase,
                           CKxModelGeneralNoteDefinitionBase, ModelGeneralNoteDefinition,
                           CKxTransientModelGeneralNoteDefinition>(factory, definition, values)));
  KxGeneralNoteRecord record;
  KX_TRY(CopyGeneralNoteSettings(factory, *values, record));
  // A note on the model is attached where its intent says, and its text begins at the position
  // given, else at the anchor; one described without either keeps what it has.
  if (!values->IsScreenNote()) {
    if (GeometryIntent* intent = values->StoredIntent()) {
      KxAnchorRecord anchor;
      KX_TRY(MakeIntentAnchor(intent, kGeneralNoteKind, anchor));
      // The definition's intent, which a refusal of the anchor names.
      anchor.argument = L"Intent";
      record.anchor = anchor;
      record.landingPoint = anchor.point;
    }
    if (const std::optional<ZmGePoint3d>& position = values->StoredPosition()) {
      record.landingPoint = *position;
    }
  }

  IKxAnnotationService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  if (note) {
    return service->EditGeneralNote(*note, record);
  }
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  return service->AddGeneralNote(*component, record, note);
}

}  // namespace Kx3daUtil
