#include "paramcore/instance.h"

RSE_DEFINE_OBJECT(RDxInstance);

HRESULT RDxInstance::Compute() {
  for (const auto& [position, state] : states_) {
    if (state && state->IsDeleted()) {
      return E_FAIL;
    }
  }
  return S_OK;
}

RDxNode* RDxInstance::StateAt(std::size_t position) const {
  RDxNode* state = states_.ValueOr(position);
  return state && !state->IsDeleted() ? state : nullptr;
}

void RDxInstance::SetStateAt(std::size_t position, RDxNode* state) {
  if (state == states_.ValueOr(position)) {
    return;
  }
  RDxNode* former = StateAt(position);
  states_.Set(position, state);
  AddDependency(state);
  if (former) {
    RemoveDependency(former);
    OnStateDropped(*former);
  }
}
