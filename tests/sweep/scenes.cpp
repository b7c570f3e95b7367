#include "sweep/scenes.h"

namespace {

Scene EmptyDocuments() {
  return {{NewPart(), NewAssembly(), NewDrawing()}};
}

}  // namespace

std::vector<SceneRow> AllScenes() {
  return {
      {"EmptyDocuments", EmptyDocuments},
  };
}
