#pragma once

#include <vector>

#include "dsgmodel/geometry3.h"
#include "platform/export.h"

// A curve of a 3D sketch with the way in which it is followed.
struct RDxDirectedCurve3 {
  RDxCurve3* curve = nullptr;
  bool forward = true;

  // Where the step starts and ends; null for a curve without ends.
  RDxPoint3* GetStartPoint() const {
    return forward ? curve->GetStartPoint() : curve->GetEndPoint();
  }
  RDxPoint3* GetEndPoint() const { return forward ? curve->GetEndPoint() : curve->GetStartPoint(); }
};

// Curves in space that are followed one after another.
using RDxCurveChain3 = std::vector<RDxDirectedCurve3>;

// Strings the curves together wherever exactly two of them share an end point. Each curve is in
// one chain, and a chain runs the way of its earliest curve.
KX_HOST_API std::vector<RDxCurveChain3> RDxFindChains3(const std::vector<RDxCurve3*>& curves);

// A chain that ends on the point it starts from, or one curve that closes on itself.
KX_HOST_API bool RDxIsClosedChain3(const RDxCurveChain3& chain);
