#include "asmmodel/unmeasured.h"

#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/part.h"

std::wstring KxWhyMassIsUnknown(const RDxComponent& component, bool ofArea) {
  if (const auto* part = KxMetaCast<RDxPart>(&component)) {
    for (const RDxBody* body : part->GetSolidBodies()) {
      std::wstring why = ofArea ? body->WhyAreaUnknown() : body->WhyUnmeasured();
      if (!why.empty()) {
        return why;
      }
    }
  }
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    const RDxComponent* placed = instance->GetComponent();
    std::wstring why = placed ? KxWhyMassIsUnknown(*placed, ofArea) : std::wstring();
    if (!why.empty()) {
      return L"in " + instance->GetName() + L", " + why;
    }
  }
  return {};
}
