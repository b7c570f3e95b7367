#include "dsgmodel/features/placed/edge_stop_state.h"

RSE_DEFINE_OBJECT(RDxEdgeStopState);
RSE_DEFINE_OBJECT(RDxEdgeStopStateSet);

RDxEdgeStopState::RDxEdgeStopState(RDxEdgeSet* edges, const std::array<RDxReal*, 3>& lengths,
                                   std::array<bool, 3> userModified)
    : edges_(this, edges),
      first_(this, lengths[0]),
      middle_(this, lengths[1]),
      last_(this, lengths[2]),
      userModified_(this, userModified) {}

std::vector<MIxEDGE> RDxEdgeStopState::GetEdges() const {
  const RDxEdgeSet* edges = edges_;
  return edges ? edges->GetEdges() : std::vector<MIxEDGE>();
}

RDxReal* RDxEdgeStopState::GetLength(std::size_t index) const {
  switch (index) {
    case 0:
      return first_;
    case 1:
      return middle_;
    case 2:
      return last_;
    default:
      return nullptr;
  }
}
