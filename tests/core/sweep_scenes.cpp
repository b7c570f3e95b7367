/*
 * Lists the core scenes in a static table, since the returned span only points to it.
 */
#include "sweep/scenes.h"

#include "core/generic_objects_scene.h"

std::span<const SceneRow> CoreScenes() {
  static constexpr SceneRow kScenes[] = {
      {"GenericObjects", GenericObjectsScene},
  };
  return kScenes;
}
