#include "modelquery/mass_properties.h"

#include <limits>

double MIxMassPropRequestor::GetReqAccuracy(MIxAccuracy level) {
  switch (level) {
    case MIxAccuracy::kMedium:
      return 1e-3;
    case MIxAccuracy::kHigh:
      return 1e-4;
    case MIxAccuracy::kVeryHigh:
      return 1e-5;
    case MIxAccuracy::kLow:
      break;
  }
  return 1e-2;
}

MIxMassPropRequestor MIxMassPropRequestor::Presence() {
  constexpr double kAny = std::numeric_limits<double>::infinity();
  return {kAny, kAny};
}
