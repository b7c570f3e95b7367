#pragma once

#include <string>

#include "geomlib/tolerance.h"
#include "platform/export.h"

// The modeler does not tell apart points that are closer than this.
inline constexpr ZmGeTol kModelerResolution{1e-6};

// The sizes, in cm, that a measure holds: a length that is not 0 lies within them, so that the
// solids made of it and their moments stay apart from the modeler's own tolerances and finite.
inline constexpr double kMIxSmallestSize = kModelerResolution.equalPoint();
inline constexpr double kMIxLargestSize = 1e30;

// Whether a length is 0 or of a size that a measure holds.
inline bool MIxIsMeasurableLength(double length) {
  const double size = length < 0 ? -length : length;
  return length == 0 || (size >= kMIxSmallestSize && size <= kMIxLargestSize);
}

// Why a length is not 0 and not of a size that a measure holds, in words that follow what names
// it ("1e+308 cm, is not 0 and not ..."); empty for a length that is 0 or of such a size.
KX_HOST_API std::wstring MIxWhyLengthIsNotMeasurable(double length);
