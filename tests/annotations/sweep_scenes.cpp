/*
 * Lists the annotation scenes as a table that pairs a name with the function building the scene.
 * Nothing is built here: the rows hold only the functions, and whoever reads the span decides when
 * to call them. A new scene needs its header included above and a row in the table.
 */
#include "sweep/scenes.h"

#include "annotations/composite_annotations_scene.h"
#include "annotations/gdt/angular_dimensions_scene.h"
#include "annotations/gdt/datum_identifiers_scene.h"
#include "annotations/gdt/datum_targets_scene.h"
#include "annotations/gdt/datums_scene.h"
#include "annotations/gdt/feature_control_frames_scene.h"
#include "annotations/gdt/general_profile_notes_scene.h"
#include "annotations/gdt/hole_notes_scene.h"
#include "annotations/gdt/linear_dimensions_scene.h"
#include "annotations/gdt/round_dimensions_scene.h"
#include "annotations/gdt/specifications_scene.h"
#include "annotations/gdt/tolerance_features_scene.h"
#include "annotations/general_notes_scene.h"
#include "annotations/leader_notes_scene.h"
#include "annotations/note_symbols_scene.h"
#include "annotations/plane_candidates_scene.h"
#include "annotations/symbols_surface_texture_scene.h"
#include "annotations/welding_scene.h"

std::span<const SceneRow> AnnotationScenes() {
  // Static storage keeps the rows alive after the return, which the span relies on because it only
  // points at them. Names are in ASCII order, where capitals precede small letters, so
  // "DatumTargets" comes before "Datums". There are more rows than scene headers, so the two lists
  // do not match one to one.
  static constexpr SceneRow kScenes[] = {
      {"AngularDimensions", AngularDimensionsScene},
      {"CompositeAnnotations", CompositeAnnotationsScene},
      {"DatumIdentifiers", DatumIdentifiersScene},
      {"DatumReferenceFrames", DatumReferenceFramesScene},
      {"DatumTargets", DatumTargetsScene},
      {"Datums", DatumsScene},
      {"DiameterDimensions", DiameterDimensionsScene},
      {"FeatureControlFrames", FeatureControlFramesScene},
      {"GeneralNotes", GeneralNotesScene},
      {"GeneralProfileNotes", GeneralProfileNotesScene},
      {"HoleNotes", HoleNotesScene},
      {"LeaderNotes", LeaderNotesScene},
      {"LinearDimensions", LinearDimensionsScene},
      {"NoteSymbols", NoteSymbolsScene},
      {"PlaneCandidates", PlaneCandidatesScene},
      {"RadiusDimensions", RadiusDimensionsScene},
      {"Specifications", SpecificationsScene},
      {"SurfaceTexture", SurfaceTextureScene},
      {"ToleranceFeatures", ToleranceFeaturesScene},
      {"Welding", WeldingScene},
  };
  return kScenes;
}
