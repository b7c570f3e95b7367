/*
 * Builds the nodes that tie an anchor to model geometry, and removes them again. An entity is
 * followed by a helper that depends on an id, and a point constraint on that helper places the
 * anchor. The anchor itself depends on the id and the constraint but not on the helper, so
 * deletion has to reach the helper through the id.
 */
#include "annosvc/anchor_nodes.h"

#include <algorithm>

#include "annomodel/anchors.h"
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "paramcore/deletion.h"
#include "paramcore/fragment.h"

namespace {

// The point constraint that says where on an edge the anchor sits; a fraction of the way stands
// for the edge as a whole.
RDxNode* EdgePlace(RDxFragment& fragment, const KxAnchorRecord& anchor) {
  switch (anchor.place) {
    case KxAnchorRecord::Place::kStart:
      return fragment.CreateHelper<DUx3DAStartPointConstraint>();
    case KxAnchorRecord::Place::kEnd:
      return fragment.CreateHelper<DUx3DAEndPointConstraint>();
    case KxAnchorRecord::Place::kCenter:
      return fragment.CreateHelper<DUx3DAArcCenterPointConstraint>();
    default:
      return fragment.CreateHelper<DUx3DAParametricPointConstraint>(anchor.fraction);
  }
}

}  // namespace

RDxNode* KxFollowEntity(RDxFragment& fragment, const MIxENTITY& entity) {
  switch (entity.Kind()) {
    case MIxKind::kFace:
      return RDxGeometryOf<RDxFaceId, RDxFace>(fragment, entity);
    case MIxKind::kEdge:
      return RDxGeometryOf<RDxEdgeId, RDxEdge>(fragment, entity);
    case MIxKind::kVertex:
      return RDxGeometryOf<RDxVertexPointId, RDxPoint3>(fragment, entity);
    default:
      return nullptr;
  }
}

RDxNodes KxAnchorDependencies(RDxFragment& fragment, const KxAnchorRecord& anchor) {
  // Without an entity the anchor rests directly on the given geometry, and with neither there is
  // nothing to depend on.
  if (!anchor.entity) {
    return anchor.geometry ? RDxNodes{anchor.geometry} : RDxNodes{};
  }
  RDxNode* helper = KxFollowEntity(fragment, anchor.entity);
  if (!helper) {
    return {};
  }
  RDxNode* place = nullptr;
  switch (anchor.entity.Kind()) {
    case MIxKind::kFace:
      place = fragment.CreateHelper<DUx3DASurfacePointConstraint>(
          DUx3daSurfaceParameters(MIxFACE(anchor.entity), anchor.point));
      break;
    case MIxKind::kEdge:
      place = EdgePlace(fragment, anchor);
      break;
    // A vertex is already a point, so it needs no constraint to place the anchor on it.
    default:
      break;
  }
  // The id goes first: KxMakeAnchorDependencies tests the front node, and KxDeleteAnchors finds
  // the helper through the id.
  RDxNodes dependencies{helper->Dependencies().front()};
  if (place) {
    place->SetDependencies({helper});
    dependencies.push_back(place);
  }
  return dependencies;
}

HRESULT KxMakeAnchorDependencies(RDxFragment& fragment, const KxAnchorRecord& anchor,
                                 RDxNodes& dependencies) {
  dependencies.clear();
  // An id can follow only a body of its own document.
  const RDxBody* body = anchor.entity ? anchor.entity.Body() : nullptr;
  // Tested before any node is made, so an entity of another document leaves nothing behind in this
  // fragment.
  KX_REQUIRE(!body || body->Database() == fragment.Database(),
             KxRefuseArgument(E_INVALIDARG, anchor.argument, KxArgumentFault::kOtherDocument));
  dependencies = KxAnchorDependencies(fragment, anchor);
  KX_REQUIRE(!dependencies.empty(),
             KxRefuseArgument(E_INVALIDARG, anchor.argument, KxArgumentFault::kGone));
  // This catches work geometry of another document, which has no entity and so passes the body
  // test above.
  KX_REQUIRE(dependencies.front()->GetFragment() == &fragment,
             KxRefuseArgument(E_INVALIDARG, anchor.argument, KxArgumentFault::kOtherDocument));
  return S_OK;
}

HRESULT KxDeleteAnchors(DUx3DAnnotation& annotation) {
  RDxNodes doomed;
  for (DUx3daAnchorPoint* anchor : annotation.GetAnchors()) {
    doomed.push_back(anchor);
    for (RDxNode* dependency : anchor->Dependencies()) {
      // Other dependencies, such as work geometry, match neither branch and stay in the model.
      if (KxIsA<RDxBrepId>(dependency)) {
        doomed.push_back(dependency);
        // The helper is not among the anchor's dependencies, so it is collected as a dependent of
        // its id.
        for (RDxNode* helper : dependency->Dependents()) {
          doomed.push_back(helper);
        }
      } else if (KxIsA<DUx3DAParametricPointConstraint, DUx3DAStartPointConstraint,
                       DUx3DAEndPointConstraint, DUx3DAArcCenterPointConstraint,
                       DUx3DASurfacePointConstraint>(dependency)) {
        doomed.push_back(dependency);
      }
    }
  }
  // Anchors can share nodes, and a constraint can be met twice; sorting by address brings the
  // duplicates together so that each node is deleted once.
  std::ranges::sort(doomed);
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  // The annotation lets go first, so that it holds no anchor that the deletion removes.
  annotation.ReleaseAnchors();
  return doomed.empty() ? S_OK : RDxDeletion(doomed).Run();
}
