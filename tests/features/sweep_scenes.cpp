/*
 * Gathers the scene builders of the feature tests into one table that pairs each name with the
 * function that builds the scene. Asking for the table builds nothing: the rows only refer to the
 * functions, and a scene comes into being when a caller runs its row. The includes supply the
 * declarations, so a new scene needs both its header here and a row below.
 */
#include "sweep/scenes.h"

#include "features/client/client_scene.h"
#include "features/direct/direct_scene.h"
#include "features/direct/simplify_scene.h"
#include "features/extents_scene.h"
#include "features/finish/finish_scene.h"
#include "features/finish/marks_scene.h"
#include "features/part_features_scene.h"
#include "features/patterns/base/base_feature_scene.h"
#include "features/patterns/bend_part/bend_part_scene.h"
#include "features/patterns/circular/circular_scene.h"
#include "features/patterns/combine/combine_scene.h"
#include "features/patterns/core_cavity/core_cavity_scene.h"
#include "features/patterns/face_edits_scene.h"
#include "features/patterns/mirror_scene.h"
#include "features/patterns/moves_scene.h"
#include "features/patterns/plastic/plastic_scene.h"
#include "features/patterns/rectangular_pattern_scene.h"
#include "features/patterns/reference/reference_scene.h"
#include "features/placed/chamfers_scene.h"
#include "features/placed/fillet_scene.h"
#include "features/placed/holes_scene.h"
#include "features/placed/shell_and_draft_scene.h"
#include "features/placed/slots_scene.h"
#include "features/placed/threads_scene.h"
#include "features/sheetmetal/bend_scene.h"
#include "features/sheetmetal/cut_scene.h"
#include "features/sheetmetal/face_scene.h"
#include "features/sheetmetal/read_only_scene.h"
#include "features/sheetmetal/styles_scene.h"
#include "features/sheetmetal/unfold_scene.h"
#include "features/sketched/emboss_scene.h"
#include "features/sketched/extrude_scene.h"
#include "features/sketched/revolve_scene.h"
#include "features/sketched/rib_scene.h"
#include "features/surfaces/ruled_surface_scene.h"
#include "features/surfaces/surface_offsets_scene.h"
#include "features/surfaces/surfaces_scene.h"
#include "features/swept/loft_scene.h"
#include "features/swept/sweeps_scene.h"

// The span only points at the rows and owns none of them. A caller may keep it, because the table
// lives as long as the program.
std::span<const SceneRow> FeatureScenes() {
  // Static storage is what keeps the returned span valid; a plain local array would be gone on
  // return. Being constexpr, the rows are fixed at compile time and do not depend on the order in
  // which other globals are set up. The names are free text, so a row may be called otherwise than
  // its function, as "Extrusions" is for ExtrudeScene.
  static constexpr SceneRow kScenes[] = {
      {"Extents", ExtentsScene},
      {"PartFeatures", PartFeaturesScene},
      {"Extrusions", ExtrudeScene},
      {"Embosses", EmbossScene},
      {"SurfaceFeatures", SurfacesScene},
      {"Lofts", LoftScene},
      {"Revolutions", RevolveScene},
      {"Ribs", RibScene},
      {"Sweeps", SweepsScene},

      {"Holes", HolesScene},
      {"Threads", ThreadsScene},
      {"Fillets", FilletScene},
      {"Chamfers", ChamfersScene},
      {"Shells", ShellScene},
      {"FaceDrafts", FaceDraftScene},
      {"Slots", SlotsScene},

      {"CircularPatterns", CircularPatternScene},
      {"Moves", MovesScene},
      {"RectangularPatterns", RectangularPatternScene},
      {"MoveFaces", MoveFacesScene},
      {"DeleteFaces", DeleteFacesScene},
      {"ReplaceFaces", ReplaceFacesScene},
      {"PlasticFeatures", PlasticScene},
      {"BaseFeatures", BaseFeatureScene},
      {"BendParts", BendPartScene},
      {"Mirrors", MirrorScene},
      {"SketchDrivenPatterns", SketchDrivenPatternScene},
      {"Combines", CombineScene},
      {"ClientFeatures", ClientFeaturesScene},
      {"CoreCavities", CoreCavityScene},
      {"ReferenceFeatures", ReferenceFeatureScene},

      {"DirectEdits", DirectEditsScene},
      {"SurfaceOffsets", SurfaceOffsetsScene},
      {"Finishes", FinishScene},
      {"Faces", FaceScene},
      {"ReadOnlySheetMetalKinds", ReadOnlyKindsScene},
      {"Bends", BendScene},
      {"SheetMetalStyles", StylesScene},
      {"Unfolds", UnfoldScene},
      {"Cuts", CutScene},
      {"Marks", MarksScene},
      {"Simplifications", SimplifyScene},
      {"RuledSurfaces", RuledSurfaceScene},
  };
  // The span takes its length from the array type, so adding or removing a row needs no count to
  // be changed.
  return kScenes;
}
