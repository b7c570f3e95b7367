/*
 * Finds the fragment that holds the annotations and filters its constraints into the caller's
 * list, which is added to without being emptied first. A document with no such fragment ends the
 * walk early as a success with nothing added.
 */
#include "annotations/gdt/objects/gdt_collection.h"

#include "core/browser_name.h"
#include "core/exposure.h"
#include "core/factory/private_factory.h"
#include "paramcore/fragment.h"

HRESULT KxGetAnnotationView(CCalvoraPvtFactory* factory, RDxFragment*& view) {
  view = nullptr;
  KX_REQUIRE(factory, E_FAIL);
  return factory->GetRootFragment(view);
}

HRESULT KxWalkAnnotationView(CCalvoraPvtFactory* factory,
                             const std::function<bool(const RDxConstraint&)>& keep,
                             std::vector<RDxConstraint*>& nodes) {
  RDxFragment* view = nullptr;
  KX_TRY(KxGetAnnotationView(factory, view));
  if (!view) {
    return S_OK;
  }
  for (RDxConstraint* node : view->GetNodes().Items<RDxConstraint>()) {
    // The caller's test runs first, so the hidden check is made just for nodes that passed it.
    if (keep(*node) && !KxIsHiddenFromApi(node)) {
      nodes.push_back(node);
    }
  }
  return S_OK;
}

std::wstring KxGdtBrowserLabel(const RDxConstraint& node) {
  std::wstring label;
  return SUCCEEDED(KxGetBrowserName(&node, label)) ? label : std::wstring();
}
