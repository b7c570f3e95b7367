#include "sweep/scenes.h"

#include "components/reference_components_scene.h"

std::span<const SceneRow> ComponentScenes() {
  static constexpr SceneRow kScenes[] = {
      {"ReferenceComponents", ReferenceComponentsScene},
  };
  return kScenes;
}
