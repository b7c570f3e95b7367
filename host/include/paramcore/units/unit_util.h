#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "paramcore/units/unit_context.h"

class RDxFragment;
class RDxReal;

// The value of an expression in database units, and a unit of the kind that it measures.
struct RDxEquationValue {
  double value = 0;
  RDxUnitComplex unit;
};

// Reads and writes texts with units. Names are those of the parameters of `fragment`, which may be
// null; a bare number takes `unit`.
namespace RDxUnitUtil {

inline constexpr int kContextPrecision = -1;

KX_HOST_API std::optional<RDxUnitComplex> ParseUnit(std::wstring_view text);

// What a measure is, in words: "a length", "an area", "an angle", or the quantities that make it
// ("length times angle").
KX_HOST_API std::wstring MeasureWords(const RDxBaseType& type);

// The result's unit is `unit` when the expression is of that kind; it need not be.
KX_HOST_API bool IsValidEqn(std::wstring_view text, const RDxUnitContext& context,
                            const RDxFragment* fragment, const RDxUnitComplex& unit,
                            RDxEquationValue& result);

// Whether a quantity of the type `given` measures what one of `due` does. When it does not, a
// refusal of its text as no expression of its measure says what it measures instead ("offset is
// an angle where a length is due").
KX_HOST_API bool IsOfMeasure(const RDxBaseType& given, const RDxBaseType& due);

// The value in database units of an expression that must be of the kind of `unit`.
KX_HOST_API std::optional<double> Evaluate(std::wstring_view text, const RDxUnitContext& context,
                                           const RDxFragment* fragment, const RDxUnitComplex& unit);

// "25.000 mm" for 2.5. `precision` counts decimals. A value that is not finite has no text.
KX_HOST_API std::optional<std::wstring> ConvertAndDisplayDouble(const RDxUnitContext& context,
                                                                const RDxUnitComplex& unit,
                                                                double value,
                                                                int precision = kContextPrecision);

// A literal in `unit` that reads back as `value` exactly where one does, else the nearest: "1 deg"
// for the radians of a degree. A value that is not finite has no text.
KX_HOST_API std::optional<std::wstring> DisplayExactDouble(const RDxUnitContext& context,
                                                           const RDxUnitComplex& unit,
                                                           double value);
// The same as a bare number, which an expression of `unit` reads in that unit; or, where none
// reads back exactly, a literal in the database unit ("1e-09 cm").
KX_HOST_API std::optional<std::wstring> DisplayExactNumber(const RDxUnitContext& context,
                                                           const RDxUnitComplex& unit,
                                                           double value);

// The expression as a parameter would show it: "Width + 5 mm" for "Width+5".
KX_HOST_API std::optional<std::wstring> ConvertAndDisplayString(const RDxUnitContext& context,
                                                                const RDxFragment* fragment,
                                                                const RDxUnitComplex& unit,
                                                                std::wstring_view text);

// The parameters that an expression names, each once, in the order of first use; none when the
// expression has no value. Internal scalars have no names, so they are never among them.
KX_HOST_API std::vector<RDxReal*> GetDrivingParameters(std::wstring_view text,
                                                       const RDxUnitContext& context,
                                                       const RDxFragment* fragment);

// "True" or "False", in any case.
KX_HOST_API std::optional<bool> ParseBooleanExpression(std::wstring_view text);
// All that stands between the first and the last character, which are double quotes.
KX_HOST_API std::optional<std::wstring> ParseStringExpression(std::wstring_view text);

}  // namespace RDxUnitUtil
