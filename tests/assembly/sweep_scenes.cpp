#include "sweep/scenes.h"

#include "assembly/constraints_scene.h"
#include "assembly/joints_scene.h"
#include "assembly/patterns_scene.h"

std::span<const SceneRow> AssemblyScenes() {
  static constexpr SceneRow kScenes[] = {
      {"AssemblyConstraints", ConstraintsScene},
      {"Joints", JointsScene},
      {"OccurrencePatterns", PatternsScene},
      {"FeatureBasedOccurrencePatterns", FeatureBasedPatternsScene},
      {"MirrorPatterns", MirrorPatternsScene},
  };
  return kScenes;
}
