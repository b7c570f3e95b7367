/*
 * Holds the mass scenes in a static table, so the span returned stays valid after the call.
 */
#include "sweep/scenes.h"

#include "mass/mass_scene.h"

std::span<const SceneRow> MassScenes() {
  static constexpr SceneRow kScenes[] = {
      {"Mass", MassScene},
      {"DistantMass", DistantMassScene},
  };
  return kScenes;
}
