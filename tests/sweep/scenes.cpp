#include "sweep/scenes.h"

#include "core/generic_objects_scene.h"
#include "features/extents_scene.h"
#include "features/part_features_scene.h"
#include "features/sketched/emboss_scene.h"
#include "features/sketched/extrude_scene.h"
#include "features/surfaces/surfaces_scene.h"
#include "geometry/transient_scene.h"
#include "mass/mass_scene.h"
#include "parameters/parameter_scene.h"
#include "relations/blocks_scene.h"
#include "relations/constraints_scene.h"
#include "relations/curves_scene.h"
#include "relations/patterns_scene.h"
#include "relations/text_scene.h"
#include "sketch/curves_scene.h"
#include "sketch/entities_scene.h"
#include "sketch/profiles_scene.h"
#include "sketch/sketches_scene.h"
#include "workfeatures/definition_scene.h"
#include "workfeatures/work_feature_scene.h"

namespace {

Scene EmptyDocuments() {
  return {{NewPart(), NewAssembly(), NewDrawing()}};
}

}  // namespace

std::vector<SceneRow> AllScenes() {
  return {
      {"EmptyDocuments", EmptyDocuments},
      {"GenericObjects", GenericObjectsScene},
      {"Transients", TransientScene},
      {"WorkFeatures", WorkFeatureScene},
      {"Extents", ExtentsScene},
      {"WorkDefinitions", WorkDefinitionScene},
      {"Parameters", ParameterScene},
      {"Mass", MassScene},
      {"Extrusions", ExtrudeScene},
      {"SurfaceFeatures", SurfacesScene},
      {"SketchEntities", SketchEntitiesScene},
      {"SketchCurves", SketchCurvesScene},
      {"Profiles", ProfilesScene},
      {"SketchConstraints", SketchConstraintsScene},
      {"SketchBlocks", SketchBlocksScene},
      {"PartFeatures", PartFeaturesScene},
      {"SketchText", SketchTextScene},
      {"SketchPatterns", SketchPatternsScene},
      {"ControlPointAndEquationCurves", ControlPointAndEquationCurvesScene},
      {"PlacedSketches", PlacedSketchesScene},
      {"DrawingSketches", DrawingSketchesScene},
      {"Embosses", EmbossScene},
  };
}
