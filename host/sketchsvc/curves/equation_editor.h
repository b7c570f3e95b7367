/*
 * Declares the stateless editor that makes equation curves from a definition and a range, and
 * edits them later.
 */
#pragma once

#include "sketchsvc/equation_operations.h"

// Equation curves.
class KxSketchEquationEditor final : public IKxSketchEquationOperations {
 public:
  HRESULT AddEquationCurve(RDxPlanarSketch& sketch, const KxEquationCurveInput& input,
                           RDxRefSpline*& curve) override;
  HRESULT EditEquationCurve(RDxRefSpline& curve, const KxEquationCurveInput& input) override;
};
