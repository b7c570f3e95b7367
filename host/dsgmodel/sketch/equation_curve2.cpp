/*
 * Turns the texts of an equation curve into a NURBS shape and hands it to the splines that depend
 * on it. SetDefinition reads the texts to check them and to find the variables to depend on;
 * Compute reads them again, samples them between the start and end values, stores the shape and
 * moves the splines' end points. RDxEquationSpline2 then copies the stored shape.
 */
#include "dsgmodel/sketch/equation_curve2.h"

#include <cmath>
#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "dsgmodel/sketch/equation_sampling.h"
#include "paramcore/parameters/param_util.h"

namespace {

const wchar_t* ArgumentOf(const RDxEquationDefinition& definition) {
  return definition.form == RDxEquationForm::kExplicit ? L"x" : L"t";
}

// An explicit curve has one equation, for y over x; the other forms have two. The first is always
// a length, and the second is an angle only for a parametric curve in polar coordinates. Results
// are appended to the caller's vector.
HRESULT Read(const RDxFragment* fragment, const RDxEquationDefinition& definition, double probe,
             std::vector<RDxCoordinateEquation>& equations) {
  const RDxUnitContext context = RDxParamUtil::GetUnitContext(fragment);
  const RDxUnitSystem& system = context.CurrentUnitSystem();
  const bool polar = definition.form == RDxEquationForm::kParametric &&
                     definition.coordinates == RDxEquationCoordinates::kPolar;
  std::vector<RDxCoordinateText> texts{{&definition.first, system.InstanceLength()}};
  if (definition.form != RDxEquationForm::kExplicit) {
    texts.push_back({&definition.second, polar ? system.InstanceAngle() : system.InstanceLength()});
  }
  return RDxReadCoordinateEquations(fragment, texts, ArgumentOf(definition), probe, equations);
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
  std::vector<RDxCoordinateEquation> equations;
  // Reading comes before any change, so that texts that fail leave the definition, variables and
  // dependencies as they were. The start value serves as the probe for the argument.
  KX_TRY(Read(GetFragment(), definition, start->GetValue(), equations));
  RDxNodes variables = RDxEquationVariables(equations);
  // The old variables are still needed here, and the new list is moved away by the next step.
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
  std::vector<RDxCoordinateEquation> equations;
  // The texts are read anew for each sampling, so the units and variables in force at that time
  // apply.
  KX_TRY(Read(GetFragment(), definition, from, equations));

  const RDxUnitComplex length =
      RDxParamUtil::GetUnitContext(GetFragment()).CurrentUnitSystem().InstanceLength();
  const RDxPlaceCoordinates<2> place = [&](double argument, const std::vector<double>& values) {
    if (definition.form == RDxEquationForm::kExplicit) {
      // In the explicit form the argument is itself the x coordinate, but a bare number; it is
      // converted from the current length unit to match the value of the equation.
      return ZmGePoint2d(length.Evaluate(argument), values.front());
    }
    if (definition.coordinates == RDxEquationCoordinates::kPolar) {
      // The values are a radius and an angle in radians: 2 and a quarter turn give the point (0,
      // 2), but for rounding.
      return ZmGePoint2d(values[0] * std::cos(values[1]), values[0] * std::sin(values[1]));
    }
    return ZmGePoint2d(values[0], values[1]);
  };
  return RDxSampleCoordinateEquations<2>(equations, from, to, place, shape);
}

// A failed sampling returns before anything is stored, so the last good shape stays.
HRESULT RDxEquationCurve2::Compute() {
  ZmGeNurbCurve2d shape;
  KX_TRY(Sample(shape));
  shape_.Set(shape);
  for (RDxEquationSpline2* spline : Dependents().Items<RDxEquationSpline2>()) {
    RDxPoint2* first = spline->GetStartPoint();
    RDxPoint2* last = spline->GetEndPoint();
    // The end points follow the curve, not the other way round, so a point that was moved by other
    // means is put back here. Points already in place are not touched.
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

// The new shape is set before the base class computes, which would otherwise work on the previous
// one. Without its equations the spline fails.
HRESULT RDxEquationSpline2::Compute() {
  const RDxEquationCurve2* equations = equations_;
  KX_REQUIRE(equations, E_FAIL);
  SetNurb(equations->GetShape());
  return RDxRefSpline::Compute();
}
