#include "compmodel/derived_component_editor.h"

#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "paramcore/complex_template.h"

namespace {

RDxDerivedCollector* CollectorOf(RDxNode& component) {
  if (auto* part = KxMetaCast<RDxDerivedPart>(&component))
    return part;
  if (auto* assembly = KxMetaCast<RDxDerivedAssembly>(&component))
    return assembly;
  return KxMetaCast<RDxSkaldCollector>(&component);
}

}  // namespace

HRESULT KxDerivedComponentEditor::SetCreatorFlag(RDxComplexTemplate& container, RDxNode& component,
                                                 bool flag) {
  RDxDerivedCollector* collector = CollectorOf(component);
  KX_REQUIRE(
      collector && static_cast<RDxComplexTemplate*>(RDxComponentOf(&component)) == &container,
      E_INVALIDARG);
  return component.Transact(L"Creator Flag", [&] { collector->SetCreatorFlag(flag); });
}
