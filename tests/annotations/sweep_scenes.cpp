#include "sweep/scenes.h"

#include "annotations/composite_annotations_scene.h"
#include "annotations/gdt/angular_dimensions_scene.h"
#include "annotations/gdt/linear_dimensions_scene.h"
#include "annotations/gdt/round_dimensions_scene.h"
#include "annotations/general_notes_scene.h"
#include "annotations/leader_notes_scene.h"
#include "annotations/note_symbols_scene.h"
#include "annotations/plane_candidates_scene.h"
#include "annotations/symbols_surface_texture_scene.h"
#include "annotations/welding_scene.h"

std::span<const SceneRow> AnnotationScenes() {
  static constexpr SceneRow kScenes[] = {
      {"AngularDimensions", AngularDimensionsScene},
      {"CompositeAnnotations", CompositeAnnotationsScene},
      {"DiameterDimensions", DiameterDimensionsScene},
      {"GeneralNotes", GeneralNotesScene},
      {"LeaderNotes", LeaderNotesScene},
      {"LinearDimensions", LinearDimensionsScene},
      {"NoteSymbols", NoteSymbolsScene},
      {"PlaneCandidates", PlaneCandidatesScene},
      {"RadiusDimensions", RadiusDimensionsScene},
      {"SurfaceTexture", SurfaceTextureScene},
      {"Welding", WeldingScene},
  };
  return kScenes;
}
