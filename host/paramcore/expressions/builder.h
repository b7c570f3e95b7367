#pragma once

#include <vector>

#include "paramcore/expressions/step.h"

// Collects the steps of an expression. It computes each as it arrives, since only that tells which
// unit a bare number must take: the 5 of "Width + 5" is a length, that of "Width * 5" is not.
class RDxExprBuilder {
 public:
  RDxExprBuilder(const RDxUnitSystem& system, const RDxUnitComplex& requested)
      : system_(system), requested_(requested) {}

  // False when the step has no value.
  bool Add(const RDxExprStep& step);
  bool Negate();
  // Gives the result of the last step a unit.
  void SetUnit(const RDxUnitComplex& unit);
  std::optional<std::vector<RDxExprStep>> Finish();

 private:
  // A result that no operation has used yet. It is bare when it is made of numbers alone.
  struct Operand {
    RDxQuantity result;
    std::size_t step;
    bool isBare;
  };

  std::optional<RDxQuantity> ValueOf(const Operand& operand) const;
  void SettleUnits(const RDxOperation& operation, Operand& first, Operand& last);
  void Adopt(Operand& operand, const RDxBaseType& type);

  const RDxUnitSystem& system_;
  const RDxUnitComplex& requested_;
  std::vector<RDxExprStep> steps_;
  std::vector<Operand> operands_;
};
