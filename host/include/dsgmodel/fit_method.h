#pragma once

#include "geomlib/interpolation.h"

// How a spline of a sketch, planar or in space, takes its shape from its points. The numbers are
// those the model keeps; the ones between them name no method.
enum class RDxFitMethod {
  kUniform = 0,
  kCentripetal = 2,
  kChordLength = 3,
  kFixed = 5,
  kControlPolygon = 6,
};

// How the parameter of a spline through its fit points grows with the method.
inline ZmGeFitSpacing RDxSpacingOf(RDxFitMethod method) {
  switch (method) {
    case RDxFitMethod::kUniform:
      return ZmGeFitSpacing::kUniform;
    case RDxFitMethod::kCentripetal:
      return ZmGeFitSpacing::kCentripetal;
    default:
      return ZmGeFitSpacing::kChordLength;
  }
}
