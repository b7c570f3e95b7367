/*
 * Turns a surface-texture definition into one record, which the annotation service writes to the
 * model or which goes back to the builder of a note. Both entry points first bring the definition
 * to its in-memory form, so the code after that step deals with a single class. Values and faces
 * are then read the same way for both, while the anchor, plane, leader and position are filled in
 * only for a symbol in the model. The service is asked to add or edit as the last step, after the
 * whole record has been read.
 */
#include "annotations/symbols/surface_texture_builder.h"

#include <memory>
#include <vector>

#include "annosvc/annotation_service.h"
#include "annotations/core/anchor_points.h"
#include "annotations/core/plane_references.h"
#include "annotations/core/symbol_anchors.h"
#include "annotations/core/value_maps.h"
#include "annotations/leaders/leaders.h"
#include "annotations/planes/plane_definitions.h"
#include "annotations/symbols/surface_texture_definitions.h"
#include "apikit/argument_refusal.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "idl/collections.h"
#include "paramcore/complex_template.h"

namespace {

// A made symbol's definition is read through a copy that holds all its values, slot by slot.
HRESULT ReadDefinition(CCalvoraPvtFactory& factory, ModelSurfaceTextureSymbolDefinition* definition,
                       CComPtr<CKxTransientModelSurfaceTextureSymbolDefinition>& transient) {
  KxObject* object = KxObject::From(definition);
  // An in-memory definition is used as it is, not copied, so later steps read the client's own
  // object. A null object passes through both casts as null and ends with E_FAIL below.
  transient = dynamic_cast<CKxTransientModelSurfaceTextureSymbolDefinition*>(object);
  if (transient) {
    return KxCheckPlaneDocument(factory, transient->StoredPlane());
  }
  auto* made = dynamic_cast<CKxModelSurfaceTextureSymbolDefinition*>(object);
  KX_REQUIRE(made, E_FAIL);
  DUx3daSurfTxtConstraint* symbol = nullptr;
  KX_TRY(made->GetSymbol(symbol));
  transient = KxNew<CKxTransientModelSurfaceTextureSymbolDefinition>(&factory);
  KX_REQUIRE(transient, E_OUTOFMEMORY);
  KX_TRY(made->CopySymbolTo(*transient));
  // The whole state is set in one go, past the put_ members and their rules, so the copy matches
  // the symbol. CopyTo on the made definition goes member by member instead and is not used here.
  transient->SetValues(symbol->GetSymbolState());
  CComPtr<ObjectCollection> associated;
  KX_TRY(made->get_AssociatedGeometries(&associated));
  std::vector<FBxPathedObject> faces;
  KX_TRY(KxGetPathedObjectsOfCollection(associated, faces));
  transient->SetFaces(std::move(faces));
  return S_OK;
}

// The values and faces, under the active standard's style where the symbol has none yet.
void ReadValues(const IKxAnnotationService& service,
                const CKxTransientModelSurfaceTextureSymbolDefinition& values,
                KxSurfaceTextureRecord& record) {
  record.state = values.Values();
  // The style is filled in on the record, not on the definition. A symbol that already has a style
  // therefore keeps it when it is built again, even if the active standard now gives another.
  if (!record.state.style) {
    record.state.style = service.GetDefaultSurfaceTextureStyle();
  }
  std::vector<KxAssociatedGeometry> faces;
  for (const FBxPathedObject& face : values.Faces()) {
    faces.push_back(Kx3daUtil::AssociatedGeometryOf(face));
  }
  // Assigned even when the definition has no faces, so the record then holds an empty list.
  record.faces = std::move(faces);
}

}  // namespace

namespace Kx3daUtil {

HRESULT BuildSurfaceTextureSymbol(CCalvoraPvtFactory& factory,
                                  ModelSurfaceTextureSymbolDefinition* definition,
                                  DUx3daSurfTxtConstraint*& symbol) {
  KX_REQUIRE(definition, E_FAIL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  CComPtr<CKxTransientModelSurfaceTextureSymbolDefinition> values;
  KX_TRY(ReadDefinition(factory, definition, values));

  KxSurfaceTextureRecord record;
  CComPtr<GeometryIntent> intent;
  KX_TRY(values->get_Intent(&intent));
  KxAnchorRecord anchor;
  KX_TRY(MakeIntentAnchor(intent, kSurfaceTextureKind, anchor));
  // The definition's intent, which a refusal of the anchor names.
  anchor.argument = L"Intent";
  // The copy is made only after the argument name is set; copied earlier, the record would lack
  // it.
  record.anchor = anchor;

  CKxTransientAnnotationPlaneDefinition* plane = values->StoredPlane();
  // A definition without a plane is the caller's mistake, hence E_INVALIDARG rather than the
  // E_FAIL used for a missing service or component.
  KX_REQUIRE(plane, E_INVALIDARG);
  ZmGePlane effective;
  KX_TRY(plane->GetEffectivePlane(effective));
  record.plane = effective;
  record.rotation = plane->Rotation();
  KX_TRY(ReadPlaneReferences(*plane, record.planeReferences));

  // A leader that the definition describes is made anew, with its arrowhead; the symbol stands
  // at its root, which a position given moves.
  const CComPtr<CKxTransientModelLeader> leader = values->GetLeaderObject();
  // A leader object without nodes counts as no leader, and the record's leader points and
  // arrowhead type are then left alone.
  if (leader && !leader->Nodes().empty()) {
    std::vector<ZmGePoint3d> points;
    KX_TRY(leader->GetLeaderLine(points));
    LONG arrowType = 0;
    KX_TRY(ToInternalArrowheadType(leader->ArrowheadType(), &arrowType));
    record.arrowType = static_cast<int>(arrowType);
    if (values->PositionIsSet()) {
      // Only the first point moves. With the line (0,0,0), (5,0,0) and the position (1,2,0), the
      // record gets (1,2,0), (5,0,0).
      points.front() = values->Point();
    }
    record.leaderPoints = std::move(points);
  }
  // The position is recorded with or without a leader; with one, it equals the first leader point
  // set above.
  if (values->PositionIsSet()) {
    record.position = values->Point();
  }
  ReadValues(*service, *values, record);

  // The reference parameter chooses the case: a symbol passed in is edited in place, while null
  // adds a new one to the root component and receives it.
  if (symbol) {
    return service->EditSurfaceTextureSymbol(*symbol, record);
  }
  RDxComplexTemplate* component = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component));
  KX_REQUIRE(component, E_FAIL);
  return service->AddSurfaceTextureSymbol(*component, record, symbol);
}

HRESULT MakeSymbolUtility(CCalvoraPvtFactory& factory, IDispatch* definition,
                          KxSurfaceTextureRecord& record) {
  KX_REQUIRE(definition, KxRefuseArgument(E_INVALIDARG, L"definition", KxArgumentFault::kNotGiven));
  const CComQIPtr<ModelSurfaceTextureSymbolDefinition> surfaceTexture(definition);
  // Frames, the other symbols of a note's text, come with the dimensions.
  KX_REQUIRE(surfaceTexture, E_NOTIMPL);
  IKxAnnotationService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service));
  KX_REQUIRE(service, E_FAIL);
  CComPtr<CKxTransientModelSurfaceTextureSymbolDefinition> values;
  KX_TRY(ReadDefinition(factory, surfaceTexture, values));
  // Reset only after the definition has been read, so an earlier failure leaves the caller's
  // record untouched. ReadValues then sets just the state and the faces; the rest keeps its
  // defaults.
  record = KxSurfaceTextureRecord();
  ReadValues(*service, *values, record);
  return S_OK;
}

}  // namespace Kx3daUtil
