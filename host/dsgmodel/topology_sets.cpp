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

template <class Set, class Id, class Member, class Handle>
Set* CreateSetInOccurrences(RDxFragment& fragment, std::span<const Handle> entities,
                            std::span<const RDxOccurrencePath> paths) {
  Set* set = fragment.CreateHelper<Set>();
  for (std::size_t index = 0; index < entities.size() && index < paths.size(); ++index) {
    set->AddDependency(RDxGeometryOf<Id, Member>(fragment, entities[index], paths[index]));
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

RDxEdgeSet* RDxEdgeSet::Create(RDxFragment& fragment, std::span<const MIxEDGE> edges,
                               std::span<const RDxOccurrencePath> paths) {
  return CreateSetInOccurrences<RDxEdgeSet, RDxEdgeId, RDxEdge>(fragment, edges, paths);
}

std::vector<MIxEDGE> RDxEdgeSet::GetEdges() const {
  return EntitiesOf<MIxEDGE>(*this);
}

RDxFaceSet* RDxFaceSet::Create(RDxFragment& fragment, std::span<const MIxFACE> faces) {
  return CreateSet<RDxFaceSet, RDxFaceId, RDxFace>(fragment, faces);
}

RDxFaceSet* RDxFaceSet::Create(RDxFragment& fragment, std::span<const MIxFACE> faces,
                               std::span<const RDxOccurrencePath> paths) {
  return CreateSetInOccurrences<RDxFaceSet, RDxFaceId, RDxFace>(fragment, faces, paths);
}

std::vector<MIxFACE> RDxFaceSet::GetFaces() const {
  return EntitiesOf<MIxFACE>(*this);
}
