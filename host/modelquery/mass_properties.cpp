/*
 * Maps accuracy levels to tolerances, and turns a shape's stored moments and a density into mass
 * properties, leaving values empty when unknown.
 */
#include "modelquery/mass_properties.h"

#include <limits>

#include "modelquery/shape.h"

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

namespace {

MIxMeasure Measured(std::optional<double> value) {
  // An unknown reads as 0 in byQuantity, so only value tells it from a measured 0.
  return {.value = value, .byQuantity = value.value_or(0)};
}

}  // namespace

MIxMassPropState MIxStateOfShape(const MIxShape* shape, double density) {
  if (!shape || !shape->VolumeMoments()) {
    const MIxMeasure unknown = Measured(std::nullopt);
    return {.volume = unknown, .area = unknown, .mass = unknown, .distribution = std::nullopt};
  }
  const MIxMoments& volume = *shape->VolumeMoments();
  // Scaling the distribution by density makes its total equal the mass: volume 2 at density 3
  // gives 6 in both.
  return {.volume = Measured(volume.total),
          .area = Measured(shape->Area()),
          .mass = Measured(volume.total * density),
          .distribution = volume.Scaled(density),
          .volumePrecision = shape->Precision(),
          .areaPrecision = shape->Precision()};
}
