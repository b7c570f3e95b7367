#include "apikit/topology/entity_view.h"

#include "apikit/call_boundary.h"
#include "apikit/database.h"
#include "apikit/gone.h"
#include "apikit/topology/object_factory.h"
#include "dsgmodel/body.h"
#include "modelquery/fbx_object.h"
#include "objpaths/pathed_object.h"

namespace {

constexpr LONG kProxyTypeOffset = 0x70;

// Why the entity is not there: its document is closed, the body that it is of stands with a
// shape that is not known, or it is gone.
HRESULT FailMissing(const MIxENTITY& entity) {
  if (entity.IsClosed()) {
    return KxFailClosed();
  }
  if (const RDxBody* body = entity.Body()) {
    KX_TRY(KxFailUnknownShape(*body));
  }
  return KxFailGone();
}

}  // namespace

HRESULT KxFailUnknownShape(const RDxBody& body) {
  if (body.IsDeleted() || !body.IsPresent() || body.GetShape()) {
    return S_OK;
  }
  const std::wstring why = body.WhyUnmeasured();
  KX_REQUIRE(why.empty(),
             KxFailBecause(E_FAIL, L"the shape of " + body.GetName() + L" is unknown: " + why));
  return S_OK;
}

KxEntityView::KxEntityView(const MIxENTITY& entity, IKxComponentOccurrence* occurrence)
    : entity_(entity),
      occurrence_(occurrence),
      document_(KxDocumentOf(entity.Body()->Database())) {}

HRESULT KxEntityView::Check() const {
  ZmGeMatrix3d transform;
  return GetTransform(transform);
}

LONG KxEntityView::TypeCode() const {
  return entity_.GetTypeCode() + (occurrence_ ? kProxyTypeOffset : 0);
}

// Only a body is a node: a face must not pass for the body that it lies on.
HRESULT KxEntityView::GetHandle(KxObjectHandle* result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(Check());
  *result = KxObjectHandle(entity_.Kind() == MIxKind::kBody ? entity_.Body() : nullptr, entity_);
  return S_OK;
}

HRESULT KxEntityView::GetPathedObject(FBxPathedObject* result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(Check());
  FBxPath path;
  if (occurrence_) {
    KX_TRY(occurrence_->GetPath(&path));
  }
  *result = FBxPathedObject(MIxFBxObject(entity_), path);
  return S_OK;
}

HRESULT KxEntityView::GetDatabaseInterface(IUnknown** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(Check());
  return KxHandOut(document_, IidOf<IKxDatabase>(), reinterpret_cast<void**>(result));
}

HRESULT KxEntityView::GetNativeObject(REFIID iid, void** result) const {
  return KxObjectFactory().ObjectFromEntity(entity_.InOccurrence(nullptr), nullptr, iid, result);
}

HRESULT KxEntityView::GetNeighbour(const MIxENTITY& neighbour, REFIID iid, void** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(Check());
  return KxObjectFactory().ObjectFromEntity(neighbour, occurrence_, iid, result);
}

HRESULT KxEntityView::GetWhole(MIxKind kind, REFIID iid, void** result) const {
  const std::vector<MIxENTITY> wholes = entity_.Related(kind);
  return GetNeighbour(wholes.empty() ? MIxENTITY() : wholes.front(), iid, result);
}

HRESULT KxEntityView::ListRelated(MIxKind kind, REFIID iid, void** result) const {
  KX_CLEAR_OUT(result);
  KX_TRY(Check());
  return KxObjectFactory().ListFromEntities(entity_.Related(kind), occurrence_, iid, result);
}

HRESULT KxEntityView::GetTransform(ZmGeMatrix3d& transform) const {
  KX_REQUIRE(entity_, FailMissing(entity_));
  return occurrence_ ? occurrence_->GetTransform(&transform) : S_OK;
}
