#include "dsgmodel/sketch/equation_curve2.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "geomlib/interpolation.h"
#include "paramcore/parameters/param_util.h"

namespace {

// Steps of the argument from the start to the end; the curve passes through each.
constexpr int kSteps = 64;

// One equation, ready to be evaluated, and the kind of measure that it must give.
struct Equation {
  RDxExpression expression;
  RDxBaseType type;
};

const wchar_t* ArgumentOf(const RDxEquationDefinition& definition) {
  return definition.form == RDxEquationForm::kExplicit ? L"x" : L"t";
}

HRESULT Read(const RDxFragment* fragment, const RDxEquationDefinition& definition, double probe,
             std::vector<Equation>& equations) {
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(fragment);
  const RDxUnitSystem& system = context.CurrentUnitSystem();
  const bool polar = definition.form == RDxEquationForm::kParametric &&
                     definition.coordinates == RDxEquationCoordinates::kPolar;
  const std::array<RDxUnitComplex, 2> units{
      system.InstanceLength(), polar ? system.InstanceAngle() : system.InstanceLength()};
  const std::array<const std::wstring*, 2> texts{&definition.first, &definition.second};
  const std::size_t count = definition.form == RDxEquationForm::kExplicit ? 1 : 2;
  for (std::size_t index = 0; index < count; ++index) {
    const auto expression = RDxExpression::ParseFunction(
        *texts[index], context, fragment, units[index], ArgumentOf(definition), probe);
    KX_REQUIRE(expression, E_INVALIDARG);
    equations.push_back({*expression, units[index].BaseType()});
  }
  return S_OK;
}

std::optional<double> ValueAt(const Equation& equation, double argument) {
  const auto quantity = equation.expression.Evaluate(argument);
  if (!quantity || !(quantity->type == equation.type)) {
    return std::nullopt;
  }
  return quantity->value;
}

}  // namespace

RSE_DEFINE_OBJECT(RDxEquationCurve2);
RSE_DEFINE_OBJECT(RDxEquationSpline2);

RDxEquationCurve2::RDxEquationCurve2(const RDxEquationDefinition& definition, RDxReal* start,
                                     RDxReal* end)
    : definition_(this, definition), start_(this, start), end_(this, end) {}

HRESULT RDxEquationCurve2::SetDefinition(const RDxEquationDefinition& definition) {
  const RDxReal* start = start_;
  KX_REQUIRE(start, E_FAIL);
  std::vector<Equation> equations;
  KX_TRY(Read(GetFragment(), definition, start->GetValue(), equations));
  RDxNodes variables;
  for (const Equation& equation : equations) {
    for (RDxReal* variable : equation.expression.Variables()) {
      variables.push_back(variable);
    }
  }
  ReplaceDependencies(variables_.Items(), variables);
  variables_.Assign(std::move(variables));
  definition_.Set(definition);
  return S_OK;
}

HRESULT RDxEquationCurve2::Sample(ZmGeNurbCurve2d& shape) const {
  const RDxReal* start = start_;
  const RDxReal* end = end_;
  KX_REQUIRE(start && end, E_FAIL);
  const double from = start->GetValue();
  const double to = end->GetValue();
  const RDxEquationDefinition& definition = *definition_;
  std::vector<Equation> equations;
  KX_TRY(Read(GetFragment(), definition, from, equations));

  const RDxUnitComplex length =
      RDxParamUtil::GetUnitContext(GetFragment()).CurrentUnitSystem().InstanceLength();
  std::vector<ZmGeFitPoint<2>> points;
  for (int step = 0; step <= kSteps; ++step) {
    const double argument = from + (to - from) * step / kSteps;
    const auto first = ValueAt(equations.front(), argument);
    const auto second = ValueAt(equations.back(), argument);
    KX_REQUIRE(first && second, E_INVALIDARG);
    ZmGePoint2d point(*first, *second);
    if (definition.form == RDxEquationForm::kExplicit) {
      point = {length.Evaluate(argument), *first};
    } else if (definition.coordinates == RDxEquationCoordinates::kPolar) {
      point = {*first * std::cos(*second), *first * std::sin(*second)};
    }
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

HRESULT RDxEquationCurve2::Compute() {
  ZmGeNurbCurve2d shape;
  KX_TRY(Sample(shape));
  shape_.Set(shape);
  for (RDxEquationSpline2* spline : Dependents().Items<RDxEquationSpline2>()) {
    RDxPoint2* first = spline->GetStartPoint();
    RDxPoint2* last = spline->GetEndPoint();
    if (first && first->GetPosition() != shape.startPoint()) {
      first->SetPosition(shape.startPoint());
    }
    if (last && last->GetPosition() != shape.endPoint()) {
      last->SetPosition(shape.endPoint());
    }
  }
  return S_OK;
}

RDxEquationSpline2::RDxEquationSpline2(RDxPlanarSketch& sketch, RDxPoints2 ends,
                                       RDxEquationCurve2& equations, ZmGeNurbCurve2d shape)
    : RDxRefSpline(sketch, std::move(ends), std::move(shape)), equations_(this, &equations) {}

HRESULT RDxEquationSpline2::Compute() {
  const RDxEquationCurve2* equations = equations_;
  KX_REQUIRE(equations, E_FAIL);
  SetNurb(equations->GetShape());
  return RDxRefSpline::Compute();
}
