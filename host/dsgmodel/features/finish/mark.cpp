#include "dsgmodel/features/finish/mark.h"

#include "modelquery/entity.h"

RSE_DEFINE_OBJECT(RDxMarkingState);
RSE_DEFINE_OBJECT(RDxMarkingSet);
RSE_DEFINE_OBJECT(RDxMarkingFeature);

std::vector<RDxMarkingState*> RDxMarkingFeature::GetMarkingStates() const {
  const RDxMarkingSet* set = GetState(kMarkingSet);
  return set ? set->GetWires() : std::vector<RDxMarkingState*>();
}

void RDxMarkingFeature::AddPlaceholders(MIxShape& shape) const {
  const std::uint32_t self = GetNodeId();
  std::vector<MIxShape::Index> edges;
  for (const RDxMarkingState* state : GetMarkingStates()) {
    for (const RDxNode* input : state->GetInputs()) {
      MIxElement edge;
      edge.kind = MIxKind::kEdge;
      edge.name = {self, NMxRole::kSide, input->GetNodeId()};
      // The name holds only the feature and the input, so two states that share an input give
      // edges of equal name; this info tells them apart.
      edge.infos.emplace_back(kMarkEdgeInfo, static_cast<std::int32_t>(state->GetNodeId()));
      edge.infos.emplace_back(MIxENTITY::kPlaceholderInfo, 1);
      edges.push_back(shape.Add(std::move(edge)));
    }
  }
  if (edges.empty()) {
    return;
  }
  MIxElement loop;
  loop.kind = MIxKind::kLoop;
  loop.name = {self, NMxRole::kWhole, 0};
  // Parts are indices that Add returns, so edges go in before their loop, and the loop before its
  // face.
  loop.parts = std::move(edges);
  MIxElement face;
  face.kind = MIxKind::kFace;
  face.name = {self, NMxRole::kWhole, 0};
  face.parts = {shape.Add(std::move(loop))};
  face.infos.emplace_back(MIxENTITY::kPlaceholderInfo, 1);
  shape.Add(std::move(face));
}
