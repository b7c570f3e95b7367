/*
 * Joins the welding symbol objects that clients hold to the symbols in the model. A new symbol
 * starts as an in-memory definition from CreateDefinition, which a client fills and gives to Add;
 * BuildWeldingSymbol then gathers anchor, plane, leader and welds into one record and hands that
 * to the annotation service. For a symbol already made, get_Definition and ApplySubWelds share one
 * definition object and rebuild its welds before using it, so that both start from the welds the
 * symbol has at that moment.
 */
#include "annotations/welding/welding_symbol.h"

#include <memory>
#include <optional>

#include "annosvc/annotation_service.h"
#include "annosvc/qualifier_items.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/qualifier_items.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/value_maps.h"
#include "annotations/notes/leader_note_builder.h"
#include "annotations/planes/plane_definitions.h"
#include "annotations/welding/welding_definitions.h"
#include "apikit/argument_refusal.h"
#include "core/factory/private_factory.h"
#include "paramcore/complex_template.h"

CComPtr<CKxModelWeldingSymbolDefinitions> CKxModelWeldingSymbol::Definition() {
  return definition_.GetOrCreate(*this);
}

// Because the welds are made anew here, a weld object that a client kept from an earlier call has
// no place in the list any more.
HRESULT CKxModelWeldingSymbol::get_Definition(ModelWeldingSymbolDefinitions** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  const CComPtr<CKxModelWeldingSymbolDefinitions> definition = Definition();
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  // Only exhausted memory of the rebuild is reported.
  KX_REQUIRE(definition->RebuildSubWelds() != E_OUTOFMEMORY, E_OUTOFMEMORY);
  return KxHandOut(definition, result);
}

// Deletes every weld that the symbol has now, then makes those of the definition, in one edit.
HRESULT CKxModelWeldingSymbol::ApplySubWelds(ModelWeldingSymbolDefinitions* definition) {
  // Only a definition in memory passes. The definition of a made symbol is of another class and
  // ends in E_INVALIDARG.
  auto* given =
      dynamic_cast<CKxTransientModelWeldingSymbolDefinitions*>(KxObject::From(definition));
  KX_REQUIRE(given, E_INVALIDARG);
  const CComPtr<CKxModelWeldingSymbolDefinitions> own = Definition();
  KX_REQUIRE(own, E_OUTOFMEMORY);
  KX_TRY(own->RebuildSubWelds());
  std::vector<KxWeldEditRecord> records;
  // The deletions (2) must stand before the insertions (1) in the shared list, so that the new
  // welds go into an emptied symbol.
  KX_TRY(own->CollectSubWeldRecords(records, 2));
  KX_TRY(given->CollectSubWeldRecords(records, 1));
  return own->ApplyAnnotationEdit(records);
}

HRESULT CKxModelWeldingSymbols::Add(ModelWeldingSymbolDefinitions* definition,
                                    ModelWeldingSymbol** result) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  DUx3daWeldingSymConstraint* symbol = nullptr;
  KX_TRY(Kx3daUtil::BuildWeldingSymbol(*Factory(), definition, symbol));
  // A success that brings no symbol is turned into a failure, as the hub would have nothing to
  // find an object for.
  KX_REQUIRE(symbol, E_FAIL);
  return Hub().GetAnnotationObjectAs(symbol, nullptr, KX_IID_AND_OUT(result));
}

// A new definition starts without welds; nothing is handed out of one that could not be filled.
HRESULT CKxModelWeldingSymbols::CreateDefinition(ObjectCollection* leaderPoints,
                                                 AnnotationPlaneDefinition* plane,
                                                 ModelWeldingSymbolDefinitions** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  // The smart pointer lets a half-filled definition go on every early return below, while the
  // caller's result stays null.
  const CComPtr<CKxTransientModelWeldingSymbolDefinitions> definition =
      KxNew<CKxTransientModelWeldingSymbolDefinitions>(Factory());
  KX_REQUIRE(definition, E_OUTOFMEMORY);
  KX_TRY(definition->put_AnnotationPlaneDefinition(plane));
  const CComPtr<CKxTransientModelLeader> leader = definition->GetLeaderObject();
  KX_REQUIRE(leader, E_FAIL);
  KX_TRY(leader->ReadLeaderPoints(leaderPoints, L"leaderPoints"));
  return KxHandOut(definition, result);
}

HRESULT KxMakeWeldingSymbolObject(CKxModelAnnotations& hub, DUx3DAnnotation& annotation,
                                  IKxComponentOccurrence* occurrence,
                                  CComPtr<CKxModelAnnotationBase>& object) {
  object = KxNew<CKxModelWeldingSymbol>(hub, &annotation, occurrence);
  return object ? S_OK : E_OUTOFMEMORY;
}

namespace Kx3daUtil {

HRESULT BuildWeldingSymbol(CCalvoraPvtFactory& factory, ModelWeldingSymbolDefinitions* definition,
                           DUx3daWeldingSymConstraint*& symbol) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  // A definition of a made symbol and one in memory both arrive here as the in-memory class, so
  // the steps below read one kind only.
  CComPtr<CKxTransientModelWeldingSymbolDefinitions> values;
  KX_TRY((
      KxReadDefinition<CKxTransientModelWeldingSymbolDefinitions, CKxModelWeldingSymbolDefinitions>(
          factory, definition, values)));
  KxWeldingSymbolRecord record;

  KX_TRY(MakeLeaderEndAnchor(values->StoredIntent(), kWeldingSymbolKind, record.anchor));
  // The definition's intent, which a refusal of the anchor names.
  record.anchor.argument = L"Intent";

  CKxTransientAnnotationPlaneDefinition* plane = values->StoredPlane();
  KX_REQUIRE(plane, E_INVALIDARG);
  KX_TRY(plane->GetEffectivePlane(record.plane));
  record.rotation = plane->Rotation();
  const CComPtr<CKxTransientModelLeader> leader = values->GetLeaderObject();
  KX_REQUIRE(leader, E_FAIL);
  LONG arrowType = 0;
  KX_TRY(ToInternalArrowheadType(leader->ArrowheadType(), &arrowType));
  record.arrowType = static_cast<int>(arrowType);
  KX_TRY(leader->GetLeaderLine(record.leaderPoints));
  // A symbol stands at its leader's root, which a position given moves.
  if (const std::optional<ZmGePoint3d>& position = values->StoredPosition()) {
    // Only the first point is replaced, after the line has been read. With points (0,0,0) and
    // (5,0,0) and position (1,2,0), the line becomes (1,2,0), (5,0,0) and the landing point is
    // (1,2,0).
    record.leaderPoints.front() = *position;
    record.landingPoint = *position;
  }
  KX_TRY(values->CollectSubWeldRecords(record.welds, 0));

  // The service is asked for only once the record is complete, so a definition that cannot be read
  // adds no symbol.
  IKxAnnotationService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  return service->AddWeldingSymbol(*component, record, symbol);
}

}  // namespace Kx3daUtil
