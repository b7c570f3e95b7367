#include "sweep/scenes.h"

#include "assembly/joints_scene.h"

std::span<const SceneRow> AssemblyScenes() {
  static constexpr SceneRow kScenes[] = {
      {"Joints", JointsScene},
  };
  return kScenes;
}
