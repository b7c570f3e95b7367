#pragma once

#include <ostream>
#include <span>
#include <vector>

#include "support/scene.h"

// A scene under the name of its test: `scripts/test sweep --gtest_filter='*/Name'`.
struct SceneRow {
  const char* name;
  Scene (*build)();

  friend void PrintTo(const SceneRow& row, std::ostream* out) { *out << row.name; }
};

// Each area lists its scenes in tests/AREA/sweep_scenes.cpp.
std::span<const SceneRow> CoreScenes();
std::span<const SceneRow> GeometryScenes();
std::span<const SceneRow> ParameterScenes();
std::span<const SceneRow> WorkFeatureScenes();
std::span<const SceneRow> MassScenes();
std::span<const SceneRow> SketchScenes();
std::span<const SceneRow> RelationScenes();
std::span<const SceneRow> FeatureScenes();
std::span<const SceneRow> AssemblyScenes();
std::span<const SceneRow> AnnotationScenes();
std::span<const SceneRow> ComponentScenes();
std::span<const SceneRow> TableDrivenScenes();
std::span<const SceneRow> UnderlayScenes();

// The scenes of every area, in the order of the areas' lists.
std::vector<SceneRow> AllScenes();

// Whether the scene's sweep covers what empty documents offer: the scene of empty documents does
// for every scene, and with SWEEP_WHOLE_SCENES set each scene does for itself.
bool SweepsEmptyDocuments(const SceneRow& row);
