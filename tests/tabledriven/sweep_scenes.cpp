/*
 * Lists four table-driven scenes by name with their builders, in a static array that outlives the
 * returned span.
 */
#include "sweep/scenes.h"

#include "tabledriven/model_states_scene.h"
#include "tabledriven/qform_scene.h"
#include "tabledriven/qstamp_scene.h"

std::span<const SceneRow> TableDrivenScenes() {
  static constexpr SceneRow kScenes[] = {
      {"ModelStates", ModelStatesScene},
      {"QForm", QFormScene},
      {"QStamp", QStampScene},
      {"QStampDocument", QStampDocumentScene},
  };
  return kScenes;
}
