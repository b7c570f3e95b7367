#pragma once

#include <optional>
#include <string_view>

#include "paramcore/units/base_type.h"

// An operator, function or constant of the expression language.
struct RDxOperation {
  enum class Notation { kInfix, kPrefix, kCall, kConstant };

  // What the operands must measure, and what the result then does.
  enum class Rule {
    kAlike,
    kSum,
    kProduct,
    kQuotient,
    kPower,
    kRoot,
    kNumber,
    kAnyToNumber,
    kAngleToNumber,
    kNumberToAngle,
    kAlikeToAngle,
  };

  static const RDxOperation& Infix(wchar_t symbol);
  static const RDxOperation& Negation();
  static const RDxOperation& Parentheses();
  // A function or a constant; null for any other name.
  static const RDxOperation* Named(std::wstring_view name);

  bool NeedsAlikeOperands() const {
    return rule == Rule::kAlike || rule == Rule::kSum || rule == Rule::kAlikeToAngle;
  }

  // An operation of one operand takes it as both `first` and `last`.
  std::optional<RDxQuantity> Apply(const RDxQuantity& first, const RDxQuantity& last) const;

  std::wstring_view name;
  Notation notation;
  std::size_t arity;
  Rule rule;
  double (*compute)(double first, double last);
};
