/*
 * Turns a dimension into the text that it shows. DUxPrintDimension takes the overridden or the
 * measured value in database units, scales it to the shown units, formats it with its tolerance
 * and puts it in place of the value tags in the dimension's own text. The scale is passed on to
 * the formatter as well, because the tolerances are still in database units there. A value or a
 * unit that is needed but cannot be found leads to no text at all, not to a partial one.
 */
#include "annomodel/dimension_print.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <numbers>

#include "annomodel/dimension_measure.h"
#include "paramcore/units/unit_manager.h"
#include "paramcore/units/unit_simple.h"
#include "paramcore/units/unit_system.h"

namespace dimension_print {

// Fixed places with a full stop, whatever the process's locale: "%.*f" may write a comma.
std::wstring Fixed(double value, int places, bool sign = false) {
  // The limit on the places also bounds the digit buffer below.
  places = std::clamp(places, 0, kDUxMostDimensionPlaces);
  const double scale = std::pow(10.0, places);
  double rounded = std::round(std::abs(value) * scale);
  // The sign is settled after rounding, so -0.004 at two places prints as 0.00 without a minus.
  const bool negative = value < 0 && rounded != 0;
  std::wstring text;
  // Past what a double counts exactly in steps of the last place, no integer holds the digits.
  if (!(rounded < 0x1p53)) {
    // The integer digits of the largest double, the full stop and the places.
    char digits[std::numeric_limits<double>::max_exponent10 + 2 + kDUxMostDimensionPlaces];
    const std::to_chars_result written = std::to_chars(
        std::begin(digits), std::end(digits), std::abs(value), std::chars_format::fixed, places);
    text.assign(digits, written.ptr);
  } else {
    const auto whole = static_cast<long long>(std::floor(rounded / scale));
    const auto fraction = static_cast<long long>(rounded - static_cast<double>(whole) * scale);
    text = std::to_wstring(whole);
    if (places > 0) {
      std::wstring digits = std::to_wstring(fraction);
      // The fraction loses its leading zeros as an integer and gets them back here: 3.07 at two
      // places is 307 steps, whole 3 and fraction 7, padded to 07.
      text += L'.' + std::wstring(places - digits.size(), L'0') + digits;
    }
  }
  if (negative) {
    return L'-' + text;
  }
  // With the sign asked for, zero gets a plus too.
  return sign ? L'+' + text : text;
}

std::wstring Fits(const DUxDimTolerance& tolerance) {
  // With one fit missing the other stands alone, without the slash; H7 and g6 together give H7/g6.
  if (tolerance.holeFit.empty() || tolerance.shaftFit.empty()) {
    return tolerance.holeFit + tolerance.shaftFit;
  }
  return tolerance.holeFit + L'/' + tolerance.shaftFit;
}

}  // namespace dimension_print

std::optional<double> DUxUnitsPerCentimetre(const DUxDimensionStyle* style,
                                            const RDxUnitManager& units) {
  std::optional<RDxUnitSimple> unit;
  if (style && !style->GetLengthUnit().empty()) {
    // A unit named by the style is binding: if it is not found there is no result, and the
    // document's unit does not step in.
    unit = RDxUnitSimple::Find(style->GetLengthUnit());
  } else {
    unit = units.CurrentUnitSystem().Unit(RDxBaseQuantity::kLength);
  }
  if (!unit || !(unit->BaseType() == RDxBaseType::Of(RDxBaseQuantity::kLength))) {
    return std::nullopt;
  }
  const RDxUnitScale scale = unit->Scale();
  // The scale is inverted, from the size of a unit to the number of units: a scale of 1 over 10
  // gives 10.
  return scale.denominator / scale.numerator;
}

std::wstring DUxFormatDimensionValue(double value, int precision, const DUxDimTolerance& tolerance,
                                     int tolerancePrecision, double factor) {
  // The value comes in already scaled, the tolerances do not, so the factor applies to these
  // alone.
  const double upper = tolerance.upper * factor;
  const double lower = tolerance.lower * factor;
  const std::wstring shown = dimension_print::Fixed(value, precision);
  switch (tolerance.method) {
    case DUxDimTolerance::kBasic:
      return L'[' + shown + L']';
    case DUxDimTolerance::kSymmetric:
      return shown + L" \u00B1" + dimension_print::Fixed(upper, tolerancePrecision);
    case DUxDimTolerance::kDeviation:
      return shown + L' ' + dimension_print::Fixed(upper, tolerancePrecision, true) + L' ' +
             dimension_print::Fixed(lower, tolerancePrecision, true);
    case DUxDimTolerance::kLimitsStacked:
    case DUxDimTolerance::kLimitsLinear:
      // Limits replace the value by its two bounds, the upper first, at the tolerance's precision:
      // 10 with 0.2 and -0.1 at one place gives 10.2/9.9.
      return dimension_print::Fixed(value + upper, tolerancePrecision) + L'/' +
             dimension_print::Fixed(value + lower, tolerancePrecision);
    case DUxDimTolerance::kMaximum:
      return shown + L" MAX";
    case DUxDimTolerance::kMinimum:
      return shown + L" MIN";
    default:
      // The fit methods are tested as a range, so they must stay consecutive between the first and
      // the last.
      if (tolerance.method >= DUxDimTolerance::kFirstFit &&
          tolerance.method <= DUxDimTolerance::kLastFit) {
        return shown + L' ' + dimension_print::Fits(tolerance);
      }
      return shown;
  }
}

bool DUxMeasuresAngle(const DUx3DDimension& dimension) {
  return KxIsA<DUx3daAngDim>(&dimension) &&
         dimension.GetState().valueType == DUxDimState::ValueType::kAngle;
}

std::optional<double> DUxShownUnitsPerDatabaseUnit(const DUx3DDimension& dimension,
                                                   const RDxUnitManager& units) {
  if (DUxMeasuresAngle(dimension)) {
    // Measured angles are in radians and shown in degrees.
    return 180 / std::numbers::pi;
  }
  return DUxUnitsPerCentimetre(dimension.GetStyle(), units);
}

std::optional<double> DUxShownDimensionValue(const DUx3DDimension& dimension) {
  const DUxDimBoxState& box = dimension.GetBoxState();
  // An overridden value skips the measurement, so it shows even when the anchors cannot be
  // measured. It is in database units, as it is scaled like a measured one.
  if (box.changeFlags & DUxDimBoxState::kValueOverridden) {
    return box.overriddenValue;
  }
  return DUxMeasureDimension(dimension);
}

std::optional<std::wstring> DUxPrintDimension(const DUx3DDimension& dimension,
                                              const RDxUnitManager& units) {
  const std::optional<double> value = DUxShownDimensionValue(dimension);
  if (!value) {
    return std::nullopt;
  }
  const DUxDimBoxState& box = dimension.GetBoxState();
  std::wstring shown;
  // With this flag the value stays empty, so the tags vanish from the text and no unit is needed.
  // There must still be a value, as checked above.
  if (!(box.changeFlags & DUxDimBoxState::kSecondText)) {
    const std::optional<double> factor = DUxShownUnitsPerDatabaseUnit(dimension, units);
    if (!factor) {
      return std::nullopt;
    }
    shown = DUxFormatDimensionValue(*value * *factor, box.precision, box.tolerance,
                                    box.tolerancePrecision, *factor);
  }
  std::wstring text = dimension.GetString().formattedText;
  if (text.empty()) {
    return shown;
  }
  const std::wstring_view tag = kDimensionValueTag;
  // The search goes on behind the inserted value, so an inserted value is not searched again and
  // the loop ends. A tag between "2x " and " deep" with the value 5.00 gives "2x 5.00 deep".
  for (size_t at = text.find(tag); at != std::wstring::npos;
       at = text.find(tag, at + shown.size())) {
    text.replace(at, tag.size(), shown);
  }
  return text;
}
