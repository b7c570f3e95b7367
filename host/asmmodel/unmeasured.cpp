#include "asmmodel/unmeasured.h"

#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/part.h"

std::wstring KxWhyMassIsUnknown(const RDxComponent& component) {
  if (const auto* part = KxMetaCast<RDxPart>(&component)) {
    for (const RDxBody* body : part->GetSolidBodies()) {
      std::wstring why = body->WhyUnmeasured();
      if (!why.empty()) {
        return why;
      }
    }
  }
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    const RDxComponent* placed = instance->GetComponent();
    std::wstring why = placed ? KxWhyMassIsUnknown(*placed) : std::wstring();
    if (!why.empty()) {
      return L"in " + instance->GetName() + L", " + why;
    }
  }
  return {};
}
