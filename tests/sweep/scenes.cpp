/*
 * Joins the scenes of the areas into one list, led by the scene of empty documents, and tells
 * which scenes sweep empty documents too.
 */
#include "sweep/scenes.h"

#include <cstdlib>

#include "sweep/explorer.h"

namespace {

Scene EmptyDocuments() {
  return {NewEmptyDocuments()};
}

constexpr SceneRow kSweepScenes[] = {
    {"EmptyDocuments", EmptyDocuments},
};

using SceneList = std::span<const SceneRow> (*)();

// AllScenes runs through this list, so an area that is not entered here is left out of it.
constexpr SceneList kAreas[] = {
    CoreScenes,      GeometryScenes,    ParameterScenes, WorkFeatureScenes, MassScenes,
    SketchScenes,    RelationScenes,    FeatureScenes,   AssemblyScenes,    AnnotationScenes,
    ComponentScenes, TableDrivenScenes, UnderlayScenes,
};

}  // namespace

std::vector<SceneRow> AllScenes() {
  std::vector<SceneRow> scenes(std::begin(kSweepScenes), std::end(kSweepScenes));
  for (const SceneList list : kAreas) {
    const std::span<const SceneRow> rows = list();
    scenes.insert(scenes.end(), rows.begin(), rows.end());
  }
  return scenes;
}

bool SweepsEmptyDocuments(const SceneRow& row) {
  const char* whole = std::getenv("SWEEP_WHOLE_SCENES");
  // Recognised by its function, not its name. An empty variable counts as unset.
  return row.build == EmptyDocuments || (whole && *whole);
}
