/*
 * Names this folder's scenes in a static table, so the span it hands out outlives the call.
 */
#include "sweep/scenes.h"

#include "workfeatures/definition_scene.h"
#include "workfeatures/work_feature_scene.h"

std::span<const SceneRow> WorkFeatureScenes() {
  static constexpr SceneRow kScenes[] = {
      {"WorkFeatures", WorkFeatureScene},
      {"WorkDefinitions", WorkDefinitionScene},
      {"FreeWorkPlanes", FreeWorkPlaneScene},
  };
  return kScenes;
}
