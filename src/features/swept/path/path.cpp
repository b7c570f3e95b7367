#include "features/swept/path/path.h"

#include <algorithm>

#include "apikit/keys.h"
#include "apikit/object_factory.h"
#include "core/enumerators/wires.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/sketch/views.h"
#include "features/hub/part_features.h"

namespace {

std::unique_ptr<ZmGeCurve3d> CurveOf(const RDxCurve2Traversal& traversal) {
  std::unique_ptr<ZmGeCurve3d> curve = RDxICurve2(traversal.GetCurve()).AllocZmGeCurve3d();
  if (!traversal.IsForward()) {
    curve->reverseParam();
  }
  return curve;
}

// A curve that is there, of a traversal that is.
HRESULT GetTraversal(const CKxPathEntity& entity, RDxCurve2Traversal*& traversal) {
  KX_TRY(entity.GetNode(traversal));
  KX_REQUIRE(RDxICurve2(traversal->GetCurve()), E_FAIL);
  return S_OK;
}

}  // namespace

HRESULT CKxPathEntity::get_Parent(Path** result) {
  return KxHandOut(&OwnerAs<CKxPath>(), result);
}

// The curves of sketches are handed out as they stand in the part, whatever the occurrence.
HRESULT CKxPathEntity::get_Curve(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetTraversal(*this, traversal));
  return KxMakeTransient(Factory(), *CurveOf(*traversal), result);
}

HRESULT CKxPathEntity::get_CurveType(CurveTypeEnum* type) {
  KX_CLEAR_OUT(type);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetTraversal(*this, traversal));
  const RDxICurve2 curve(traversal->GetCurve());
  const bool closed = curve.AllocZmGeCurve2d()->isClosed();
  switch (curve.GetGeometryEnum()) {
    case RDxGeometryEnum::kLine:
      return KxGetValue(kLineSegmentCurve, type);
    case RDxGeometryEnum::kArc:
      return KxGetValue(closed ? kCircleCurve : kCircularArcCurve, type);
    case RDxGeometryEnum::kEllipticArc:
      return KxGetValue(closed ? kEllipseCurve : kEllipticalArcCurve, type);
    case RDxGeometryEnum::kSpline:
    case RDxGeometryEnum::kRefSpline:
      return KxGetValue(kBSplineCurve, type);
    default:
      return E_UNEXPECTED;
  }
}

HRESULT CKxPathEntity::get_SketchEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetTraversal(*this, traversal));
  return Factory()->GetSketchGeometryObject(RDxIGeometry2(traversal->GetCurve()), Occurrence(),
                                            KX_IID_AND_OUT(result));
}

HRESULT CKxPathEntity::get_Reversed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));
  return KxGetFlag(!traversal->IsForward(), value);
}

HRESULT CKxPathEntity::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxCurve2Traversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));
  CComPtr<CKxPath> native;
  KX_TRY(OwnerAs<CKxPath>().GetNativePath(native));
  return KxHandOut(native->GetOrCreateEntityObject(*traversal), result);
}

CKxPath::CKxPath(CKxPartFeatures& hub, RSeIDed* path, IKxComponentOccurrence* occurrence)
    : KxCollection(hub, path, occurrence) {}

CKxPath::~CKxPath() {
  entities_.Clear();
  ReleaseLentLoop();
}

HRESULT CKxPath::get_Closed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  const RDxLoop3* loop = GetLoop3();
  KX_REQUIRE(loop, E_FAIL);
  return KxGetFlag(loop->IsClosed(), value);
}

HRESULT CKxPath::get_Wires(IDispatch** result) {
  KX_CLEAR_OUT(result);
  const RDxLoop3* loop = GetLoop3();
  KX_REQUIRE(loop, E_FAIL);
  const std::optional<MIxWire> wire = loop->GetWire();
  KX_REQUIRE(wire, E_FAIL);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(Factory()->GetObjectFactory(objects));
  KxObjectList wires;
  KX_TRY(objects->ObjectFromWire(*wire, KX_IID_AND_OUT(&wires.emplace_back())));
  CComPtr<Wires> list;
  KX_TRY(KxCreateWiresEnum(std::move(wires), &list));
  return KxHandOut(list, result);
}

RDxLoop3* CKxPath::GetLoop3() {
  RSeIDed* target = NodeRef().GetTarget();
  if (!target) {
    ReleaseLentLoop();
    return nullptr;
  }
  if (auto* own = KxMetaCast<RDxLoop3>(target)) {
    return own;
  }
  if (lent_) {
    return lent_.get();
  }
  auto* loop = KxMetaCast<RDxLoop>(target);
  if (!loop) {
    return nullptr;
  }
  lent_ = std::make_unique<RDxLoop3>();
  for (RDxCurve2Traversal* traversal : loop->GetTraversals()) {
    lent_->AddTraversal(*traversal);
  }
  return lent_.get();
}

HRESULT CKxPath::GetNativePath(CComPtr<CKxPath>& native) {
  native.Release();
  if (!InContext()) {
    native = this;
    return S_OK;
  }
  RSeIDed* target = NodeRef().GetTarget();
  KX_REQUIRE(target, E_FAIL);
  return OwnerAs<CKxPartFeatures>().GetOrCreatePathObject(target, nullptr, native);
}

CComPtr<CKxPathEntity> CKxPath::GetOrCreateEntityObject(RDxCurve2Traversal& traversal) {
  return entities_.GetOrCreate(&traversal, *this, &traversal, Occurrence());
}

HRESULT CKxPath::ListItems(RDxTraversals& traversals) {
  const RDxLoop3* loop = GetLoop3();
  KX_REQUIRE(loop, E_FAIL);
  traversals = loop->GetTraversals();
  return S_OK;
}

HRESULT CKxPath::WrapItem(RDxCurve2Traversal* const& traversal, PathEntity** result) {
  return KxHandOut(GetOrCreateEntityObject(*traversal), result);
}

HRESULT CKxPath::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxPath> native;
  KX_TRY(GetNativePath(native));
  return KxHandOut(native, result);
}

// A path's key says that it names the loop and not its sketch.
HRESULT CKxPath::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  RSeIDed* node = nullptr;
  KX_TRY(BeginKey(size, bytes, node));
  return KxRSe::MakeKey(*node, size, bytes, KxRSe::KeyKind::kLoop) == S_OK ? S_OK : E_FAIL;
}
