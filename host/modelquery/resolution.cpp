/*
 * Words the reason why a length cannot be measured, or gives an empty string when it can be.
 */
#include "modelquery/resolution.h"

#include "platform/number_text.h"

std::wstring MIxWhyLengthIsNotMeasurable(double length) {
  if (MIxIsMeasurableLength(length)) {
    return {};
  }
  return FormatNumber(length) + L" cm, is not 0 and not of a size that can be measured (" +
         FormatNumber(kMIxSmallestSize) + L" cm to " + FormatNumber(kMIxLargestSize) + L" cm)";
}
