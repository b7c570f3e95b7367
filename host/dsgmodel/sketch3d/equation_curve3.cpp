/*
 * Keeps a curve given by equations between two parameter values, and a sketch spline that shows
 * it. RDxEquationCurve3 samples the equations into a shape on Compute; RDxEquationSpline3 takes
 * over that shape, so the curve has to be computed before the spline.
 */
#include "dsgmodel/sketch3d/equation_curve3.h"

#include <utility>
#include <vector>

#include "apikit/early_return.h"
#include "idl/sketch3d/codes.h"

RSE_DEFINE_OBJECT(RDxEquationCurve3);
RSE_DEFINE_OBJECT(RDxEquationSpline3);

RDxEquationCurve3::RDxEquationCurve3(const RDxEquationDefinition3& definition, RDxReal* start,
                                     RDxReal* end)
    : definition_(this, definition), start_(this, start), end_(this, end) {}

HRESULT RDxEquationCurve3::SetDefinition(const RDxEquationDefinition3& definition) {
  const RDxReal* start = start_;
  KX_REQUIRE(start, E_FAIL);
  // The equations are read before anything is changed, so text that cannot be read leaves the
  // former definition and its dependencies in place. The start value serves as the probe.
  std::vector<RDxCoordinateEquation> equations;
  KX_TRY(RDxReadEquations3(GetFragment(), definition, start->GetValue(), equations));
  RDxNodes variables = RDxEquationVariables(equations);
  // Takes the former variables as well as the new ones, so it has to run before variables_ is
  // overwritten.
  ReplaceDependencies(variables_.Items(), variables);
  variables_.Assign(std::move(variables));
  definition_.Set(definition);
  return S_OK;
}

HRESULT RDxEquationCurve3::Sample(ZmGeNurbCurve3d& shape) const {
  const RDxReal* start = start_;
  const RDxReal* end = end_;
  KX_REQUIRE(start && end, E_FAIL);
  const double from = start->GetValue();
  const RDxEquationDefinition3& definition = *definition_;
  std::vector<RDxCoordinateEquation> equations;
  KX_TRY(RDxReadEquations3(GetFragment(), definition, from, equations));
  return RDxSampleCoordinateEquations<3>(equations, from, end->GetValue(),
                                         RDxPlaceEquations3(definition.coordinates), shape);
}

HRESULT RDxEquationCurve3::Compute() {
  // Sampled into a local first: on failure shape_ keeps its former value.
  ZmGeNurbCurve3d shape;
  KX_TRY(Sample(shape));
  shape_.Set(shape);
  return S_OK;
}

RDxEquationSpline3::RDxEquationSpline3(RDxEquationCurve3& equations)
    : equations_(this, &equations) {}

LONG RDxEquationSpline3::GetTypeCode() const {
  return GetSketch3d() ? kSketchEquationCurve3DObject : RDxRefSpline3::GetTypeCode();
}

std::unique_ptr<ZmGeCurve3d> RDxEquationSpline3::AllocZmGeCurve3d() const {
  const ZmGeNurbCurve3d* shape = GetSpline3();
  return shape ? shape->clone() : nullptr;
}

HRESULT RDxEquationSpline3::Compute() {
  const RDxEquationCurve3* equations = equations_;
  KX_REQUIRE(equations, E_FAIL);
  shape_.Set(equations->GetShape());
  return S_OK;
}
