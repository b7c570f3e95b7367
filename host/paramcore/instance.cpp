#include "paramcore/instance.h"

RSE_DEFINE_OBJECT(RDxInstance);

HRESULT RDxInstance::Compute() {
  for (const RDxNode* state : states_) {
    if (state && state->IsDeleted()) {
      return E_FAIL;
    }
  }
  return S_OK;
}

RDxNode* RDxInstance::StateAt(std::size_t position) const {
  RDxNode* state = position < states_.size() ? states_[position] : nullptr;
  return state && !state->IsDeleted() ? state : nullptr;
}

std::vector<RDxNode*> RDxInstance::GetPresentStates() const {
  std::vector<RDxNode*> present;
  for (std::size_t position = 0; position < states_.size(); ++position) {
    if (RDxNode* state = StateAt(position)) {
      present.push_back(state);
    }
  }
  return present;
}

void RDxInstance::SetStateAt(std::size_t position, RDxNode* state) {
  if (position >= states_.size()) {
    if (!state) {
      return;
    }
    states_.resize(position + 1);
  }
  if (state == states_[position]) {
    return;
  }
  RDxNode* former = StateAt(position);
  Apply([this, position, other = state]() mutable { std::swap(states_[position], other); });
  AddDependency(state);
  if (former) {
    RemoveDependency(former);
    OnStateDropped(*former);
  }
}
