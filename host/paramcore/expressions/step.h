#pragma once

#include <optional>
#include <span>

#include "paramcore/expressions/expression.h"
#include "paramcore/expressions/operation.h"

// One step of an expression in postfix order: an operation on the results before it, a parameter,
// or else a number. Keeping expressions flat means that no length of text can overflow the stack.
struct RDxExprStep {
  std::size_t Arity() const { return operation ? operation->arity : 0; }
  bool IsNumber() const { return !operation && !variable && !isArgument; }

  // What the step yields before it is given its unit. The argument of a function is `argument`
  // when it is given, and otherwise `number`, the value at which it was parsed.
  std::optional<RDxQuantity> Compute(std::span<const RDxQuantity> operands,
                                     std::optional<double> argument = std::nullopt) const;
  // Fails for a result that has a unit already or is not finite.
  std::optional<RDxQuantity> WithUnit(const RDxQuantity& result) const;

  const RDxOperation* operation = nullptr;
  RDxReal* variable = nullptr;
  double number = 0;
  RDxEnglishLengthDisplay format = RDxEnglishLengthDisplay::kDecimal;
  std::optional<RDxUnitComplex> unit = std::nullopt;
  // What is added or subtracted is a difference, so that 20 C + 5 C is 25 C.
  bool isDifference = false;
  // The free number of a function, which otherwise reads as a bare number does.
  bool isArgument = false;
};
