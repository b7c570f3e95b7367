#include "sweep/scenes.h"

#include "relations/blocks_scene.h"
#include "relations/constraints_scene.h"
#include "relations/curves_scene.h"
#include "relations/patterns_scene.h"
#include "relations/text_scene.h"

std::span<const SceneRow> RelationScenes() {
  static constexpr SceneRow kScenes[] = {
      {"SketchConstraints", SketchConstraintsScene},
      {"SketchBlocks", SketchBlocksScene},
      {"SketchText", SketchTextScene},
      {"SketchPatterns", SketchPatternsScene},
      {"ControlPointAndEquationCurves", ControlPointAndEquationCurvesScene},
  };
  return kScenes;
}
