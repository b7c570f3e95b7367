/*
 * Answers the properties of one work surface by fetching the body node behind it and reading its
 * flags, shape or entity. Getters that need a surface with a shape fetch it through
 * GetDrawnSurface, the others through GetNode. The setters first compare with the present state
 * and return S_OK when it already matches; otherwise they hand the change to a service.
 */
#include "workfeatures/surfaces/work_surface.h"

#include <type_traits>

#include "apikit/export_service.h"
#include "apikit/object_factory.h"
#include "components/derived/derived_part_components.h"
#include "core/factory/private_factory.h"
#include "core/model/kinds.h"
#include "dsgmodel/body.h"
#include "idl/enumerators.h"
#include "workfeatures/base/service.h"
#include "workfeatures/surfaces/work_surfaces.h"

// A surface that is not derived gives S_OK and a null result, so a caller must test the pointer
// and not the code alone. The interface picks the branch at compile time: a ReferenceComponent is
// looked up with the factory and the occurrence, a WorkSurface as the derived source.
template <class Interface>
HRESULT CKxWorkSurface::GetOfDerivation(Interface** result) const {
  KX_CLEAR_OUT(result);
  RDxBody* surface = nullptr;
  KX_TRY(GetNode(surface));
  KX_REQUIRE(surface->IsFlagOn(RDxBody::kDerivedFlag), S_OK);
  if constexpr (std::is_same_v<Interface, ReferenceComponent>) {
    CCalvoraPvtFactory* const factory = const_cast<CKxWorkSurface*>(this)->Factory();
    KX_REQUIRE(factory, E_FAIL);
    return KxGetReferenceComponentOf(*factory, *surface, Occurrence(), KX_IID_AND_OUT(result));
  } else {
    return KxGetDerivedSourceOf(*surface, KX_IID_AND_OUT(result));
  }
}

HRESULT CKxWorkSurface::get_Parent(ComponentDefinition** parent) {
  return OwnerAs<CKxWorkSurfaces>().get_Parent(parent);
}

HRESULT CKxWorkSurface::get_SurfaceBody(SurfaceBody** result) {
  KX_CLEAR_OUT(result);
  RDxBody* surface = nullptr;
  IKxObjectFactory* objects = nullptr;
  KX_TRY(GetDrawnSurface(surface));
  KX_TRY(Factory()->GetObjectFactory(objects));
  return objects->ObjectFromEntity(surface->GetEntity(), nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxWorkSurface::get_SurfaceBodies(SurfaceBodies** result) {
  KX_CLEAR_OUT(result);
  IKxObjectFactory* objects = nullptr;
  RDxBody* surface = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KX_TRY(GetNode(surface));

  std::vector<MIxENTITY> bodies;
  // A body without an entity leaves the list empty and the call goes on, whereas get_SurfaceBody
  // fails for a surface without a shape.
  if (const MIxBODY body = surface->GetEntity()) {
    bodies.push_back(body);
  }
  return objects->ListFromEntities(bodies, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxWorkSurface::get_SourceObject(WorkSurface** result) {
  return GetOfDerivation(result);
}

HRESULT CKxWorkSurface::get_LinkedToSource(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxBody* surface = nullptr;
  KX_TRY(GetNode(surface));
  return KxGetFlag(surface->IsFlagOn(RDxBody::kDerivedFlag), value);
}

HRESULT CKxWorkSurface::get_ReferenceComponent(ReferenceComponent** result) {
  return GetOfDerivation(result);
}

HRESULT CKxWorkSurface::get_Visible(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_FAIL);
  RDxBody* surface = nullptr;
  KX_TRY(GetDrawnSurface(surface));
  return KxGetFlag(surface->IsSceneVisible(), value);
}

HRESULT CKxWorkSurface::put_Visible(VARIANT_BOOL value) {
  RDxBody* surface = nullptr;
  KX_TRY(GetDrawnSurface(surface));
  // Both sides are compared as bool, so VARIANT_TRUE (-1) and a plain 1 both count as true.
  if (surface->IsSceneVisible() == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(KxGetWorkFeatureService(*this, service));
  return service->SetSurfaceVisible(*surface, value);
}

HRESULT CKxWorkSurface::get_SurfaceFlag(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_FAIL);
  RDxBody* surface = nullptr;
  KX_TRY(GetNode(surface));
  return KxGetFlag(surface->IsFlagOn(RDxBody::kMarkFlag), value);
}

HRESULT CKxWorkSurface::put_SurfaceFlag(VARIANT_BOOL value) {
  RDxBody* surface = nullptr;
  KX_TRY(GetNode(surface));
  if (surface->IsFlagOn(RDxBody::kMarkFlag) == (value != VARIANT_FALSE)) {
    return S_OK;
  }
  IKxWorkFeatureService* service = nullptr;
  KX_TRY(KxGetWorkFeatureService(*this, service));
  return service->SetSurfaceMark(*surface, value);
}

HRESULT CKxWorkSurface::get_Suppressed(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxBody* surface = nullptr;
  KX_TRY(GetNode(surface));
  return KxGetFlag(!surface->IsUnsuppressed(), value);
}

HRESULT CKxWorkSurface::get_Exported(VARIANT_BOOL* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxBody* surface = nullptr;
  bool exported = false;
  KX_TRY(GetNode(surface));
  KX_TRY(KxTestWithExportService(surface, exported));
  return KxGetFlag(exported, value);
}

HRESULT CKxWorkSurface::put_Exported(VARIANT_BOOL value) {
  VARIANT_BOOL exported = VARIANT_FALSE;
  KX_TRY(get_Exported(&exported));
  if (exported == value) {
    return S_OK;
  }
  // Tested after the comparison, so a surface seen through an occurrence still accepts its present
  // value: VARIANT_FALSE put on one that is not exported gives S_OK, not E_NOTIMPL.
  KX_REQUIRE(!InContext(), E_NOTIMPL);
  IKxExportService* service = nullptr;
  KX_TRY(Factory()->Borrow(&_IKxTarvelonDocumentSupport::GetExportService, service));
  // get_Exported has already fetched the node and would have returned its failure, so it is
  // dereferenced here without another test.
  return service->SetExported(*NodeAs<RDxBody>(), value);
}

// On E_FAIL the node has already been written to the parameter, so callers must go by the code.
HRESULT CKxWorkSurface::GetDrawnSurface(RDxBody*& surface) const {
  KX_TRY(GetNode(surface));
  return surface->GetShape() ? S_OK : E_FAIL;
}

HRESULT CKxWorkSurface::get_CompanionObject(Companion** result) {
  return GetCompanion(result);
}
