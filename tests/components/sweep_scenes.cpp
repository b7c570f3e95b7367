#include "sweep/scenes.h"

#include "components/derived_assembly_scene.h"
#include "components/exports_scene.h"
#include "components/imported_scene.h"
#include "components/newer_scene.h"
#include "components/reference_components_scene.h"

std::span<const SceneRow> ComponentScenes() {
  static constexpr SceneRow kScenes[] = {
      {"ReferenceComponents", ReferenceComponentsScene},
      {"ImportedComponents", ImportedComponentsScene},
      {"SkaldComponents", SkaldComponentsScene},
      {"NewerParts", NewerPartsScene},
      {"NewerAssemblies", NewerAssembliesScene},
      {"PyrelExports", PyrelExportsScene},
      {"DerivedAssemblies", DerivedAssembliesScene},
  };
  return kScenes;
}
