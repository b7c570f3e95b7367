/*
 * Makes the parameters that an expression uses the dependencies of its equation, and finds the
 * scalar that a solver feeds among its immediate successors.
 */
#include "paramcore/parameters/equation.h"

#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"

RSE_DEFINE_OBJECT(RDxSolver);
RSE_DEFINE_OBJECT(RDxEquation);

RDxScalar* RDxSolver::GetScalar() const {
  return RDxFragment::GetImmediateKindOfSuccessor<RDxScalar>(*this);
}

RDxEquation::RDxEquation(const std::vector<RDxReal*>& variables) {
  SetDependencies({variables.begin(), variables.end()});
}
