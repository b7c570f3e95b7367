#pragma once

#include "paramcore/node.h"

class RDxReal;
class RDxScalar;

// A node through which a scalar depends on other scalars.
class KX_HOST_API RDxSolver : public RDxNode {
  RSE_OBJECT(RDxSolver, RDxNode);

  // The scalar that it gives a value.
  RDxScalar* GetScalar() const;
};

// Stands between a parameter and those that its expression names; it depends on each once for
// every use, and keeps them from being deleted.
class KX_HOST_API RDxEquation : public RDxSolver {
  RSE_OBJECT(RDxEquation, RDxSolver);

  explicit RDxEquation(const std::vector<RDxReal*>& variables);

 protected:
  bool FollowsInputs() const override { return false; }
  RDxLossResponse OnInputDeleted(const RDxNode&) const override { return RDxLossResponse::kRefuse; }
};
