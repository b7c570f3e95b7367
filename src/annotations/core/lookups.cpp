/*
 * Answers what annotation classes of different kinds ask alike: their parent definition, the
 * active standard and its default styles, the plane they lie on, the objects of leaders and leader
 * nodes, and a node's health. Services are borrowed from the factory on each call, and no state is
 * kept here between calls. A leader lookup goes from the host's tree to the annotation that holds
 * it, then through the hub to that annotation's object, which hands out the leader.
 */
#include "annotations/core/lookups.h"

#include "annomodel/leaders.h"
#include "annomodel/styles.h"
#include "annosvc/annotation_service.h"
#include "annotations/core/annotation_base.h"
#include "annotations/core/hub.h"
#include "annotations/gdt/datums/datum_identifier.h"
#include "annotations/gdt/datums/datum_target.h"
#include "annotations/gdt/fcf/frames.h"
#include "annotations/leaders/leaders.h"
#include "annotations/notes/leader_note.h"
#include "annotations/symbols/surface_texture_symbol.h"
#include "compmodel/occurrence_pattern_service.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "idl/annotations/planes.h"
#include "idl/common.h"
#include "idl/components.h"
#include "paramcore/complex_template.h"
#include "paramcore/node.h"

namespace Kx3daUtil {

HRESULT GetAnnotationParent(CCalvoraPvtFactory& factory, IDispatch** parent) {
  KX_CLEAR_OUT(parent);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetFeatureParent(factory, &definition));
  return KxHandOut(definition, parent);
}

// The document's active drafting standard; null where there is none.
static DUxStandardStyle* CurrentStandard(CCalvoraPvtFactory* factory) {
  // A missing factory, a failed borrow and an absent service all end as null, so callers need one
  // test and cannot tell the reasons apart.
  IKxAnnotationService* service = nullptr;
  if (!factory ||
      FAILED(factory->Borrow(&_IKxTarvelonDocumentSupport::GetAnnotationService, service)) ||
      !service) {
    return nullptr;
  }
  return service->GetCurrentStandard();
}

int GetActiveStandardType(CCalvoraPvtFactory* factory) {
  const DUxStandardStyle* standard = CurrentStandard(factory);
  return standard ? standard->StandardType() : 0;
}

FWxStyle* GetObjectDefaultStyle(CCalvoraPvtFactory* factory, std::string_view kind) {
  const DUxStandardStyle* standard = CurrentStandard(factory);
  return standard ? standard->ObjectDefaultsEntry(kind) : nullptr;
}

HRESULT DeleteObjects(CCalvoraPvtFactory& factory, const std::vector<RDxNode*>& nodes) {
  IKxOccurrencePatternService* service = nullptr;
  KX_TRY(factory.Borrow(&_IKxTarvelonDocumentSupport::GetOccurrencePatternService, service));
  KX_REQUIRE(service, E_FAIL);
  KX_TRY(service->DeleteObjects(nodes));
  return S_OK;
}

// The plane that an annotation of the kind lies on, through its definition.
template <class Definition, class Kind>
static HRESULT PlaneThroughDefinition(Kind& annotation, CComPtr<AnnotationPlane>& plane) {
  CComPtr<Definition> definition;
  KX_TRY(annotation.get_Definition(&definition));
  KX_REQUIRE(definition, E_FAIL);
  // Success may still leave the plane null; the caller tests for that itself.
  return definition->get_AnnotationPlane(&plane);
}

// The object's class picks the route: leader notes, surface-texture symbols, datum identifiers and
// feature control frames go through their definition, while a datum target gives its plane
// directly. The cast to the common base comes first, so an object that is no annotation fails
// instead of passing for one without a plane.
HRESULT GetAnnotationPlaneDefinitionOf(ModelAnnotation* annotation,
                                       CComPtr<AnnotationPlaneDefinition>& plane) {
  auto* object = dynamic_cast<CKxModelAnnotationBase*>(KxObject::From(annotation));
  KX_REQUIRE(object, E_FAIL);
  CComPtr<AnnotationPlane> lying;
  if (auto* note = dynamic_cast<CKxModelLeaderNote*>(object)) {
    KX_TRY(PlaneThroughDefinition<ModelLeaderNoteDefinition>(*note, lying));
  } else if (auto* symbol = dynamic_cast<CKxModelSurfaceTextureSymbol*>(object)) {
    KX_TRY(PlaneThroughDefinition<ModelSurfaceTextureSymbolDefinition>(*symbol, lying));
  } else if (auto* identifier = dynamic_cast<CKxModelDatumIdentifier*>(object)) {
    KX_TRY(PlaneThroughDefinition<ModelDatumIdentifierDefinition>(*identifier, lying));
  } else if (auto* target = dynamic_cast<CKxModelDatumTarget*>(object)) {
    KX_TRY(target->get_AnnotationPlane(&lying));
  } else if (auto* frame = dynamic_cast<CKxModelFeatureControlFrame*>(object)) {
    KX_TRY(PlaneThroughDefinition<ModelFeatureControlFrameDefinition>(*frame, lying));
  }
  // Reached with null in two ways: no cast above matched, or the matching kind has no plane at
  // present. Neither is an error.
  if (!lying) {
    return S_OK;
  }
  // Read into a local first, so that the caller's plane keeps its old value when the call fails or
  // gives nothing.
  CComPtr<AnnotationPlaneDefinition> definition;
  KX_TRY(lying->get_Definition(&definition));
  KX_REQUIRE(definition, E_FAIL);
  plane = definition;
  return S_OK;
}

// Whether the tree is one of the symbol's leaders.
static bool LeadsFrom(const DUx3DSymbol& symbol, const DUxLeaderNodeTree* tree) {
  for (int index = 0; index < symbol.GetNumLeaders(); ++index) {
    // Trees are compared by address: it must be the very tree that the symbol holds, not one that
    // looks the same.
    if (symbol.GetLeader(index) == tree) {
      return true;
    }
  }
  return false;
}

// The leader object of the annotation that holds the tree, in the context: a leader note's or a
// surface-texture symbol's; E_FAIL for the leader of any other kind.
static HRESULT FindLeader(CCalvoraPvtFactory& factory, const DUxLeaderNodeTree* tree,
                          IKxComponentOccurrence* occurrence, CComPtr<CKxModelLeader>& leader) {
  KX_REQUIRE(tree && tree->GetFragment(), E_FAIL);
  CComPtr<CKxModelAnnotations> hub;
  KX_TRY(KxGetModelAnnotations(factory, hub));
  // The host's tree is not asked for its owner; the annotations of its fragment are searched
  // instead, and the first symbol that holds the tree ends the search. The cost grows with the
  // number of annotations and their leaders.
  for (DUx3DAnnotation* annotation : DUx3DAnnotationsOf(*tree->GetFragment())) {
    const auto* symbol = KxMetaCast<DUx3DSymbol>(annotation);
    if (!symbol || !LeadsFrom(*symbol, tree)) {
      continue;
    }
    CComPtr<CKxModelAnnotationBase> object;
    // Only the annotation that was found gets an object; those passed over in the search have none
    // made for them.
    KX_TRY(hub->GetOrCreateAnnotationObject(annotation, occurrence, object));
    // A symbol can have leaders in the host while its object's class is no KxLeaderHolder; such a
    // leader ends in E_FAIL here.
    auto* holder = dynamic_cast<KxLeaderHolder*>(object.p);
    KX_REQUIRE(holder, E_FAIL);
    return holder->GetLeaderObject(leader);
  }
  return E_FAIL;
}

HRESULT GetLeaderObject(CCalvoraPvtFactory& factory, DUxLeaderNodeTree* tree,
                        IKxComponentOccurrence* occurrence, IDispatch** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxModelLeader> leader;
  KX_TRY(FindLeader(factory, tree, occurrence, leader));
  return KxHandOut(leader, result);
}

HRESULT GetLeaderNodeObject(CCalvoraPvtFactory& factory, DUxLeaderNode* node,
                            IKxComponentOccurrence* occurrence, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(node, E_FAIL);
  CComPtr<CKxModelLeader> leader;
  // Node objects come from their leader's object, so the leader is found first, through the node's
  // tree and in the same occurrence.
  KX_TRY(FindLeader(factory, node->GetTree(), occurrence, leader));
  CComPtr<CKxModelLeaderNode> object;
  KX_TRY(leader->GetOrCreateNodeObject(node, object));
  return KxHandOut(object, result);
}

}  // namespace Kx3daUtil

HRESULT KxGetNodeHealthStatus(const RDxNode& node, LONG* status) {
  KX_REQUIRE(status, E_INVALIDARG);
  // The order of the tests decides where states overlap: a node that is both sick and comatose is
  // told as sick, and one that is healthy but edited or behind is out of date.
  if (node.IsHealthy()) {
    *status = node.IsEdited() || node.IsBehind() ? kOutOfDateHealth : kUpToDateHealth;
  } else if (node.IsSick()) {
    *status = kSickHealth;
  } else {
    *status = node.IsComatose() ? kComatoseHealth : kUnknownHealth;
  }
  return S_OK;
}
