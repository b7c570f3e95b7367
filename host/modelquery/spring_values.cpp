#include "modelquery/spring_values.h"

#include <cmath>

namespace {

constexpr double kTolerance = 1e-12;

}  // namespace

bool mix::get_variable_spring_values(int kind, double previousPitch, double previousRevolutions,
                                     double previousHeight, double& pitch, double& revolutions,
                                     double& height) {
  switch (kind) {
    case 0:
      height = previousHeight + (revolutions - previousRevolutions) * (previousPitch + pitch) / 2;
      return true;
    case 1: {
      const double step = revolutions - previousRevolutions;
      if (std::abs(step) < kTolerance) {
        return false;
      }
      pitch = 2 * (height - previousHeight) / step - previousPitch;
      return true;
    }
    case 2: {
      const double sum = previousPitch + pitch;
      if (std::abs(sum) < kTolerance) {
        return false;
      }
      revolutions = previousRevolutions + 2 * (height - previousHeight) / sum;
      return true;
    }
    default:
      return false;
  }
}
