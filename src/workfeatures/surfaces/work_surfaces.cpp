/*
 * Lists the surface bodies that the features of a part made and wraps each in an object from one
 * cache. The cache is keyed by body and occurrence together, and the collection's own items are
 * wrapped without an occurrence.
 */
#include "workfeatures/surfaces/work_surfaces.h"

#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "dsgmodel/body.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "paramcore/fragment.h"
#include "paramcore/node_set.h"
#include "workfeatures/base/listing.h"

HRESULT CKxWorkSurfaces::get_Parent(ComponentDefinition** parent) {
  return KxGetComponentDefinition(*Factory(), parent);
}

CComPtr<CKxWorkSurface> CKxWorkSurfaces::GetWorkSurfaceObject(RDxBody& surface,
                                                              IKxComponentOccurrence* occurrence) {
  return surfaces_.GetOrCreate({&surface, occurrence}, *this, &surface, occurrence);
}

HRESULT CKxWorkSurfaces::ListItems(Entries& surfaces) {
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  const auto* part = KxMetaCast<RDxPart>(root->GetContainer());
  KX_REQUIRE(part, E_FAIL);

  // A sinker hands over every body that it lists, solid or not.
  RDxNodeSet listed;
  // The set keeps a body that several features share from being listed twice, and its first place
  // stands. The test for solids comes before the insertion: a solid skipped in the first pass is
  // not marked as listed, so a sinker can still add it in the second.
  const auto listSurfacesOf = [&](const RDxFeature& feature, bool sheetsOnly) {
    for (RDxBody* body : feature.Dependents().Items<RDxBody>()) {
      if (!(sheetsOnly && body->IsSolid()) && listed.Insert(body)) {
        surfaces.push_back(body);
      }
    }
  };
  for (const RDxFeature* feature : part->GetAllFeatures()) {
    listSurfacesOf(*feature, true);
  }
  for (const RDxFeature* sinker : part->GetAllSimSurfSinkerFeatures()) {
    if (sinker->IsUnsuppressed()) {
      listSurfacesOf(*sinker, false);
    }
  }
  return S_OK;
}

HRESULT CKxWorkSurfaces::WrapItem(RDxBody* const& surface, WorkSurface** result) {
  return KxHandOut(GetWorkSurfaceObject(*surface, nullptr), result);
}

KxItemNames CKxWorkSurfaces::NamesOf(RDxBody* const& surface) {
  return {surface->GetName()};
}
