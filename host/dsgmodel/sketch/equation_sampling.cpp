/*
 * Reads equation texts into expressions and samples these into a curve in two or three dimensions.
 * RDxReadCoordinateEquations parses each text with its unit and records the type of quantity it
 * must give; RDxSampleCoordinateEquations evaluates all of them at evenly spaced arguments, lets
 * the caller's function turn the values into a point, and interpolates the points. Any equation or
 * sample that fails ends the whole call with an error.
 */
#include "dsgmodel/sketch/equation_sampling.h"

#include <iterator>
#include <optional>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "paramcore/parameters/param_util.h"

namespace {

// Steps of the argument from the start to the end; the curve passes through each.
constexpr int kSteps = 64;

// The equations of a curve come in the order in which its members take them.
HRESULT RefuseEquation(std::size_t position) {
  constexpr std::wstring_view kNames[] = {L"firstEquation", L"secondEquation", L"thirdEquation"};
  // Position 0 gives firstEquation; a position beyond the third gives an empty name instead of
  // reading past the array.
  return KxRefuseArgument(E_INVALIDARG, position < std::size(kNames) ? kNames[position] : L"",
                          KxArgumentFault::kNotExpression);
}

std::optional<double> ValueAt(const RDxCoordinateEquation& equation, double argument) {
  const auto quantity = equation.expression.Evaluate(argument);
  // The type is tested at each evaluation, so a result of another measure, such as an angle where
  // a length is due, is not taken for a coordinate.
  if (!quantity || !(quantity->type == equation.type)) {
    return std::nullopt;
  }
  return quantity->value;
}

}  // namespace

// A variable that occurs in two equations is listed twice.
RDxNodes RDxEquationVariables(const std::vector<RDxCoordinateEquation>& equations) {
  RDxNodes variables;
  for (const RDxCoordinateEquation& equation : equations) {
    for (RDxReal* variable : equation.expression.Variables()) {
      variables.push_back(variable);
    }
  }
  return variables;
}

HRESULT RDxReadCoordinateEquations(const RDxFragment* fragment,
                                   const std::vector<RDxCoordinateText>& texts,
                                   const wchar_t* argument, double probe,
                                   std::vector<RDxCoordinateEquation>& equations) {
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(fragment);
  for (const RDxCoordinateText& text : texts) {
    // Equations are counted from what the vector already holds, so it must come in empty for a
    // refusal to name the right argument. After a failure, the equations read before it remain
    // there.
    const std::size_t position = equations.size();
    KX_REQUIRE(text.text, RefuseEquation(position));
    const auto expression =
        RDxExpression::ParseFunction(*text.text, context, fragment, text.unit, argument, probe);
    KX_REQUIRE(expression, RefuseEquation(position));
    equations.push_back({*expression, text.unit.BaseType()});
  }
  return S_OK;
}

template <int N>
HRESULT RDxSampleCoordinateEquations(const std::vector<RDxCoordinateEquation>& equations,
                                     double from, double to, const RDxPlaceCoordinates<N>& place,
                                     ZmGeNurbCurve<N>& shape) {
  KX_REQUIRE(!equations.empty() && place, E_INVALIDARG);
  // Equal values would give the same point at each step. An end below the start is allowed and
  // runs the argument downwards.
  KX_REQUIRE(from != to, KxRefuseArgument(E_INVALIDARG, L"endValue", KxArgumentFault::kOutOfRange,
                                          L"another value than startValue"));
  std::vector<ZmGeFitPoint<N>> points;
  std::vector<double> values(equations.size());
  for (int step = 0; step <= kSteps; ++step) {
    // Each argument is worked out from the step number, not by adding up increments, so rounding
    // does not pile up. From 0 to 1, step 16 gives 0.25 and step 64 gives 1; there are 65 samples
    // in all.
    const double argument = from + (to - from) * step / kSteps;
    for (std::size_t index = 0; index < equations.size(); ++index) {
      const auto value = ValueAt(equations[index], argument);
      KX_REQUIRE(value, KxFailBecause(E_INVALIDARG,
                                      L"an equation has no value of its measure "
                                      L"between startValue and endValue"));
      values[index] = *value;
    }
    const ZmGePoint<N> point = place(argument, values);
    // Catches what the types cannot show, such as a division by zero that gives infinity.
    KX_REQUIRE(point.isFinite(), KxFailBecause(E_INVALIDARG,
                                               L"the equations give a point that is not finite "
                                               L"between startValue and endValue"));
    // Only neighbours are compared: a stretch where the curve stands still leaves one point, while
    // a closed curve keeps its last point even though it equals the first.
    if (points.empty() || points.back().position != point) {
      points.push_back({point});
    }
  }
  // When all samples coincide a single point is left, which cannot carry a curve.
  const auto fitted = ZmGeInterpolate(points);
  KX_REQUIRE(fitted && fitted->isValid(),
             KxFailBecause(E_INVALIDARG, L"the equations give no curve, only a point"));
  // The result is written only after every check, so a failure leaves the caller's shape as it
  // was.
  shape = *fitted;
  return S_OK;
}

// The template's body stands in this source file, so other sources can link only against the two
// dimensions instantiated here.
template KX_HOST_API HRESULT
RDxSampleCoordinateEquations<2>(const std::vector<RDxCoordinateEquation>&, double, double,
                                const RDxPlaceCoordinates<2>&, ZmGeNurbCurve<2>&);
template KX_HOST_API HRESULT
RDxSampleCoordinateEquations<3>(const std::vector<RDxCoordinateEquation>&, double, double,
                                const RDxPlaceCoordinates<3>&, ZmGeNurbCurve<3>&);
