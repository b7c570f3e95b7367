#include "compmodel/derived_component_editor.h"

#include "apikit/early_return.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/part.h"

namespace {

RDxDerivedCollector* CollectorOf(RDxNode& component) {
  if (auto* part = KxMetaCast<RDxDerivedPart>(&component))
    return part;
  if (auto* assembly = KxMetaCast<RDxDerivedAssembly>(&component))
    return assembly;
  return KxMetaCast<RDxSkaldCollector>(&component);
}

bool IsIn(const RDxComplexTemplate& container, const RDxNode& component) {
  return static_cast<const RDxComplexTemplate*>(RDxComponentOf(&component)) == &container;
}

}  // namespace

HRESULT KxDerivedComponentEditor::SetCreatorFlag(RDxComplexTemplate& container, RDxNode& component,
                                                 bool flag) {
  RDxDerivedCollector* collector = CollectorOf(component);
  KX_REQUIRE(collector && IsIn(container, component), E_INVALIDARG);
  return component.Transact(L"Creator Flag", [&] { collector->SetCreatorFlag(flag); });
}

HRESULT KxDerivedComponentEditor::DeleteDerivedComponent(RDxPart& part, RDxNode& component) {
  KX_REQUIRE(CollectorOf(component) && IsIn(part, component), E_INVALIDARG);
  return component.Delete();
}

HRESULT KxDerivedComponentEditor::SuppressLink(RDxPart& part, RDxDerivedPart& derived,
                                               bool suppressed) {
  KX_REQUIRE(IsIn(part, derived), E_INVALIDARG);
  KX_REQUIRE(derived.IsLinkSuppressed() != suppressed, S_OK);
  return derived.Transact(L"Suppress Link", [&] { derived.SetLinkSuppressed(suppressed); });
}

HRESULT KxDerivedComponentEditor::BreakLink(const std::vector<RDxNode*>& nodes) {
  KX_REQUIRE(!nodes.empty() && nodes.front(), E_INVALIDARG);
  return nodes.front()->Transact(L"Break Link", [&] {
    for (RDxNode* node : nodes) {
      if (RDxDerivedCollector* collector = node ? CollectorOf(*node) : nullptr) {
        collector->SetLinkBroken(true);
        collector->SetCompDef(nullptr);
      }
    }
  });
}
