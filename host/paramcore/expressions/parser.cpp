/*
 * Turns the text of an expression into postfix steps by recursive descent. ParseExpression starts
 * at ParseSum, and each level calls the next tighter one: sums, products, signs, powers, then
 * primaries, which come back to ParseSum for what stands in parentheses. Operands reach the
 * builder before their operator, so 1 + 2 * 3 is handed over as 1, 2, 3, *, +. The levels share
 * the scanner, the builder and the depth count. False from a level ends the parse, except from
 * ParseLoneUnit, after which ParseSigned is tried.
 */
#include "paramcore/expressions/parser.h"

#include <string>
#include <string_view>

#include "apikit/argument_refusal.h"
#include "paramcore/expressions/literal.h"
#include "paramcore/parameters/param_util.h"
#include "paramcore/parameters/real.h"

namespace {

// How deep parentheses and signs may nest, as a number and as the text that a refusal says.
constexpr int kDeepestNesting = 128;
// Must change together with the number above, as nothing ties the two.
constexpr std::wstring_view kDeepestNestingText = L"128";

}  // namespace

std::optional<std::vector<RDxExprStep>> RDxUnitEquationParser::ParseExpression() {
  KxForgetExpressionFault();
  if (!ParseSum() || !scanner_.AtEnd()) {
    return std::nullopt;
  }
  return builder_.Finish();
}

const RDxOperation* RDxUnitEquationParser::TakeOperator(std::wstring_view symbols) {
  for (const wchar_t symbol : symbols) {
    if (scanner_.Take(symbol)) {
      return &RDxOperation::Infix(symbol);
    }
  }
  return nullptr;
}

bool RDxUnitEquationParser::ParseSum() {
  if (!ParseProduct()) {
    return false;
  }
  // Each operator is added as soon as its right operand is read, which groups to the left: 10 - 4
  // - 3 is (10 - 4) - 3 = 3.
  while (const RDxOperation* operation = TakeOperator(L"+-")) {
    if (!ParseProduct() || !builder_.Add({.operation = operation})) {
      return false;
    }
  }
  return true;
}

bool RDxUnitEquationParser::ParseProduct() {
  if (!ParseSigned()) {
    return false;
  }
  while (const RDxOperation* operation = TakeOperator(L"*/%")) {
    if (!(ParseLoneUnit() || ParseSigned()) || !builder_.Add({.operation = operation})) {
      return false;
    }
  }
  return true;
}

// The "s" of "10 mm / s" is one second, unless a parameter has that name.
bool RDxUnitEquationParser::ParseLoneUnit() {
  // Read from a copy, since the name must stay for ParseSigned if it is no lone unit.
  const std::wstring_view name = RDxScanner(scanner_).TakeName();
  if (IsArgument(name) || FindVariable(name)) {
    return false;
  }
  RDxScanner ahead = scanner_;
  const auto unit = ahead.TakeUnit(RDxScanner::Spacing::kTight);
  // Leaves out units with a shifted zero, such as degrees Celsius, of which one is no plain
  // factor.
  const bool startsAtZero = unit && unit->Evaluate(0) == 0;
  if (!startsAtZero) {
    return false;
  }
  scanner_ = ahead;
  return builder_.Add({.number = 1, .unit = unit});
}

// Every recursion of the grammar passes through here.
bool RDxUnitEquationParser::ParseSigned() {
  // The innermost of n nested parentheses is read at depth n + 1, so 127 pass and 128 are refused.
  if (depth_ == kDeepestNesting) {
    KxNoteExpressionFault({L"it nests deeper than ", kDeepestNestingText, L" levels"});
    return false;
  }
  ++depth_;
  // A sign binds looser than a power, so -2^2 is -(2^2) = -4.
  const bool parsed = scanner_.Take(L'-')   ? ParseSigned() && builder_.Negate()
                      : scanner_.Take(L'+') ? ParseSigned()
                                            : ParsePower();
  --depth_;
  return parsed;
}

bool RDxUnitEquationParser::ParsePower() {
  if (!ParsePrimary()) {
    return false;
  }
  const RDxOperation* power = TakeOperator(L"^");
  // Reading the exponent with ParseSigned admits 2^-1 and groups to the right: 2^3^2 is 2^(3^2) =
  // 512.
  return !power || (ParseSigned() && builder_.Add({.operation = power}));
}

bool RDxUnitEquationParser::ParsePrimary() {
  if (const auto literal = TakeLiteral(scanner_)) {
    return builder_.Add(*literal);
  }
  const std::wstring_view name = scanner_.TakeName();
  // A function or constant wins over an argument or a parameter of the same name. Where no name
  // follows, only a parenthesis can.
  const RDxOperation* operation =
      name.empty() ? &RDxOperation::Parentheses() : RDxOperation::Named(name);
  if (!operation && IsArgument(name)) {
    return builder_.Add({.number = probe_, .isArgument = true});
  }
  if (!operation) {
    RDxReal* variable = FindVariable(name);
    if (!variable) {
      KxNoteExpressionFault({L"no parameter is named ", name});
      return false;
    }
    return builder_.Add({.variable = variable});
  }
  if (!ParseOperands(*operation) || !builder_.Add({.operation = operation})) {
    return false;
  }
  if (const auto unit = scanner_.TakeUnit(RDxScanner::Spacing::kTight)) {
    builder_.SetUnit(*unit);
  }
  return true;
}

bool RDxUnitEquationParser::ParseOperands(const RDxOperation& operation) {
  for (std::size_t index = 0; index < operation.arity; ++index) {
    if (!scanner_.Take(index == 0 ? L'(' : L',') || !ParseSum()) {
      return false;
    }
  }
  // An operation of arity 0 is written without parentheses. One operand too many fails here, at
  // the comma.
  return operation.arity == 0 || scanner_.Take(L')');
}

RDxReal* RDxUnitEquationParser::FindVariable(std::wstring_view name) const {
  return fragment_ ? KxMetaCast<RDxReal>(RDxParamUtil::FindParameter(*fragment_, name)) : nullptr;
}
