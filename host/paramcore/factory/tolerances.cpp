#include <cmath>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "paramcore/factory/parameter_factory.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/units/unit_util.h"
#include "platform/number_text.h"

namespace {

using enum RDxToleranceDisplayType;

constexpr std::wstring_view kHoleLetters = L"ABCDEFGHJKMNPRSTUVXYZ";
constexpr std::wstring_view kShaftLetters = L"abcdefghjkmnprstuvxyz";

// One or two letters for the position of the tolerance zone, then its grade.
bool IsFitSymbol(std::wstring_view symbol, std::wstring_view letters) {
  constexpr std::size_t kMostLetters = 2;
  constexpr double kCoarsestGrade = 18;
  const std::size_t length = symbol.find_first_not_of(letters);
  if (length == 0 || length > kMostLetters) {
    return false;
  }
  const std::wstring_view grade = symbol.substr(length);
  return grade.find_first_not_of(L"0123456789") == std::wstring_view::npos &&
         ParseNumber(grade).value_or(kCoarsestGrade + 1) <= kCoarsestGrade;
}

RDxTolerance WithType(RDxTolerance tolerance, RDxToleranceDisplayType type) {
  tolerance.type = type;
  if (type == kSymmetric) {
    tolerance.upper = std::abs(tolerance.upper);
    tolerance.lower = -tolerance.upper;
  } else if (type != kDeviation && type != kLimitsStacked && type != kLimitsLinear) {
    tolerance.upper = tolerance.lower = 0;
  }
  if (type < kFitsStacked || type > kFitWithDeviations) {
    tolerance.holeSymbol.clear();
    tolerance.shaftSymbol.clear();
  }
  return tolerance;
}

}  // namespace

template <class Value>
HRESULT KxParameterFactory::SetToleranceField(RDxReal& parameter, Value RDxTolerance::*field,
                                              Value value) {
  RDxTolerance tolerance = parameter.GetTolerance();
  tolerance.*field = std::move(value);
  return Edit(parameter, [&] { parameter.SetTolerance(tolerance); });
}

HRESULT KxParameterFactory::SetToleranceType(RDxReal& parameter, RDxToleranceDisplayType type) {
  KX_REQUIRE(type >= kDefault && type <= kBasic, E_INVALIDARG);
  return Edit(parameter, [&] { parameter.SetTolerance(WithType(parameter.GetTolerance(), type)); });
}

HRESULT KxParameterFactory::SetUpperTolerance(RDxReal& parameter, Text deviation) {
  return SetDeviation(parameter, &RDxTolerance::upper, deviation);
}

HRESULT KxParameterFactory::SetLowerTolerance(RDxReal& parameter, Text deviation) {
  return SetDeviation(parameter, &RDxTolerance::lower, deviation);
}

HRESULT KxParameterFactory::SetToleranceValue(RDxReal& parameter, Text value) {
  return SetToleranceField(parameter, &RDxTolerance::valueText, value);
}

HRESULT KxParameterFactory::SetHoleFit(RDxReal& parameter, Text symbol) {
  KX_REQUIRE(IsFitSymbol(symbol, kHoleLetters),
             KxRefuseArgument(E_INVALIDARG, L"holeFit", KxArgumentFault::kWrongKind,
                              L"a hole's fit, as H7"));
  return SetToleranceField(parameter, &RDxTolerance::holeSymbol, symbol);
}

HRESULT KxParameterFactory::SetShaftFit(RDxReal& parameter, Text symbol) {
  KX_REQUIRE(IsFitSymbol(symbol, kShaftLetters),
             KxRefuseArgument(E_INVALIDARG, L"shaftFit", KxArgumentFault::kWrongKind,
                              L"a shaft's fit, as g6"));
  return SetToleranceField(parameter, &RDxTolerance::shaftSymbol, symbol);
}

HRESULT KxParameterFactory::SetModelValueType(RDxReal& parameter, RDxComputeType type) {
  return SetToleranceField(parameter, &RDxTolerance::computeType, type);
}

HRESULT KxParameterFactory::ExecuteParameterCommand(RDxComputeType type) {
  return Edit(root_, [&] {
    for (RDxReal* parameter : DesignUnit().GetParameters().Items<RDxReal>()) {
      RDxTolerance tolerance = parameter->GetTolerance();
      tolerance.computeType = type;
      parameter->SetTolerance(tolerance);
    }
  });
}

HRESULT KxParameterFactory::SetDeviation(RDxReal& parameter, double RDxTolerance::*field,
                                         Text deviation) {
  const RDxUnitComplex& unit = parameter.GetUnitType();
  const auto expression =
      RDxExpression::Parse(deviation, RDxParamUtil::GetUnitContext(&root_), &root_, unit);
  const auto difference = expression ? expression->AsDifference().Evaluate() : std::nullopt;
  KX_REQUIRE(difference && RDxUnitUtil::IsOfMeasure(difference->type, unit.BaseType()),
             KxRefuseArgument(E_INVALIDARG, field == &RDxTolerance::upper ? L"upper" : L"lower",
                              KxArgumentFault::kNotExpression));
  return SetToleranceField(parameter, field, difference->value);
}
