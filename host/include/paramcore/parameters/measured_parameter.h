#pragma once

#include "paramcore/parameters/real.h"
#include "platform/export.h"

class RDxNode;

// The parameter of a dimension, of a sketch in a plane or in space. A driving parameter leads its
// dimension; a driven one follows what the dimension measures.
namespace RDxMeasuredParameter {

// Within a transaction: a model parameter of the measured value, on which the dimension depends
// until it is made driven.
KX_HOST_API HRESULT Make(RDxNode& dimension, double value, RDxUnitKind kind, bool driven,
                         RDxReal*& parameter);

// Within a transaction: turns which of the two leads. The caller has given a parameter that
// is to be driven the value measured now.
KX_HOST_API void SetDriven(RDxNode& dimension, RDxReal& parameter, bool driven);

inline bool IsDriven(const RDxReal& parameter) {
  return parameter.IsFlagOn(RDxScalar::kDrivenFlag);
}

}  // namespace RDxMeasuredParameter
