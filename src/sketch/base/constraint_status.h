#pragma once

#include "dsgmodel/sketch/geometry2.h"
#include "idl/sketch/codes.h"

// The code by which clients know a constraint state.
constexpr SketchConstraintStatusEnum KxToConstraintStatus(RDxConstraintState state) {
  switch (state) {
    case RDxConstraintState::kFully:
      return kFullyConstrained;
    case RDxConstraintState::kUnder:
      return kUnderConstrained;
    case RDxConstraintState::kOver:
      return kOverConstrained;
    default:
      return kConstraintStatusUnknown;
  }
}
