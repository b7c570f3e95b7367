/*
 * Finds the object that a client would name as the reference of a direction, by looking at which
 * kind of node feeds the direction. The kinds are tried in a fixed order, and the first that is
 * present decides the result, even if making its object then fails. Faces and edges are matched to
 * an entity first; planes, lines and sketches have nodes of their own to return.
 */
#include "apikit/object_factory.h"
#include "core/factory/private_factory.h"
#include "core/model/reference_objects.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/work/directions.h"

namespace {

template <class... Ids>
const RDxBrepId* FirstIdOf(const RDxNode& node) {
  // Predecessors are fetched by the base class and then sifted, so one pass accepts several id
  // kinds, and the first match in graph order wins.
  for (const RDxBrepId* id : RDxFragment::GetImmediateKindOfPredecessors<RDxBrepId>(node)) {
    if (KxIsA<Ids...>(id)) {
      return id;
    }
  }
  return nullptr;
}

HRESULT GetMatchedObject(const RDxBrepId& id, const CCalvoraPvtFactory& factory,
                         IDispatch** result) {
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  return objects->ObjectFromEntity(id.Match(), nullptr, KX_IID_AND_OUT(result));
}

}  // namespace

HRESULT KxGetDirectionReferenceObject(const RDxNode* direction, CCalvoraPvtFactory& factory,
                                      IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(direction, E_INVALIDARG);

  if (const RDxBrepId* face = FirstIdOf<RDxFaceVectorId, RDxFacePlaneId>(*direction)) {
    return GetMatchedObject(*face, factory, result);
  }
  if (auto* normal =
          RDxFragment::GetImmediateKindOfPredecessor<RDxPlaneToVectorAdapter>(*direction)) {
    return factory.GetObjectFromRef(normal->GetPlane(), KX_IID_AND_OUT(result));
  }
  if (auto* along = RDxFragment::GetImmediateKindOfPredecessor<RDxLineVectorId>(*direction)) {
    // A line that is not a work line ends the search with E_FAIL; the edge and sketch cases below
    // are not tried.
    KX_REQUIRE(along->GetRefLine()->IsWorkLine(), E_FAIL);
    return factory.GetObjectFromRef(along->GetRefLine(), KX_IID_AND_OUT(result));
  }
  if (const RDxBrepId* edge = FirstIdOf<RDxEdgeVectorId>(*direction)) {
    return GetMatchedObject(*edge, factory, result);
  }
  // The last case, so a direction fed by none of these kinds is E_FAIL.
  auto* normal = RDxFragment::GetImmediateKindOfPredecessor<RDxSketchToVectorAdapter>(*direction);
  KX_REQUIRE(normal, E_FAIL);
  return factory.GetObjectFromRef(normal->GetSketch(), KX_IID_AND_OUT(result));
}
