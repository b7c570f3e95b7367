#pragma once

#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "workfeatures/surfaces/work_surface.h"

// The work surfaces of a part, feature by feature.
class CKxWorkSurfaces final
    : public KxCollection<KxAutomation<XObjectSupport, WorkSurfaces>, WorkSurface, RDxBody*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kWorkSurfacesObject; }

  HRESULT get_Parent(ComponentDefinition** parent) override;

  // The one object of a surface in an occurrence, or in none. Null when memory is exhausted.
  CComPtr<CKxWorkSurface> GetWorkSurfaceObject(RDxBody& surface,
                                               IKxComponentOccurrence* occurrence);

 private:
  HRESULT ListItems(Entries& surfaces) override;
  HRESULT WrapItem(RDxBody* const& surface, WorkSurface** result) override;
  KxItemRules ItemRules() const override { return {.whenEmpty = E_FAIL}; }
  KxItemNames NamesOf(RDxBody* const& surface) override;

  KxCache<KxRefContextKey, CKxWorkSurface> surfaces_;
};
