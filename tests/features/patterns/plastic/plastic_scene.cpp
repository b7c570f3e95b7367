/*
 * Makes one feature from each of six templates in a new part, then places that part in an assembly
 * and returns both documents with the occurrence.
 */
#include "features/patterns/plastic/plastic_scene.h"

#include "dsgmodel/features/patterns/plastic/plastic.h"

Scene PlasticScene() {
  const TestDocument part = NewPart();
  for (const RDxTemplate* kind :
       {&PFRDxBoss::kTemplate, &PFRDxGrill::kTemplate, &PFRDxLip::kTemplate, &PFRDxRest::kTemplate,
        &PFRDxRuleFillet::kTemplate, &PFRDxSnapFit::kTemplate}) {
    part.Create<RDxFeature>(*kind);
  }
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  return {{part, assembly}, {occurrence}};
}
