#pragma once

#include <string>

#include "dsgmodel/sketch/equation_curve2.h"
#include "dsgmodel/sketch/sketch.h"

// The equations of a curve and the expressions of its range, as the client wrote them.
struct KxEquationCurveInput {
  RDxEquationDefinition definition;
  std::wstring start;
  std::wstring end;
};

// Adds and edits curves driven by equations. Equations or a range that give no curve are refused
// with E_INVALIDARG and change nothing; a curve that is no equation curve gives E_FAIL.
class IKxSketchEquationOperations {
 public:
  virtual ~IKxSketchEquationOperations() = default;

  // The range becomes two new parameters of the document.
  virtual HRESULT AddEquationCurve(RDxPlanarSketch& sketch, const KxEquationCurveInput& input,
                                   RDxRefSpline*& curve) = 0;
  // Gives the range's parameters the new expressions.
  virtual HRESULT EditEquationCurve(RDxRefSpline& curve, const KxEquationCurveInput& input) = 0;
};
