#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "geomlib/interpolation.h"
#include "paramcore/expressions/expression.h"
#include "paramcore/node.h"
#include "platform/export.h"

class RDxFragment;

// One coordinate equation of a curve, ready to be evaluated, and the kind of measure that it
// must give.
struct RDxCoordinateEquation {
  RDxExpression expression;
  RDxBaseType type;
};

// The text of one coordinate equation and the unit in which its value is read.
struct RDxCoordinateText {
  const std::wstring* text;
  RDxUnitComplex unit;
};

// Reads the equations as functions of `argument`, probed at `probe`; E_INVALIDARG for a text
// that cannot be read. The equations may use the parameters of the fragment's document.
KX_HOST_API HRESULT RDxReadCoordinateEquations(const RDxFragment* fragment,
                                               const std::vector<RDxCoordinateText>& texts,
                                               const wchar_t* argument, double probe,
                                               std::vector<RDxCoordinateEquation>& equations);

// The parameters that the equations read, one entry for each use: what a curve over them
// depends on.
KX_HOST_API RDxNodes RDxEquationVariables(const std::vector<RDxCoordinateEquation>& equations);

// Turns the values of the equations at one argument into a point of the curve.
template <int N>
using RDxPlaceCoordinates =
    std::function<ZmGePoint<N>(double argument, const std::vector<double>& values)>;

// A cubic spline through points of the curve at even steps of its argument from `from` to
// `to`. E_INVALIDARG where the equations have no value, give a measure of another kind, or give
// a single point.
template <int N>
KX_HOST_API HRESULT RDxSampleCoordinateEquations(
    const std::vector<RDxCoordinateEquation>& equations, double from, double to,
    const RDxPlaceCoordinates<N>& place, ZmGeNurbCurve<N>& shape);
