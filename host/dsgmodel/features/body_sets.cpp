/*
 * Records a set of bodies as dependencies of the node and reads them back from its immediate
 * predecessors.
 */
#include "dsgmodel/features/body_sets.h"

RSE_DEFINE_OBJECT(RDxBodyStateSet);

RDxBodyStateSet::RDxBodyStateSet(const RDxBodies& bodies) {
  for (RDxBody* body : bodies) {
    AddDependency(body);
  }
}

RDxBodies RDxBodyStateSet::GetBodies() const {
  return RDxFragment::GetImmediateKindOfPredecessors<RDxBody>(*this);
}
