/*
 * Hands out a table of named underlay scenes; it is static, so the span outlives the call.
 */
#include "sweep/scenes.h"

#include "underlays/dwg_scene.h"
#include "underlays/meshes_scene.h"
#include "underlays/pointcloud_scene.h"

std::span<const SceneRow> UnderlayScenes() {
  static constexpr SceneRow kScenes[] = {
      {"Meshes", MeshesScene},

      {"DwgUnderlays", DwgUnderlaysScene},
      {"PointClouds", PointCloudScene},
  };
  return kScenes;
}
