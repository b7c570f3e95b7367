#pragma once

#include "paramcore/expressions/builder.h"
#include "paramcore/expressions/scanner.h"

// Reads the text of an expression into steps, by recursive descent of bounded depth.
class RDxUnitEquationParser {
 public:
  RDxUnitEquationParser(std::wstring_view text, const RDxUnitSystem& system,
                        const RDxFragment* fragment, const RDxUnitComplex& unit)
      : scanner_(text), builder_(system, unit), fragment_(fragment) {}

  // Reads `name` as the argument of a function, which has the value `probe` while it is parsed.
  void SetArgument(std::wstring_view name, double probe) {
    argument_ = name;
    probe_ = probe;
  }

  std::optional<std::vector<RDxExprStep>> ParseExpression();

 private:
  const RDxOperation* TakeOperator(std::wstring_view symbols);
  bool ParseSum();
  bool ParseProduct();
  bool ParseLoneUnit();
  bool ParseSigned();
  bool ParsePower();
  bool ParsePrimary();
  bool ParseOperands(const RDxOperation& operation);
  RDxReal* FindVariable(std::wstring_view name) const;

  RDxScanner scanner_;
  RDxExprBuilder builder_;
  bool IsArgument(std::wstring_view name) const { return !argument_.empty() && name == argument_; }

  const RDxFragment* fragment_;
  std::wstring_view argument_;
  double probe_ = 0;
  int depth_ = 0;
};
