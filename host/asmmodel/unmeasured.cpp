#include "asmmodel/unmeasured.h"

#include <concepts>

#include "asmmodel/features/body_modifying.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "dsgmodel/part.h"

namespace {

// The first component that the part derives whose source cannot compute what it takes, as a
// source whose own bodies are derived; an occurrence of a closed document is named, as its
// assembly names it.
template <class Derived>
std::wstring WhyDerivedOfKindIsUnknown(const RDxPart& part) {
  for (const Derived* derived : part.GetFragment()->GetNodesOfKind<Derived>()) {
    if (!RDxKxUtil::AddsToItsPart(*derived) || !derived->TakesUnwell()) {
      continue;
    }
    std::wstring why;
    if constexpr (std::same_as<Derived, RDxDerivedAssembly>) {
      why = RDxKxUtil::WhyOccurrenceIsClosed(*derived);
    }
    return why.empty()
               ? L"what " + derived->GetName() + L" takes from its source cannot be computed there"
               : why;
  }
  return {};
}

std::wstring WhyDerivedIsUnknown(const RDxPart& part) {
  if (!part.GetFragment()) {
    return {};
  }
  std::wstring why = WhyDerivedOfKindIsUnknown<RDxDerivedPart>(part);
  return why.empty() ? WhyDerivedOfKindIsUnknown<RDxDerivedAssembly>(part) : why;
}

}  // namespace

std::wstring KxWhyMassIsUnknown(const RDxComponent& component, bool ofArea) {
  if (const auto* part = KxMetaCast<RDxPart>(&component)) {
    for (const RDxBody* body : part->GetSolidBodies()) {
      std::wstring why = ofArea ? body->WhyAreaUnknown() : body->WhyUnmeasured();
      if (!why.empty()) {
        return why;
      }
    }
    if (std::wstring why = WhyDerivedIsUnknown(*part); !why.empty()) {
      return why;
    }
  }
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    const RDxComponent* placed = instance->GetComponent();
    std::wstring why = placed ? KxWhyMassIsUnknown(*placed, ofArea) : std::wstring();
    if (!why.empty()) {
      return L"in " + instance->GetName() + L", " + why;
    }
    // The assembly's own features may leave unknown what the part measures alone.
    if (why = AssemblyFeatureUtils::WhyUnknownInOccurrence(*instance); !why.empty()) {
      return why;
    }
  }
  return {};
}
