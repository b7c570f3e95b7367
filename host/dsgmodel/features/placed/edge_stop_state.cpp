/*
 * Keeps three lengths along a set of edges in step with the edges' total length. Compute takes the
 * lengths that are not driven off the total and sets the driven one to the rest.
 */
#include "dsgmodel/features/placed/edge_stop_state.h"

#include "apikit/early_return.h"
#include "modelquery/smooth_edges.h"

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

// Setting the derived length makes it stale, so the next pass of the update computes it and then
// this node again, which finds nothing left to change.
HRESULT RDxEdgeStopState::Compute() {
  // For edges that total 100 and given lengths of 20 and 30, the driven length becomes 50.
  double remaining = 0;
  for (const MIxEDGE& edge : GetEdges()) {
    remaining += mix::edge_length(edge);
  }
  RDxReal* derived = nullptr;
  for (std::size_t index = 0; index < 3; ++index) {
    RDxReal* length = GetLength(index);
    KX_REQUIRE(length, E_FAIL);
    if (IsLengthDriven(index)) {
      derived = length;
    } else {
      remaining -= length->GetValue();
    }
  }
  // Nothing has been set up to here, so a null length or the lack of a driven one fails without
  // changing a parameter.
  KX_REQUIRE(derived, E_FAIL);
  // An expression that names variables is replaced even when its value already agrees, because it
  // could drift from the remainder later.
  const bool follows = derived->GetExpression().Variables().empty();
  if (follows && derived->GetNominalValue() == remaining) {
    return S_OK;
  }
  return derived->SetValue(remaining);
}
