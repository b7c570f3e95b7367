/*
 * Ties an entity object to its geometry through the key, which is looked up again on each call
 * instead of caching a node pointer. The views and casts that start from the key fail once the
 * geometry is gone, and the other entity sources build their getters and edits on these helpers.
 * The owning collection leads to the sketch, and the sketch to the service that carries out edits.
 */
#include "sketch/entities/geometry_base.h"

#include <utility>

#include "core/factory/private_factory.h"
#include "core/sketch_keys.h"
#include "dsgmodel/sketch/occ_path_object.h"
#include "objpaths/pathed_object.h"
#include "sketch/entities/collection.h"
#include "sketchsvc/entity_operations.h"

// The occurrence is taken from the owner's sketch, so the entity is seen in the same context as
// the sketch it was reached through.
CKxSketchGeometryBase::CKxSketchGeometryBase(KxEntityCollectionBase& owner, KxSketchOccGeomRef key)
    : CKxGeomProxyImpl(owner, owner.GetOwnerSketch().Occurrence()), key_(std::move(key)) {}

HRESULT CKxSketchGeometryBase::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  RDxIGeometry2 view;
  KX_TRY(GetView(view));
  *result = KxObjectHandle(view.GetGeometry(), view);
  return S_OK;
}

// Needs only that the geometry exists. Outside a context the path stays empty.
HRESULT CKxSketchGeometryBase::GetPathedObject(FBxPathedObject* result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(key_.GetGeometry(), KxFailGone());
  FBxPath path;
  if (InContext()) {
    KX_TRY(Occurrence()->GetPath(&path));
  }
  *result = FBxPathedObject(RDxFBxSketchOccPathObject(key_), path);
  return S_OK;
}

HRESULT CKxSketchGeometryBase::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  RSeIDed* geometry = nullptr;
  KX_TRY(BeginKey(size, bytes, geometry));
  return KxMakeReferenceKey(*geometry, key_.GetSketchOccPath().GetPassivePath(), size, bytes);
}

HRESULT CKxSketchGeometryBase::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxIGeometry2 view;
  KX_TRY(GetView(view));
  return Factory()->GetSketchGeometryObject(view, nullptr, KX_IID_AND_OUT(result));
}

// The cast relies on the constructor, which accepts no owner but a KxEntityCollectionBase.
CKxSketchBase& CKxSketchGeometryBase::GetOwnerSketch() const {
  return OwnerAs<KxEntityCollectionBase>().GetOwnerSketch();
}

// Also false once the geometry is gone. Callers that refuse blocks therefore pass on to
// GetGeometry, which reports the deletion instead of a misleading block error.
bool CKxSketchGeometryBase::HasSketchOccPath() const {
  return !key_.GetSketchOccPath().empty() && key_.GetGeometry();
}

HRESULT CKxSketchGeometryBase::GetDocumentEditor(IKxSketchService*& service) const {
  return GetOwnerSketch().GetSketchService(service);
}

// Leaves inDrawing untouched on failure. Success also proves that the geometry exists, which some
// callers rely on before they dereference it.
HRESULT CKxSketchGeometryBase::IsInDrawing(bool& inDrawing) const {
  RDxGeometry2* geometry = nullptr;
  IKxSketchService* service = nullptr;
  KX_TRY(GetGeometry(geometry));
  KX_TRY(GetDocumentEditor(service));
  inDrawing = service->Entities().GetDocumentType(*geometry) == KxDocumentType::kDrawing;
  return S_OK;
}

HRESULT CKxSketchGeometryBase::RequireDrawing() const {
  KX_REQUIRE(!HasSketchOccPath(), E_UNEXPECTED);
  bool inDrawing = false;
  KX_TRY(IsInDrawing(inDrawing));
  return inDrawing ? S_OK : E_FAIL;
}

HRESULT CKxSketchGeometryBase::GetGeomFlag(std::uint32_t flag, VARIANT_BOOL* value) const {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxGeometry2* geometry = nullptr;
  KX_TRY(GetGeometry(geometry));
  return KxGetFlag(geometry->IsGeomFlagOn(flag), value);
}

HRESULT CKxSketchGeometryBase::GetSiblingObject(const RDxIGeometry2& geometry, REFIID iid,
                                                void** result) const {
  return GetOwnerSketch().GetEntityObject(geometry, iid, result);
}

// Resets the transform first, so outside a context the caller gets a default one whatever it
// passed in.
HRESULT CKxSketchGeometryBase::GetModelTransform(ZmGeMatrix3d& transform) const {
  transform = {};
  return InContext() ? GetContextTransform(transform) : S_OK;
}
