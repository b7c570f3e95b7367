#include "dsgmodel/topology_sets.h"

#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"

RSE_DEFINE_OBJECT(RDxEdgeSet);
RSE_DEFINE_OBJECT(RDxFaceSet);

namespace {

template <class Set, class Id, class Member, class Handle>
Set* CreateSet(RDxFragment& fragment, std::span<const Handle> entities) {
  Set* set = fragment.CreateHelper<Set>();
  for (const Handle& entity : entities) {
    set->AddDependency(RDxGeometryOf<Id, Member>(fragment, entity));
  }
  return set;
}

template <class Handle>
std::vector<Handle> EntitiesOf(const RDxNode& set) {
  std::vector<Handle> entities;
  for (const auto* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(set)) {
    for (const MIxENTITY& entity : member->GetEntities()) {
      entities.emplace_back(entity);
    }
  }
  return entities;
}

}  // namespace

RDxEdgeSet* RDxEdgeSet::Create(RDxFragment& fragment, std::span<const MIxEDGE> edges) {
  return CreateSet<RDxEdgeSet, RDxEdgeId, RDxEdge>(fragment, edges);
}

std::vector<MIxEDGE> RDxEdgeSet::GetEdges() const {
  return EntitiesOf<MIxEDGE>(*this);
}

RDxFaceSet* RDxFaceSet::Create(RDxFragment& fragment, std::span<const MIxFACE> faces) {
  return CreateSet<RDxFaceSet, RDxFaceId, RDxFace>(fragment, faces);
}

std::vector<MIxFACE> RDxFaceSet::GetFaces() const {
  return EntitiesOf<MIxFACE>(*this);
}
