#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "support/scene.h"

// A scene under the name of its test: `scripts/test sweep --gtest_filter='*/Name'`.
struct SceneRow {
  const char* name;
  std::function<Scene()> build;

  friend void PrintTo(const SceneRow& row, std::ostream* out) { *out << row.name; }
};

std::vector<SceneRow> AllScenes();
