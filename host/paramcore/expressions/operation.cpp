/*
 * Defines the operators and functions of expressions as rows of constant data: a name, a notation,
 * an operand count, a rule for units and the computation itself. Infix and Named find rows by name
 * and hand out references or pointers into these tables, which stay valid as long as the program
 * runs. Apply derives the type of the result from the rule and refuses a mismatch before it
 * computes the number. A new function whose units follow an existing rule therefore needs just a
 * new row.
 */
#include "paramcore/expressions/operation.h"

#include <cmath>
#include <numbers>

namespace {

using enum RDxOperation::Notation;
using enum RDxOperation::Rule;

// Rows with one operand ignore the second number, yet kAlike still compares both types, so such an
// operation must be applied with its operand in both places.
constexpr RDxOperation kNegation = {L"-", kPrefix, 1, kAlike, [](double x, double) { return -x; }};
// With an empty name and the call notation, OperationText writes this as the operand between
// parentheses.
constexpr RDxOperation kParentheses = {L"", kCall, 1, kAlike, [](double x, double) { return x; }};

// Names have one character here, as Infix compares a single symbol. The % row is kAlike and not
// kSum, so the builder does not mark its right operand as a difference.
constexpr RDxOperation kOperators[] = {
    {L"+", kInfix, 2, kSum, [](double x, double y) { return x + y; }},
    {L"-", kInfix, 2, kSum, [](double x, double y) { return x - y; }},
    {L"*", kInfix, 2, kProduct, [](double x, double y) { return x * y; }},
    {L"/", kInfix, 2, kQuotient, [](double x, double y) { return x / y; }},
    {L"%", kInfix, 2, kAlike, [](double x, double y) { return std::fmod(x, y); }},
    {L"^", kInfix, 2, kPower, [](double x, double y) { return std::pow(x, y); }},
};

// A name must match exactly, case included. Here ln is the natural logarithm and log the one to
// base ten, and atan2 takes y before x.
constexpr RDxOperation kNamed[] = {
    {L"PI", kConstant, 0, kNumber, [](double, double) { return std::numbers::pi; }},
    {L"sign", kCall, 1, kAnyToNumber, [](double x, double) -> double { return (x > 0) - (x < 0); }},
    {L"abs", kCall, 1, kAlike, [](double x, double) { return std::abs(x); }},
    {L"sqrt", kCall, 1, kRoot, [](double x, double) { return std::sqrt(x); }},
    {L"exp", kCall, 1, kNumber, [](double x, double) { return std::exp(x); }},
    {L"ln", kCall, 1, kNumber, [](double x, double) { return std::log(x); }},
    {L"log", kCall, 1, kNumber, [](double x, double) { return std::log10(x); }},
    {L"floor", kCall, 1, kNumber, [](double x, double) { return std::floor(x); }},
    {L"ceil", kCall, 1, kNumber, [](double x, double) { return std::ceil(x); }},
    {L"round", kCall, 1, kNumber, [](double x, double) { return std::round(x); }},
    {L"sinh", kCall, 1, kNumber, [](double x, double) { return std::sinh(x); }},
    {L"cosh", kCall, 1, kNumber, [](double x, double) { return std::cosh(x); }},
    {L"tanh", kCall, 1, kNumber, [](double x, double) { return std::tanh(x); }},
    {L"sin", kCall, 1, kAngleToNumber, [](double x, double) { return std::sin(x); }},
    {L"cos", kCall, 1, kAngleToNumber, [](double x, double) { return std::cos(x); }},
    {L"tan", kCall, 1, kAngleToNumber, [](double x, double) { return std::tan(x); }},
    {L"asin", kCall, 1, kNumberToAngle, [](double x, double) { return std::asin(x); }},
    {L"acos", kCall, 1, kNumberToAngle, [](double x, double) { return std::acos(x); }},
    {L"atan", kCall, 1, kNumberToAngle, [](double x, double) { return std::atan(x); }},
    {L"atan2", kCall, 2, kAlikeToAngle, [](double y, double x) { return std::atan2(y, x); }},
    {L"pow", kCall, 2, kPower, [](double x, double y) { return std::pow(x, y); }},
    {L"min", kCall, 2, kAlike, [](double x, double y) { return std::min(x, y); }},
    {L"max", kCall, 2, kAlike, [](double x, double y) { return std::max(x, y); }},
};

constexpr auto kAngle = RDxBaseType::Of(RDxBaseQuantity::kAngle);

std::optional<RDxBaseType> When(bool condition, const RDxBaseType& type) {
  return condition ? std::optional(type) : std::nullopt;
}

// A unit has whole powers only: the root of an area is a length, that of a length is nothing.
std::optional<RDxBaseType> Raise(RDxBaseType type, double power) {
  // The tolerance admits powers that decimals or binary cannot hold exactly: a volume's exponent 3
  // times 0.333333333333 gives 0.999999999999, which counts as 1.
  constexpr double kRoundingError = 1e-9;
  for (int& exponent : type.exponents) {
    const double raised = exponent * power;
    // The size is tested before the cast below, since a huge power would not fit in an int.
    if (std::abs(raised) > RDxBaseType::kLargestExponent ||
        std::abs(raised - std::round(raised)) > kRoundingError) {
      return std::nullopt;
    }
    exponent = static_cast<int>(std::round(raised));
  }
  return type;
}

std::optional<RDxBaseType> ResultType(RDxOperation::Rule rule, const RDxBaseType& first,
                                      const RDxQuantity& last) {
  switch (rule) {
    case kAlike:
    case kSum:
      return When(first == last.type, first);
    case kProduct:
      return first * last.type;
    case kQuotient:
      return first / last.type;
    case kPower:
      // The type depends on the exponent's value, which is why the last operand arrives as a whole
      // quantity: a length ^ 2 is an area. An exponent with a unit has no meaning and gives
      // nothing.
      return last.type.IsUnitless() ? Raise(first, last.value) : std::nullopt;
    case kRoot:
      return Raise(first, 0.5);
    case kNumber:
      return When(first.IsUnitless(), {});
    case kAnyToNumber:
      return RDxBaseType{};
    case kAngleToNumber:
      return When(first == kAngle, {});
    case kNumberToAngle:
      return When(first.IsUnitless(), kAngle);
    case kAlikeToAngle:
      return When(first == last.type, kAngle);
  }
  return std::nullopt;
}

}  // namespace

const RDxOperation& RDxOperation::Infix(wchar_t symbol) {
  // The symbol must be one of those in kOperators, for the search has no answer for others.
  return *std::ranges::find(kOperators, std::wstring_view(&symbol, 1), &RDxOperation::name);
}

const RDxOperation& RDxOperation::Negation() {
  return kNegation;
}

const RDxOperation& RDxOperation::Parentheses() {
  return kParentheses;
}

const RDxOperation* RDxOperation::Named(std::wstring_view name) {
  const RDxOperation* operation = std::ranges::find(kNamed, name, &RDxOperation::name);
  return operation == std::end(kNamed) ? nullptr : operation;
}

std::optional<RDxQuantity> RDxOperation::Apply(const RDxQuantity& first,
                                               const RDxQuantity& last) const {
  // The operands must be finite, but the result is passed on as computed: 1 / 0 gives infinity,
  // and a further operation on that yields nothing.
  if (!std::isfinite(first.value) || !std::isfinite(last.value)) {
    return std::nullopt;
  }
  const auto type = ResultType(rule, first.type, last);
  // A product can leave the range of exponents even when both operands lie within it.
  if (!type || !type->IsInRange()) {
    return std::nullopt;
  }
  return RDxQuantity{compute(first.value, last.value), *type};
}
