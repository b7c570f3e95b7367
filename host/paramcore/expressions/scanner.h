#pragma once

#include <optional>
#include <string_view>

#include "paramcore/units/unit_complex.h"

// Takes the words of an expression off the front of a text. A reader that fails takes nothing;
// to look ahead, read from a copy.
class RDxScanner {
 public:
  // In an expression a unit is written without blanks, which tells "2 mm/s" from "2 mm / s".
  enum class Spacing { kTight, kLoose };

  explicit RDxScanner(std::wstring_view text) : rest_(text) {}

  bool AtEnd();
  bool Take(wchar_t symbol, Spacing spacing = Spacing::kLoose);
  // Empty when no name follows.
  std::wstring_view TakeName(Spacing spacing = Spacing::kLoose);
  std::optional<double> TakeNumber();
  // "1/2" or "3 1/2".
  std::optional<double> TakeFraction();
  std::optional<RDxUnitComplex> TakeUnit(Spacing spacing);

 private:
  void SkipBlanks(Spacing spacing = Spacing::kLoose);
  std::optional<double> TakeWholeNumber(Spacing spacing);
  int TakeExponent(Spacing spacing);
  bool TakeFactor(Spacing spacing, int sign, RDxUnitComplex& unit);

  std::wstring_view rest_;
};
