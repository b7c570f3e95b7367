/*
 * Holds a real parameter as an expression, the nominal value it gives and a unit. SetExpression
 * and SetValue check their input, then Assign stores it together with an equation node that
 * carries the dependencies on other parameters. Compute evaluates the expression again when those
 * change, and GetValue derives the reported value from the nominal one or the limits.
 * SetExpression does not look for cycles, which the commit refuses; CheckExpression can find them
 * beforehand without changing anything.
 */
#include "paramcore/parameters/real.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <set>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/attributes.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/tolerance_manager.h"
#include "paramcore/units/unit_util.h"

RSE_DEFINE_OBJECT(RDxReal);

namespace {

// A parameter whose expression gives no number once its inputs change, as one that doubles a
// value near the largest: the edit that led there is refused, naming it.
HRESULT RefuseNoValue(const RDxReal& parameter) {
  const std::wstring& name = parameter.GetName();
  // Building the message allocates memory, so running out of it here becomes an error code and
  // does not leave as an exception.
  try {
    return KxFailBecause(E_INVALIDARG, (name.empty() ? std::wstring(L"a parameter") : name) +
                                           L" would have no finite value of its measure");
  } catch (const std::bad_alloc&) {
    KxNoteExhaustion();
    return E_OUTOFMEMORY;
  }
}

}  // namespace

RDxReal::RDxReal(double value, const RDxUnitComplex& unit)
    : unit_(this, unit), expression_(this, RDxExpression({value, unit})), nominal_(this, value) {}

double RDxReal::GetValue() const {
  // Only the nominal value is stored; the others are worked out from the limits at each call.
  // Limits of 9 and 12 give a median of 10.5, and std::midpoint does not overflow as adding two
  // large limits could.
  switch (GetValueType()) {
    case RDxComputeType::kLower:
      return GetMinValue();
    case RDxComputeType::kUpper:
      return GetMaxValue();
    case RDxComputeType::kMedian:
      return std::midpoint(GetMinValue(), GetMaxValue());
    case RDxComputeType::kNominal:
      break;
  }
  return *nominal_;
}

HRESULT RDxReal::SetExpression(std::wstring_view text) {
  const auto expression = ParseOwn(text);
  // Both parsing and evaluation must succeed before anything is stored, so a refused text leaves
  // the parameter as it was.
  const auto value = expression ? ValueOf(*expression) : std::nullopt;
  KX_REQUIRE(value, KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotExpression));
  Assign(*expression, *value);
  return S_OK;
}

HRESULT RDxReal::CheckExpression(std::wstring_view text) const {
  const auto expression = ParseOwn(text);
  KX_REQUIRE(expression && ValueOf(*expression), E_INVALIDARG);
  KX_REQUIRE(!WouldReachItself(*expression),
             KxFailBecause(E_FAIL, GetName() + L" refers to itself"));
  return S_OK;
}

// Whether the parameter, given the expression, would come back to itself through its inputs: the
// cycle that the commit of `SetExpression` refuses.
bool RDxReal::WouldReachItself(const RDxExpression& expression) const {
  // Walks from this parameter through its dependents and looks for a variable of the new
  // expression. If b is a + 1 and a is to become b * 2, the walk goes from a through b's equation
  // to b, which is a variable, so the answer is true. As the walk starts at the parameter itself,
  // an expression that names it directly is found at once.
  const std::vector<RDxReal*> variables = expression.Variables();
  std::set<const RDxNode*> seen{this};
  std::vector<const RDxNode*> next{this};
  while (!next.empty()) {
    const RDxNode* node = next.back();
    next.pop_back();
    if (std::ranges::count(variables, node) > 0) {
      return true;
    }
    for (const RDxNode* dependent : node->Dependents()) {
      // A node is queued only the first time it is met, so the walk ends even where paths join.
      if (dependent && seen.insert(dependent).second) {
        next.push_back(dependent);
      }
    }
  }
  return false;
}

std::optional<RDxExpression> RDxReal::ParseOwn(std::wstring_view text) const {
  return RDxExpression::Parse(text, RDxParamUtil::GetUnitContext(GetFragment()), GetFragment(),
                              *unit_);
}

HRESULT RDxReal::SetValue(double value) {
  // Tests the value as displayed, because converting a finite number to the unit can overflow.
  KX_REQUIRE(std::isfinite(unit_->DisplayEvaluate(value)),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kNotFinite));
  Assign(RDxExpression({value, *unit_}), value);
  return S_OK;
}

HRESULT RDxReal::SetUnitType(const RDxUnitComplex& unit) {
  // Only a unit of the same measure is accepted, such as one length for another. The stored value
  // and expression are left as they are.
  KX_REQUIRE(
      unit.BaseType() == unit_->BaseType(),
      KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kWrongKind,
                       unit.Text() + L" measures " + RDxUnitUtil::MeasureWords(unit.BaseType()) +
                           L", where the parameter holds " +
                           RDxUnitUtil::MeasureWords(unit_->BaseType())));
  unit_.Set(unit);
  return S_OK;
}

int RDxReal::GetPrecision() const {
  const RDxDesignUnit* designUnit = RDxDesignUnit::Of(GetFragment());
  const RDxToleranceOptions options =
      designUnit ? designUnit->GetToleranceMgr().GetOptions() : RDxToleranceOptions();
  // The parameter's own precision wins; otherwise the document's default for angles or for lengths
  // applies.
  return precision_->value_or(unit_->IsAngle() ? options.defaultAngularPrecision
                                               : options.defaultLinearPrecision);
}

HRESULT RDxReal::Compute() {
  // Without an equation nothing feeds the parameter, so its nominal value stands and only the
  // limits remain to be checked.
  const auto value = equation_ ? ValueOf(*expression_) : *nominal_;
  KX_REQUIRE(value, RefuseNoValue(*this));
  if (*value != *nominal_) {
    nominal_.Set(*value);
  }
  // The limits can overflow even when the nominal value is finite, so they are tested separately.
  return std::isfinite(GetMinValue()) && std::isfinite(GetMaxValue()) ? S_OK : RefuseNoValue(*this);
}

void RDxReal::Assign(const RDxExpression& expression, double value) {
  // What the parameter holds already is no change, and leaves its dependents as they are.
  if (IsHeld(expression, value) && !KxFindAttribute<RDxDimFormatOverrideAttr>(this)) {
    return;
  }
  const std::vector<RDxReal*> variables = expression.Variables();
  // The equation is replaced as a whole, since its dependencies are set when it is constructed. A
  // constant that follows a formula clears it, and a constant that follows a constant leaves
  // equation_ untouched.
  if (equation_ || !variables.empty()) {
    equation_.Set(variables.empty() ? nullptr
                                    : GetFragment()->CreateHelper<RDxEquation>(variables));
  }
  // A format override does not outlive a new assignment. That is why the early return above is
  // skipped when there is one, even if the value is the same.
  if (auto* format = KxFindAttribute<RDxDimFormatOverrideAttr>(this)) {
    RemoveAttribute(*format);
  }
  expression_.Set(expression);
  nominal_.Set(value);
}

// The same formula, as it is written, of the same value to its last bit.
bool RDxReal::IsHeld(const RDxExpression& expression, double value) const {
  // An equal value is needed but not enough: 2 * 3 and 6 both give 6 and are still different
  // formulas.
  if (RSeEffectOfSetting(*nominal_, value) != RSeEffect::kLeavesAsItWas) {
    return false;
  }
  RDxUnitContext context = RDxParamUtil::GetUnitContext(GetFragment());
  context.DisplaySettings().reuseInitialPrecision = true;
  // The variables are compared besides the text, since the same words could stand for different
  // parameters.
  return expression.Text(context) == expression_->Text(context) &&
         expression.Variables() == expression_->Variables();
}

std::optional<double> RDxReal::ValueOf(const RDxExpression& expression) const {
  const auto quantity = expression.Evaluate();
  // A result of another measure counts as no value, so an angle cannot end up in a length.
  if (!quantity || !RDxUnitUtil::IsOfMeasure(quantity->type, unit_->BaseType())) {
    return std::nullopt;
  }
  return quantity->value;
}
