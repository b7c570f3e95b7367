/*
 * Turns stored names of faces, edges and vertices back into live entities, and on request into
 * automation objects or pathed objects. An id is asked for its match, and the entity found is then
 * combined with the id's occurrence path and the caller's context. Where a node is given instead
 * of an id, its direct inputs are searched for ids first, and one function goes on through the
 * inputs of inputs. Nothing is cached, so each call matches afresh.
 */
#include "core/model/matching.h"

#include <optional>
#include <unordered_set>
#include <vector>

#include "apikit/early_return.h"
#include "core/object_paths.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/features/feature_lookup.h"
#include "idl/topology.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

// A null id fails the kind test and so gives E_FAIL like an id of the wrong kind. `pathed` is
// assigned last, so it stays untouched when the match or the path fails.
template <class... Ids>
HRESULT MatchPathedObject(const RDxBrepId* id, IUnknown* context, FBxPathedObject& pathed) {
  KX_REQUIRE(KxIsA<Ids...>(id), E_FAIL);
  const MIxENTITY entity = id->Match();
  KX_REQUIRE(entity, E_FAIL);
  FBxPath path;
  KX_TRY(KxCombineObjectPath(context, id->GetOccurrencePath(), path));
  pathed = FBxPathedObject(MIxFBxObject(entity), path);
  return S_OK;
}

// The first entity that an id of these kinds among the node's own dependencies matches.
template <class... Ids>
MIxENTITY MatchDependency(const RDxNode& node) {
  for (const RDxBrepId* id : RDxFragment::GetImmediateKindOfPredecessors<RDxBrepId>(node)) {
    if (KxIsA<Ids...>(id) && id->Match()) {
      return id->Match();
    }
  }
  return {};
}

// An empty answer marks a type code that cannot be matched, which the caller reports as
// E_INVALIDARG.
std::optional<MIxKind> NamedKindOf(LONG typeCode) {
  switch (typeCode) {
    case kFaceObject:
      return MIxKind::kFace;
    case kEdgeObject:
      return MIxKind::kEdge;
    case kVertexObject:
      return MIxKind::kVertex;
    default:
      return std::nullopt;
  }
}

}  // namespace

HRESULT KxGetVertexObjectByName(const RDxVertexPointId* id, const CCalvoraPvtFactory& factory,
                                IUnknown* context, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(id, E_INVALIDARG);
  const MIxVERTEX vertex = id->GetVertex();
  KX_REQUIRE(vertex, E_FAIL);
  return KxMakeBrepPathedObject(id, vertex, factory, context, result);
}

HRESULT KxGetEdgePathedObjectByName(const RDxBrepId* id, IUnknown* context, FBxPathedObject& edge) {
  return MatchPathedObject<RDxEdgeId>(id, context, edge);
}

HRESULT KxGetFacePathedObjectByName(const RDxBrepId* id, IUnknown* context, FBxPathedObject& face) {
  return MatchPathedObject<RDxFaceId>(id, context, face);
}

HRESULT KxGetEntityObjectByName(const RDxBrepId* id, const CCalvoraPvtFactory& factory,
                                IUnknown* context, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(id, E_INVALIDARG);
  const MIxENTITY entity = id->Match();
  KX_REQUIRE(entity, E_FAIL);
  return KxMakeBrepPathedObject(id, entity, factory, context, result);
}

// Does not clear `result` itself: the template in the header does that and rejects a null node
// before it calls here. An id that no longer matches is passed over, so a later id of the same
// node can still answer.
HRESULT KxGetFirstMatchingObject(const RDxNode& node, bool (*isKind)(const RSeIDed*),
                                 const CCalvoraPvtFactory& factory, IUnknown* context,
                                 IDispatch** result) {
  KX_REQUIRE(!node.Dependencies().empty(), S_FALSE);
  for (const RDxBrepId* id : RDxFragment::GetImmediateKindOfPredecessors<RDxBrepId>(node)) {
    if (!isKind(id)) {
      continue;
    }
    if (const MIxENTITY entity = id->Match()) {
      return KxMakeBrepPathedObject(id, entity, factory, context, result);
    }
  }
  return E_FAIL;
}

HRESULT KxMatchEntityByName(std::span<RDxBody* const> bodies, const NMxName& name, LONG typeCode,
                            MIxENTITY& entity) {
  const std::optional<MIxKind> kind = NamedKindOf(typeCode);
  KX_REQUIRE(!bodies.empty() && kind, E_INVALIDARG);
  for (const RDxBody* body : bodies) {
    // A null body counts as one without matches. With bodies null, A and B, where B alone has the
    // name and has it twice, `entity` becomes the first of B's two.
    const std::vector<MIxENTITY> matches =
        body ? body->Match(*kind, name) : std::vector<MIxENTITY>();
    if (!matches.empty()) {
      entity = matches.front();
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT KxMatchFaceSurfaceByName(const RDxNode* surface, MIxFACE& face) {
  KX_REQUIRE(surface, E_INVALIDARG);
  KX_REQUIRE(!surface->Dependencies().empty(), S_FALSE);
  face = MIxFACE(MatchDependency<RDxFaceSurfaceId>(*surface));
  return face ? S_OK : E_FAIL;
}

// A node's own ids come before anything further off; otherwise its last input to have one decides.
HRESULT KxMatchEdgeOrVertexByName(const RDxNode* node, MIxENTITY& entity) {
  KX_REQUIRE(node, E_INVALIDARG);
  // Inputs can be shared between nodes, so the visited set keeps a node from being expanded twice
  // and guarantees that the loop ends.
  std::unordered_set<const RDxNode*> searched;
  std::vector<const RDxNode*> pending = {node};
  while (!pending.empty()) {
    const RDxNode& next = *pending.back();
    pending.pop_back();
    // Ids are not expanded; they were already tried as dependencies of the node that led to them.
    // A start node that is itself an id therefore gives S_FALSE.
    if (KxIsA<RDxBrepId>(&next) || !searched.insert(&next).second) {
      continue;
    }
    if (const MIxENTITY match = MatchDependency<RDxEdgeLineId, RDxVertexPointId>(next)) {
      entity = match;
      return S_OK;
    }
    // The list is a stack. For a node with inputs A and B and no matching id of its own, B and all
    // that B leads to are searched before A.
    pending.insert(pending.end(), next.Dependencies().begin(), next.Dependencies().end());
  }
  return S_FALSE;
}

RDxFeature* KxGetFeatureOfEntityTag(const MIxFACE& face, const RDxNode& outer) {
  const NMxFeatureIds tag = face.GetFeatureTag();
  // The front of the tag must name `outer` itself; without this test the id stack would be looked
  // up in a feature that did not make the face.
  if (tag.empty() || tag.front().NodeId() != outer.GetNodeId()) {
    return nullptr;
  }
  return RDxFeatureUtil::GetNestedFeature(outer, face.GetFeatureIdStack());
}
