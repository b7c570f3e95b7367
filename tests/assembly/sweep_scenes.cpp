/*
 * Gathers the scenes of the assembly tests into one table that pairs a name with a scene function,
 * and hands it out as a span.
 */
#include "sweep/scenes.h"

#include "assembly/constraints_scene.h"
#include "assembly/deleted_occurrences_scene.h"
#include "assembly/drives_scene.h"
#include "assembly/features_scene.h"
#include "assembly/joints_scene.h"
#include "assembly/layout_scene.h"
#include "assembly/patterns_scene.h"
#include "assembly/qbind_scene.h"

std::span<const SceneRow> AssemblyScenes() {
  // The table must be static: the span that is returned points into it and owns nothing, so an
  // automatic array would be gone before the caller read a row.
  static constexpr SceneRow kScenes[] = {
      {"AssemblyConstraints", ConstraintsScene},
      {"Drives", DrivesScene},
      {"AssemblyFeatures", AssemblyFeaturesScene},
      {"AssemblyPlacedFeatures", AssemblyPlacedFeaturesScene},
      {"Joints", JointsScene},
      {"LayoutConstraints", LayoutScene},
      {"OccurrencePatterns", PatternsScene},
      {"FeatureBasedOccurrencePatterns", FeatureBasedPatternsScene},
      {"MirrorPatterns", MirrorPatternsScene},
      {"qBind", qBindScene},
      {"DeletedFirstOccurrence", DeletedFirstOccurrenceScene},
      {"DeletedLastOccurrence", DeletedLastOccurrenceScene},
      {"DeletedAllOccurrences", DeletedAllOccurrencesScene},
      {"DeletedInnerOccurrence", DeletedInnerOccurrenceScene},
  };
  return kScenes;
}
