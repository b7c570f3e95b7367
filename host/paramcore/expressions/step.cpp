/*
 * Computes one step of an expression: Compute yields the bare result from a parameter, an
 * operation or a number, and WithUnit then gives it the step's unit, if it has one, and refuses
 * what is not finite.
 */
#include "paramcore/expressions/step.h"

#include <cmath>

#include "apikit/argument_refusal.h"
#include "paramcore/parameters/real.h"

std::optional<RDxQuantity> RDxExprStep::Compute(std::span<const RDxQuantity> operands,
                                                std::optional<double> argument) const {
  if (variable) {
    return RDxQuantity{variable->GetValue(), variable->GetUnitType().BaseType()};
  }
  if (!operation) {
    return RDxQuantity{isArgument ? argument.value_or(number) : number, {}};
  }
  // An empty span has no front, so an operation of arity 0 gets empty quantities.
  return operands.empty() ? operation->Apply({}, {})
                          : operation->Apply(operands.front(), operands.back());
}

std::optional<RDxQuantity> RDxExprStep::WithUnit(const RDxQuantity& result) const {
  RDxQuantity quantity = result;
  if (unit) {
    if (!result.type.IsUnitless()) {
      return std::nullopt;
    }
    quantity = {
        isDifference ? unit->EvaluateDifference(result.value) : unit->Evaluate(result.value),
        unit->BaseType()};
  }
  // Checked after the conversion, which can itself overflow.
  if (!std::isfinite(quantity.value)) {
    KxNoteExpressionFault({L"its value is not a finite number"});
    return std::nullopt;
  }
  return quantity;
}
