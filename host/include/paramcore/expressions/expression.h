#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paramcore/units/unit_context.h"

class RDxFragment;
class RDxReal;
struct RDxExprStep;

// The ways to write an imperial length: "14.5 in", "14 1/2 in" and "1 ft 2 1/2 in".
enum class RDxEnglishLengthDisplay { kDecimal, kFractional, kArchitectural };

// An expression that is one number with its unit.
struct RDxExprNumeric {
  double coreValue = 0;  // in database units
  RDxUnitComplex unit;
  RDxEnglishLengthDisplay valueFormat = RDxEnglishLengthDisplay::kDecimal;
};

// A parsed formula over numbers, units and parameters. It is immutable and cheap to copy. It
// refers to the parameters themselves, so it follows their renaming, and every bare number has been
// given its unit, so it keeps its meaning when the document's units change.
//
//   operators   + - * / % ^ and parentheses
//   numbers     2.5   1e-3 m   9.81 m/s^2   1 1/2 in   5 ft 3 in   (2 + 3) mm
//   functions   abs min max sign sqrt pow exp ln log floor ceil round
//               sin cos tan asin acos atan atan2 sinh cosh tanh, and the constant PI
class KX_HOST_API RDxExpression {
 public:
  // Fails for a text that is malformed or has no value. Names are those of the parameters of
  // `fragment`, which may be null; a bare number takes `unit`.
  static std::optional<RDxExpression> Parse(std::wstring_view text, const RDxUnitContext& context,
                                            const RDxFragment* fragment,
                                            const RDxUnitComplex& unit);
  // A function of the plain number `argument`, which reads as a bare number would: in "2 * cos(t)"
  // with millimetres and degrees, t is in degrees and the result in millimetres. The function must
  // have a value at `probe`.
  static std::optional<RDxExpression> ParseFunction(std::wstring_view text,
                                                    const RDxUnitContext& context,
                                                    const RDxFragment* fragment,
                                                    const RDxUnitComplex& unit,
                                                    std::wstring_view argument, double probe);
  explicit RDxExpression(const RDxExprNumeric& numeric = {});

  // Fails for units that do not agree and for a result that is not finite. A function is
  // evaluated at its probe, or at `argument` when that is given.
  std::optional<RDxQuantity> Evaluate(std::optional<double> argument = std::nullopt) const;
  // The same formula with every number read as a difference, in which 2 C is 2 K.
  RDxExpression AsDifference() const;
  std::wstring Text(const RDxUnitContext& context) const;
  // One entry for each use.
  std::vector<RDxReal*> Variables() const;
  std::optional<RDxExprNumeric> AsNumeric() const;

  bool operator==(const RDxExpression&) const = default;

 private:
  explicit RDxExpression(std::vector<RDxExprStep> steps, std::wstring argument = {});

  std::shared_ptr<const std::vector<RDxExprStep>> steps_;
  std::wstring argument_;
};
