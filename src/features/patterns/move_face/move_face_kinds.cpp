/*
 * Answers the members of the three kinds of face move from the states of the feature, and edits
 * them through the feature service. The kind objects keep no data: they reach the live definition
 * through Parent, which leads getters to the internal feature and setters to the feature together
 * with the service's operations. Getters for a direction, plane or point walk back from the stored
 * node to the object that a client could pick. Setters for them go the other way: they pass the
 * edit gate, resolve the pick to a pathed object, check that it belongs to the document, and then
 * call the operation.
 */
#include "features/patterns/move_face/move_face_kinds.h"

#include "apikit/argument_refusal.h"
#include "apikit/object_factory.h"
#include "apikit/transient_geometry.h"
#include "apikit/transient_values.h"
#include "core/arguments/collections.h"
#include "core/factory/private_factory.h"
#include "core/model/matching.h"
#include "core/object_paths.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/work/directions.h"
#include "featsvc/feature_service.h"
#include "features/patterns/move_face/move_face_definition.h"
#include "features/patterns/move_face/move_face_feature.h"
#include "features/patterns/move_face/move_face_inputs.h"
#include "idl/geometry.h"

namespace {

using Move = RDxMoveFace;

// The client's object that a stored direction, plane or point follows: the work feature itself,
// or the first of its ids whose kind `isKind` takes and whose name still finds its entity.
HRESULT ObjectOfInput(CKxMoveFaceDefinition& definition, const RDxNode& node, RSeIDed* workFeature,
                      bool (*isKind)(const RSeIDed*), IDispatch** result) {
  CCalvoraPvtFactory* factory = definition.Factory();
  KX_REQUIRE(factory, E_FAIL);
  IKxComponentOccurrence* context = definition.Feature().Occurrence();
  // A work feature is its own answer, so no entity has to be matched and `isKind` is not looked
  // at; the point getter relies on this when it passes null for it.
  if (workFeature) {
    return factory->GetObjectFromRefInContext(workFeature, context, KX_IID_AND_OUT(result));
  }
  KX_REQUIRE(node.GetFragment(), E_FAIL);
  const HRESULT found = KxGetFirstMatchingObject(node, isKind, *factory, context, result);
  // Success codes other than S_OK, such as S_FALSE, become E_FAIL too, so a search without a
  // result cannot pass for success.
  return found == S_OK ? S_OK : E_FAIL;
}

// Leaves `node` null with S_OK when the feature has no such state. The callers decide what that
// means: a missing plane is a valid answer, a missing direction or point is a failure.
template <class Node>
HRESULT ReadState(CKxMoveFaceDefinition& definition, RDxStateSlot<Node> slot, Node*& node) {
  RDxFeature* feature = nullptr;
  KX_TRY(definition.GetInternalFeature(feature));
  node = feature->GetState(slot);
  return S_OK;
}

// The kind's edits start as the definition's do, and take inputs of the document alone.
HRESULT BeginKindEdit(const CKxMoveFaceDefinition& definition, RDxFeature*& feature,
                      IKxMoveFaceOperations*& operations) {
  return definition.BeginEdit(feature, operations);
}

// Setters call this between resolving a pick and handing it to the service, so a pick from
// elsewhere ends in E_FAIL before the operation is called. The cast drops const just to call
// Factory.
HRESULT InDocument(const CKxMoveFaceDefinition& definition, const FBxPathedObject& pathed) {
  return KxIsObjectInDocument(pathed, const_cast<CKxMoveFaceDefinition&>(definition).Factory())
             ? S_OK
             : E_FAIL;
}

}  // namespace

HRESULT KxGetMoveDirectionObject(CKxMoveFaceDefinition& definition, IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxVector3* direction = nullptr;
  KX_TRY(ReadState(definition, Move::kDirection, direction));
  KX_REQUIRE(direction, E_FAIL);
  CCalvoraPvtFactory* factory = definition.Factory();
  KX_REQUIRE(factory && direction->GetFragment(), E_FAIL);
  IKxComponentOccurrence* context = definition.Feature().Occurrence();
  // The inputs are tried in their stored order and the first that leads to an object wins. Inputs
  // of other kinds are passed over.
  for (RDxNode* input : direction->Dependencies()) {
    if (const auto* straight = KxMetaCast<RDxStraightFaceEdgeDir>(input)) {
      // A missing edge id and an id whose edge is gone both give an empty list, and the search
      // then moves on to the next input.
      const std::vector<MIxENTITY> edges =
          straight->GetEdge() ? straight->GetEdge()->GetEntities() : std::vector<MIxENTITY>();
      if (edges.empty()) {
        continue;
      }
      // An assembly's edge is seen through the occurrence that its id names.
      for (const RDxBrepId* id :
           RDxFragment::GetImmediateKindOfPredecessors<RDxBrepId>(*straight->GetEdge())) {
        if (!id->GetOccurrencePath().IsEmpty()) {
          return KxMakeBrepPathedObject(id, edges.front(), *factory, context, result);
        }
      }
      // None of the edge's ids names an occurrence, so the entity alone is enough to make the
      // object.
      IKxObjectFactory* objects = nullptr;
      KX_TRY(factory->GetObjectFactory(objects));
      return objects->ObjectFromEntity(edges.front(), context, KX_IID_AND_OUT(result));
    }
    if (const auto* axis = KxMetaCast<RDxLineVectorId>(input)) {
      // Unlike an edge without entities, an axis without its line ends the search with E_FAIL.
      KX_REQUIRE(axis->GetRefLine(), E_FAIL);
      return factory->GetObjectFromRefInContext(axis->GetRefLine(), context,
                                                KX_IID_AND_OUT(result));
    }
    const auto* id = KxMetaCast<RDxBrepId>(input);
    if (KxIsA<RDxFaceVectorId, RDxEdgeVectorId>(id)) {
      // An id that matches no entity now is skipped, so a later input can still give the
      // direction.
      if (const MIxENTITY found = id->Match()) {
        return KxMakeBrepPathedObject(id, found, *factory, context, result);
      }
    }
  }
  return E_FAIL;
}

HRESULT KxGetMovePlaneObject(CKxMoveFaceDefinition& definition, IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxPlane* plane = nullptr;
  KX_TRY(ReadState(definition, Move::kPlane, plane));
  // The result was cleared above, so the client sees null and no error for a move that has no
  // plane.
  if (!plane) {
    return S_OK;
  }
  // A work plane is handed over as the work feature itself; for another plane the null makes
  // ObjectOfInput search the node's face plane ids instead.
  return ObjectOfInput(definition, *plane, plane->IsWorkPlane() ? plane : nullptr,
                       &KxIsA<RDxFacePlaneId>, result);
}

// `slot` chooses between the from point and the to point; both are read in the same way. A work
// point is returned as it is, otherwise the point's ids are searched for a vertex or an edge that
// can still be found.
HRESULT KxGetMovePointObject(CKxMoveFaceDefinition& definition, RDxStateSlot<RDxPoint3> slot,
                             IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxPoint3* stored = nullptr;
  KX_TRY(ReadState(definition, slot, stored));
  KX_REQUIRE(stored, E_FAIL);
  if (stored->IsWorkPoint()) {
    return ObjectOfInput(definition, *stored, stored, nullptr, result);
  }
  CCalvoraPvtFactory* factory = definition.Factory();
  KX_REQUIRE(factory && stored->GetFragment(), E_FAIL);
  IUnknown* context = definition.Feature().Occurrence();
  for (const RDxBrepId* id : RDxFragment::GetImmediateKindOfPredecessors<RDxBrepId>(*stored)) {
    if (const auto* vertex = KxMetaCast<RDxVertexPointId>(id)) {
      // A vertex that is no longer found does not end the search; the next id is tried, as with a
      // lost edge below.
      if (const MIxVERTEX found = vertex->GetVertex()) {
        return KxMakeBrepPathedObject(id, found, *factory, context, result);
      }
    } else if (const auto* onEdge = KxMetaCast<RDxEdgePointId>(id)) {
      const MIxEDGE edge = onEdge->GetEdge();
      if (!edge) {
        continue;
      }
      IKxFeatureService* service = nullptr;
      ZmGePoint3d start, end;
      KX_TRY(KxGetFeatureServiceOfFeature(definition.Feature(), service));
      // A failure here is returned at once, without trying the remaining ids.
      KX_TRY(service->MoveFaces().GetEdgeEndPoints(edge, start, end));
      const ZmGePoint3d& point = stored->GetPoint();
      // With the start at 0, the end at 10 and the point at 3, the distances are 7 and 3, and 7 >
      // 3 gives the start vertex. At 5 the test 5 > 5 is false, which gives the end vertex.
      const bool nearerStart = end.distanceTo(point) > start.distanceTo(point);
      return KxMakeBrepPathedObject(id, nearerStart ? edge.StartVertex() : edge.EndVertex(),
                                    *factory, context, result);
    }
  }
  return E_FAIL;
}

// The base of the kinds.

CKxMoveFaceDefinition& CKxMoveFaceDefBase::Parent() const {
  // The owner is taken to be a CKxMoveFaceDefinition, so a kind object must be created with the
  // live definition as its owner.
  return OwnerAs<CKxMoveFaceDefinition>();
}

HRESULT CKxMoveFaceDefBase::GetParent(MoveFaceDefinition** parent) const {
  KX_CLEAR_OUT(parent);
  return Parent().QueryInterface(KX_IID_AND_OUT(parent));
}

// Along a direction.

HRESULT CKxDirectionAndDistanceMoveDefinition::GetDirection(IDispatch** direction) {
  return KxGetMoveDirectionObject(Parent(), direction);
}

HRESULT CKxDirectionAndDistanceMoveDefinition::SetDirection(IDispatch* direction) {
  KX_REQUIRE(direction, KxRefuseArgument(E_INVALIDARG, L"direction", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  IKxMoveFaceOperations* operations = nullptr;
  // The gate comes before the pick is resolved, so while the marker lies below the feature the
  // client gets that failure, even for a pick of the wrong kind.
  KX_TRY(BeginKindEdit(Parent(), feature, operations));
  FBxPathedObject pathed;
  KX_TRY(KxResolveMoveDirectionInput(direction, L"direction", pathed));
  KX_TRY(InDocument(Parent(), pathed));
  return operations->SetMoveFaceDirection(*feature, pathed);
}

HRESULT CKxDirectionAndDistanceMoveDefinition::GetReverse(VARIANT_BOOL* reverse) {
  KX_REQUIRE(reverse, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  KX_TRY(Parent().GetInternalFeature(feature));
  // The value is optional: a feature that stores none gives E_FAIL rather than a default of false.
  const std::optional<bool> stored = feature->GetValue(Move::kReversed);
  KX_REQUIRE(stored, E_FAIL);
  *reverse = *stored ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CKxDirectionAndDistanceMoveDefinition::SetReverse(VARIANT_BOOL reverse) {
  RDxFeature* feature = nullptr;
  IKxMoveFaceOperations* operations = nullptr;
  KX_TRY(BeginKindEdit(Parent(), feature, operations));
  VARIANT_BOOL present = VARIANT_FALSE;
  KX_TRY(GetReverse(&present));
  // Both values are compared as truth values, since a client may pass 1 where VARIANT_TRUE is -1:
  // compared raw, 1 and -1 would differ and cause a needless edit. An equal value returns S_OK
  // without calling the service, but the gate has been passed by then, so even an unchanged value
  // fails below the marker.
  if ((present != VARIANT_FALSE) == (reverse != VARIANT_FALSE)) {
    return S_OK;
  }
  return operations->SetMoveFaceReverse(*feature, reverse != VARIANT_FALSE);
}

HRESULT CKxDirectionAndDistanceMoveDefinition::GetDistance(Parameter** distance) {
  KX_CLEAR_OUT(distance);
  RDxFeature* feature = nullptr;
  // The feature is not used afterwards; the call makes a definition whose feature cannot be
  // reached fail with that HRESULT before the parameter is looked up.
  KX_TRY(Parent().GetInternalFeature(feature));
  return Parent().Feature().GetStateParameter(Move::kDistance, distance);
}

// From point to point.

HRESULT CKxPlanarMoveDefinition::GetPlane(IDispatch** plane) {
  return KxGetMovePlaneObject(Parent(), plane);
}

HRESULT CKxPlanarMoveDefinition::SetPlane(IDispatch* plane) {
  KX_REQUIRE(plane, KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kNotGiven));
  RDxFeature* feature = nullptr;
  IKxMoveFaceOperations* operations = nullptr;
  KX_TRY(BeginKindEdit(Parent(), feature, operations));
  FBxPathedObject pathed;
  KX_TRY(KxResolveMovePlaneInput(plane, L"plane", pathed));
  KX_TRY(InDocument(Parent(), pathed));
  return operations->SetMoveFacePlane(*feature, pathed);
}

// Serves both point properties; `from` tells the service which of the two points to replace.
HRESULT CKxPlanarMoveDefinition::SetPoint(IDispatch* point, bool from) {
  KX_REQUIRE(point, E_INVALIDARG);
  RDxFeature* feature = nullptr;
  IKxMoveFaceOperations* operations = nullptr;
  KX_TRY(BeginKindEdit(Parent(), feature, operations));
  FBxPathedObject pathed;
  // Whatever HRESULT the resolving gives, the client gets E_FAIL. No argument name is passed, so a
  // refusal is about the argument of the member that was called.
  KX_REQUIRE(SUCCEEDED(KxResolveMoveFaceInput(point, pathed)), E_FAIL);
  KX_TRY(InDocument(Parent(), pathed));
  return operations->SetMoveFacePoint(*feature, pathed, from);
}

HRESULT CKxPlanarMoveDefinition::GetFromPoint(IDispatch** point) {
  return KxGetMovePointObject(Parent(), Move::kFromPoint, point);
}

HRESULT CKxPlanarMoveDefinition::SetFromPoint(IDispatch* point) {
  return SetPoint(point, true);
}

HRESULT CKxPlanarMoveDefinition::GetToPoint(IDispatch** point) {
  return KxGetMovePointObject(Parent(), Move::kToPoint, point);
}

HRESULT CKxPlanarMoveDefinition::SetToPoint(IDispatch* point) {
  return SetPoint(point, false);
}

// By a transformation.

HRESULT CKxFreeMoveDefinition::GetTransformation(Matrix** transformation) {
  KX_CLEAR_OUT(transformation);
  const RDxTransform* stored = nullptr;
  RDxFeature* feature = nullptr;
  KX_TRY(Parent().GetInternalFeature(feature));
  stored = feature->GetState(Move::kTransformation);
  KX_REQUIRE(stored, E_FAIL);
  CCalvoraPvtFactory* factory = Parent().Factory();
  // Without a factory there is no transient geometry either, so the one check below covers both
  // cases.
  _IKxTransientGeometry* transients = factory ? factory->GetTransientGeometry() : nullptr;
  KX_REQUIRE(transients, E_FAIL);
  return transients->Create(stored->GetTransform(), KX_IID_AND_OUT(transformation));
}

HRESULT CKxFreeMoveDefinition::SetTransformation(Matrix* transformation) {
  RDxFeature* feature = nullptr;
  IKxMoveFaceOperations* operations = nullptr;
  KX_TRY(BeginKindEdit(Parent(), feature, operations));
  // Checked after the gate, unlike a null direction or plane, so a null matrix given while editing
  // is barred reports the gate's failure.
  KX_REQUIRE(transformation, E_FAIL);
  ZmGeMatrix3d matrix;
  // The matrix is read into a local first, so a failed read returns before the service is asked to
  // change the feature.
  KX_TRY(KxReadTransient(transformation, matrix, E_FAIL));
  return operations->SetMoveFaceTransformation(*feature, matrix);
}

// The three kinds implement separate interfaces, each with its own get_Parent, so each forwards to
// the shared GetParent of the base.
HRESULT CKxDirectionAndDistanceMoveDefinition::get_Parent(MoveFaceDefinition** parent) {
  return GetParent(parent);
}

HRESULT CKxPlanarMoveDefinition::get_Parent(MoveFaceDefinition** parent) {
  return GetParent(parent);
}

HRESULT CKxFreeMoveDefinition::get_Parent(MoveFaceDefinition** parent) {
  return GetParent(parent);
}
