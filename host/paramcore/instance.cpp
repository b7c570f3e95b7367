#include "paramcore/instance.h"

RSE_DEFINE_OBJECT(RDxInstance);

RDxNode* RDxInstance::StateAt(std::size_t position) const {
  RDxNode* state = states_.ValueOr(position);
  return state && !state->IsDeleted() ? state : nullptr;
}

void RDxInstance::SetStateAt(std::size_t position, RDxNode* state) {
  RDxNode* former = StateAt(position);
  if (state == former) {
    return;
  }
  states_.Set(position, state);
  AddDependency(state);
  if (former) {
    RemoveDependency(former);
    OnStateDropped(*former);
  }
}
