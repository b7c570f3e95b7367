/*
 * Puts template-made features straight into a part, then places that part in an assembly so they
 * can also be seen through an occurrence.
 */
#include "features/sheetmetal/read_only_scene.h"

#include "dsgmodel/feature.h"
#include "sheetmodel/read_only_features.h"

RDxFeature* SeedContourRoll(const TestDocument& part) {
  return part.Create<RDxFeature>(MBxContourRoll::kTemplate);
}

RDxFeature* SeedCosmeticBend(const TestDocument& part) {
  return part.Create<RDxFeature>(MBxCosmeticHitLines::kTemplate);
}

Scene ReadOnlyKindsScene() {
  const TestDocument part = NewSheetMetalPart();
  SeedContourRoll(part);
  SeedCosmeticBend(part);
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  // Tests read the part as documents[0] and the occurrence as objects[0].
  return {{part, assembly}, {occurrence.p}};
}
