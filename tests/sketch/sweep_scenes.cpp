/*
 * Lists the sketch scenes by name, each with the function that runs it.
 */
#include "sweep/scenes.h"

#include "sketch/curves3d_scene.h"
#include "sketch/curves_scene.h"
#include "sketch/entities_scene.h"
#include "sketch/helical_curves3d_scene.h"
#include "sketch/profiles_scene.h"
#include "sketch/sketches3d_scene.h"
#include "sketch/sketches_scene.h"

// The table is static, so the returned span stays valid after the call; a plain local array would
// leave it dangling.
std::span<const SceneRow> SketchScenes() {
  static constexpr SceneRow kScenes[] = {
      {"SketchEntities", SketchEntitiesScene},
      {"SketchCurves", SketchCurvesScene},
      {"Profiles", ProfilesScene},
      {"PlacedSketches", PlacedSketchesScene},
      {"DrawingSketches", DrawingSketchesScene},
      {"Sketches3D", Sketches3DScene},
      {"Curves3D", Curves3DScene},
      {"HelicalCurves3D", HelicalCurves3DScene},
  };
  return kScenes;
}
