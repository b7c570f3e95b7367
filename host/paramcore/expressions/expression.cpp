/*
 * Keeps a parsed expression as a list of postfix steps and walks that list to compute its value or
 * to write it back as text. Parse and ParseFunction get the steps from the parser, while a plain
 * number becomes a single step. Evaluate and Text share one scheme: a stack on which each step
 * replaces its operands with its own result, so that the last entry is the answer. The list must
 * therefore hold at least one step. Copies of an expression may share the list, since it is
 * constant once made.
 */
#include "paramcore/expressions/expression.h"

#include "paramcore/expressions/literal.h"
#include "paramcore/expressions/parser.h"
#include "paramcore/parameters/real.h"

namespace {

using enum RDxOperation::Notation;

std::wstring OperationText(const RDxOperation& operation, std::span<std::wstring> operands) {
  const std::wstring name(operation.name);
  switch (operation.notation) {
    case kInfix:
      return std::move(operands.front()) + L' ' + name + L' ' + operands.back();
    case kPrefix:
      return name + operands.front();
    case kCall:
      return name + L'(' + operands.front() +
             (operands.size() > 1 ? L", " + operands.back() : L"") + L')';
    case kConstant:
      break;
  }
  return name;
}

std::wstring StepText(const RDxExprStep& step, std::span<std::wstring> operands,
                      const RDxUnitDisplaySettings& settings, const std::wstring& argument) {
  std::wstring text = step.operation    ? OperationText(*step.operation, operands)
                      : step.variable   ? step.variable->GetName()
                      : step.isArgument ? argument
                                        : LiteralText(step, settings);
  if (!step.unit) {
    return text;
  }
  // Without parentheses the unit in "2 + 3 mm" would belong to the 3 alone. A call or a name needs
  // none.
  const bool needsParentheses =
      step.operation && (step.operation->notation == kInfix || step.operation->notation == kPrefix);
  return (needsParentheses ? L'(' + text + L')' : text) + L' ' + step.unit->Text();
}

RDxExprStep LiteralOf(const RDxExprNumeric& numeric) {
  // An architectural number counts inches whatever unit came with it, because its text is split
  // into feet and inches.
  const bool inInches = numeric.valueFormat == RDxEnglishLengthDisplay::kArchitectural;
  const RDxUnitComplex unit = inInches ? InchUnit() : numeric.unit;
  return {.number = unit.DisplayEvaluate(numeric.coreValue),
          .format = numeric.valueFormat,
          .unit = unit};
}

}  // namespace

std::optional<RDxExpression> RDxExpression::Parse(std::wstring_view text,
                                                  const RDxUnitContext& context,
                                                  const RDxFragment* fragment,
                                                  const RDxUnitComplex& unit) {
  auto steps =
      RDxUnitEquationParser(text, context.CurrentUnitSystem(), fragment, unit).ParseExpression();
  if (!steps) {
    return std::nullopt;
  }
  return RDxExpression(std::move(*steps));
}

std::optional<RDxExpression> RDxExpression::ParseFunction(
    std::wstring_view text, const RDxUnitContext& context, const RDxFragment* fragment,
    const RDxUnitComplex& unit, std::wstring_view argument, double probe) {
  RDxUnitEquationParser parser(text, context.CurrentUnitSystem(), fragment, unit);
  // The probe goes to the parser only. The expression keeps the argument's name for Text, and
  // Evaluate takes a value for it at each call.
  parser.SetArgument(argument, probe);
  auto steps = parser.ParseExpression();
  if (!steps) {
    return std::nullopt;
  }
  return RDxExpression(std::move(*steps), std::wstring(argument));
}

RDxExpression::RDxExpression(const RDxExprNumeric& numeric)
    : RDxExpression(std::vector{LiteralOf(numeric)}) {}

RDxExpression::RDxExpression(std::vector<RDxExprStep> steps, std::wstring argument)
    : steps_(std::make_shared<const std::vector<RDxExprStep>>(std::move(steps))),
      argument_(std::move(argument)) {}

std::optional<RDxQuantity> RDxExpression::Evaluate(std::optional<double> argument) const {
  std::vector<RDxQuantity> results;
  for (const RDxExprStep& step : *steps_) {
    // For 2 + 3 * 4 the steps are 2, 3, 4, *, +, and the stack goes from 2 3 4 to 2 12 to 14.
    const auto computed = step.Compute(std::span(results).last(step.Arity()), argument);
    const auto result = computed ? step.WithUnit(*computed) : std::nullopt;
    if (!result) {
      return std::nullopt;
    }
    // The operands are dropped only now, since the span given to Compute points into this vector.
    results.resize(results.size() - step.Arity());
    results.push_back(*result);
  }
  return results.back();
}

RDxExpression RDxExpression::AsDifference() const {
  // The steps are copied because other expressions may share the list and must keep their own
  // flags.
  std::vector<RDxExprStep> steps = *steps_;
  for (RDxExprStep& step : steps) {
    step.isDifference = true;
  }
  return RDxExpression(std::move(steps), argument_);
}

std::wstring RDxExpression::Text(const RDxUnitContext& context) const {
  std::vector<std::wstring> texts;
  for (const RDxExprStep& step : *steps_) {
    std::wstring text =
        StepText(step, std::span(texts).last(step.Arity()), context.DisplaySettings(), argument_);
    texts.resize(texts.size() - step.Arity());
    texts.push_back(std::move(text));
  }
  return texts.back();
}

std::vector<RDxReal*> RDxExpression::Variables() const {
  std::vector<RDxReal*> variables;
  for (const RDxExprStep& step : *steps_) {
    // A variable that is used twice is listed twice.
    if (step.variable) {
      variables.push_back(step.variable);
    }
  }
  return variables;
}

std::optional<RDxExprNumeric> RDxExpression::AsNumeric() const {
  // In postfix order a number in last place is the whole expression, while 2 + 3 ends in an
  // operation and yields nothing.
  const RDxExprStep& step = steps_->back();
  if (!step.IsNumber()) {
    return std::nullopt;
  }
  const RDxUnitComplex unit = step.unit.value_or(RDxUnitComplex());
  // Evaluate turns the number back into a core value, the reverse of what LiteralOf does.
  return RDxExprNumeric{unit.Evaluate(step.number), unit, step.format};
}
