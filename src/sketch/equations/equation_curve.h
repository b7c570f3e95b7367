/*
 * Declares the sketch curve whose equations a client can read and replace as a whole; both public
 * methods handle the form, coordinates, texts and range together.
 */
#pragma once

#include "idl/sketch/equation_curves_serve.h"
#include "sketch/splines/spline_curve.h"

// A declaration is enough here, since the header only names a pointer to this class.
class RDxEquationCurve2;

// A curve whose shape its equations give.
class CKxSketchEquationCurve final
    : public CKxSketchSplineCurve<SketchEquationCurve, SketchEquationCurveProxy,
                                  kSketchEquationCurveObject> {
 public:
  using CKxSketchCurve::CKxSketchCurve;

  HRESULT GetEquations(EquationCurveFormEnum* form, EquationCoordinateSystemEnum* coordinateSystem,
                       BSTR* firstEquation, BSTR* secondEquation, Parameter** startValue,
                       Parameter** endValue) override;
  // A null firstEquation is refused; secondEquation may be null for the explicit form.
  HRESULT SetEquations(EquationCurveFormEnum form, EquationCoordinateSystemEnum coordinateSystem,
                       BSTR firstEquation, BSTR secondEquation, VARIANT startValue,
                       VARIANT endValue) override;

 private:
  // E_FAIL while the curve is gone or has no equations.
  HRESULT GetEquationCurve(RDxEquationCurve2*& equations) const;
};
