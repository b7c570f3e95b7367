#pragma once

#include <array>
#include <vector>

#include "dsgmodel/topology_sets.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"

// A stretch of a chamfer's edge chain: three lengths along the chain, of which the chamfer's mode
// derives one from the chain's length and the other two. It depends on its edges and lengths, and
// gives the derived one what the chain leaves whenever they change.
class KX_HOST_API RDxEdgeStopState : public RDxNode {
  RSE_OBJECT(RDxEdgeStopState, RDxNode);

  RDxEdgeStopState(RDxEdgeSet* edges, const std::array<RDxReal*, 3>& lengths,
                   std::array<bool, 3> userModified);

  RDxEdgeSet* GetEdgeSet() const { return edges_; }
  std::vector<MIxEDGE> GetEdges() const;
  RDxReal* GetLength(std::size_t index) const;
  bool IsLengthDriven(std::size_t index) const { return *driven_ == static_cast<int>(index); }
  bool IsLengthUserModified(std::size_t index) const { return (*userModified_)[index]; }
  void SetDrivenLength(std::size_t index) {
    driven_.Set(static_cast<int>(index));
    Touch();
  }

 protected:
  HRESULT Compute() override;

 private:
  RDxLink<RDxEdgeSet> edges_;
  RDxLink<RDxReal> first_;
  RDxLink<RDxReal> middle_;
  RDxLink<RDxReal> last_;
  RSeField<int> driven_{this};
  RSeField<std::array<bool, 3>> userModified_{this};
};

// The stretches of a chamfer, in order.
class KX_HOST_API RDxEdgeStopStateSet : public RDxNode {
  RSE_OBJECT(RDxEdgeStopStateSet, RDxNode);

  explicit RDxEdgeStopStateSet(const std::vector<RDxEdgeStopState*>& states) {
    for (RDxEdgeStopState* state : states) {
      AddDependency(state);
    }
  }
  std::vector<RDxEdgeStopState*> GetEdgeStopStates() const {
    return RDxFragment::GetImmediateKindOfPredecessors<RDxEdgeStopState>(*this);
  }
};
