/*
 * Hands the sweep a one-row table that names the parameter scene.
 */
#include "sweep/scenes.h"

#include "parameters/parameter_scene.h"

std::span<const SceneRow> ParameterScenes() {
  // Static, since the returned span only points at the rows.
  static constexpr SceneRow kScenes[] = {
      {"Parameters", ParameterScene},
  };
  return kScenes;
}
