/*
 * Returns a view of a static table, which outlives the call.
 */
#include "sweep/scenes.h"

#include "geometry/transient_scene.h"

std::span<const SceneRow> GeometryScenes() {
  static constexpr SceneRow kScenes[] = {
      {"Transients", TransientScene},
  };
  return kScenes;
}
