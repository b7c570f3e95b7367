#include "dsgmodel/sketch/equation_sampling.h"

#include <optional>

#include "apikit/early_return.h"
#include "paramcore/parameters/param_util.h"

namespace {

// Steps of the argument from the start to the end; the curve passes through each.
constexpr int kSteps = 64;

std::optional<double> ValueAt(const RDxCoordinateEquation& equation, double argument) {
  const auto quantity = equation.expression.Evaluate(argument);
  if (!quantity || !(quantity->type == equation.type)) {
    return std::nullopt;
  }
  return quantity->value;
}

}  // namespace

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
    KX_REQUIRE(text.text, E_INVALIDARG);
    const auto expression =
        RDxExpression::ParseFunction(*text.text, context, fragment, text.unit, argument, probe);
    KX_REQUIRE(expression, E_INVALIDARG);
    equations.push_back({*expression, text.unit.BaseType()});
  }
  return S_OK;
}

template <int N>
HRESULT RDxSampleCoordinateEquations(const std::vector<RDxCoordinateEquation>& equations,
                                     double from, double to, const RDxPlaceCoordinates<N>& place,
                                     ZmGeNurbCurve<N>& shape) {
  KX_REQUIRE(!equations.empty() && place, E_INVALIDARG);
  std::vector<ZmGeFitPoint<N>> points;
  std::vector<double> values(equations.size());
  for (int step = 0; step <= kSteps; ++step) {
    const double argument = from + (to - from) * step / kSteps;
    for (std::size_t index = 0; index < equations.size(); ++index) {
      const auto value = ValueAt(equations[index], argument);
      KX_REQUIRE(value, E_INVALIDARG);
      values[index] = *value;
    }
    const ZmGePoint<N> point = place(argument, values);
    KX_REQUIRE(point.isFinite(), E_INVALIDARG);
    if (points.empty() || points.back().position != point) {
      points.push_back({point});
    }
  }
  const auto fitted = ZmGeInterpolate(points);
  KX_REQUIRE(fitted && fitted->isValid(), E_INVALIDARG);
  shape = *fitted;
  return S_OK;
}

template KX_HOST_API HRESULT
RDxSampleCoordinateEquations<2>(const std::vector<RDxCoordinateEquation>&, double, double,
                                const RDxPlaceCoordinates<2>&, ZmGeNurbCurve<2>&);
template KX_HOST_API HRESULT
RDxSampleCoordinateEquations<3>(const std::vector<RDxCoordinateEquation>&, double, double,
                                const RDxPlaceCoordinates<3>&, ZmGeNurbCurve<3>&);
