#include "sweep/scenes.h"

#include "assembly/constraints_scene.h"
#include "assembly/features_scene.h"
#include "assembly/joints_scene.h"

std::span<const SceneRow> AssemblyScenes() {
  static constexpr SceneRow kScenes[] = {
      {"AssemblyConstraints", ConstraintsScene},
      {"AssemblyFeatures", AssemblyFeaturesScene},
      {"Joints", JointsScene},
  };
  return kScenes;
}
