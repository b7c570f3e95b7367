/*
 * Checks and computes an expression as its steps arrive in postfix order, operands before their
 * operation. operands_ works as a stack of results, each pointing at the step in steps_ that made
 * it, so a unit settled late can still be written into that earlier step. Finish settles the last
 * result and moves the steps out, which leaves the builder spent.
 */
#include "paramcore/expressions/builder.h"

bool RDxExprBuilder::Add(const RDxExprStep& step) {
  const std::span<Operand> operands = std::span(operands_).last(step.Arity());
  bool isBare = !step.variable && !step.unit && std::ranges::all_of(operands, &Operand::isBare);
  if (!operands.empty()) {
    // Units are settled first, because ValueOf below reads them from the operands' steps.
    SettleUnits(*step.operation, operands.front(), operands.back());
  }

  std::vector<RDxQuantity> values;
  for (const Operand& operand : operands) {
    const auto value = ValueOf(operand);
    if (!value) {
      return false;
    }
    values.push_back(*value);
  }
  const auto result = step.Compute(values);
  if (!result) {
    return false;
  }

  isBare = isBare && result->type.IsUnitless();
  operands_.resize(operands_.size() - operands.size());
  operands_.push_back({*result, steps_.size(), isBare});
  steps_.push_back(step);
  return true;
}

bool RDxExprBuilder::Negate() {
  // The sign belongs to the number, for -5 C is not the negative of 5 C.
  if (RDxExprStep& last = steps_.back(); last.IsNumber()) {
    // The step and its result hold the same number and must change together.
    last.number = -last.number;
    operands_.back().result.value = last.number;
    return true;
  }
  return Add({.operation = &RDxOperation::Negation()});
}

void RDxExprBuilder::SetUnit(const RDxUnitComplex& unit) {
  steps_.back().unit = unit;
  operands_.back().isBare = false;
}

std::optional<std::vector<RDxExprStep>> RDxExprBuilder::Finish() {
  // A lone 5 with millimetres requested becomes 5 mm here.
  Adopt(operands_.back(), requested_.BaseType());
  if (!ValueOf(operands_.back())) {
    return std::nullopt;
  }
  return std::move(steps_);
}

std::optional<RDxQuantity> RDxExprBuilder::ValueOf(const Operand& operand) const {
  return steps_[operand.step].WithUnit(operand.result);
}

void RDxExprBuilder::SettleUnits(const RDxOperation& operation, Operand& first, Operand& last) {
  if (operation.rule == RDxOperation::Rule::kAngleToNumber) {
    Adopt(first, RDxBaseType::Of(RDxBaseQuantity::kAngle));
  }
  // In 2 + 3 + Width the bare 2 + 3 takes a length unit as a whole, on the step of its sum. Two
  // bare operands stay bare.
  if (operation.NeedsAlikeOperands() && first.isBare != last.isBare) {
    if (const auto measured = ValueOf(first.isBare ? last : first)) {
      Adopt(first.isBare ? first : last, measured->type);
    }
  }
  // This must be set before Add reads the operand's value.
  steps_[last.step].isDifference = operation.rule == RDxOperation::Rule::kSum;
}

void RDxExprBuilder::Adopt(Operand& operand, const RDxBaseType& type) {
  if (operand.isBare && !type.IsUnitless()) {
    steps_[operand.step].unit = type == requested_.BaseType() ? requested_ : system_.Instance(type);
    operand.isBare = false;
  }
}
