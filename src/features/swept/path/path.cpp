/*
 * Wraps a chain of curves, and each curve in it, as objects that a client can read. CKxPath
 * answers through GetLoop3, which yields the chain itself or, for a loop of a sketch, a chain
 * built on first need and kept in lent_. ListItems hands the steps of that chain to the collection
 * base, and WrapItem turns each into an entity object through the path's own cache. KxPathCache
 * does the like for whole paths, keyed by node and occurrence.
 */
#include "features/swept/path/path.h"

#include <algorithm>

#include "apikit/keys.h"
#include "apikit/object_factory.h"
#include "core/enumerators/wires.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/geometry3_kinds.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/sketch/views.h"
#include "dsgmodel/sketch3d/spline3.h"
#include "features/hub/part_features.h"

namespace {

// A curve that is there, of a traversal that is.
HRESULT GetTraversal(const CKxPathEntity& entity, RDxCurveTraversal*& traversal) {
  KX_TRY(entity.GetNode(traversal));
  KX_REQUIRE(traversal->HasCurve(), E_FAIL);
  return S_OK;
}

// The stored kind does not tell a full circle from a part of one, so closedness picks the code: a
// closed kArc gives kCircleCurve, an open one kCircularArcCurve, and ellipses go the same way. 0
// stands for a kind without a code, which get_CurveType refuses.
LONG CurveTypeOf(const RDxCurve2Traversal& traversal) {
  const RDxICurve2 curve(traversal.GetCurve());
  const bool closed = curve.AllocZmGeCurve2d()->isClosed();
  switch (curve.GetGeometryEnum()) {
    case RDxGeometryEnum::kLine:
      return kLineSegmentCurve;
    case RDxGeometryEnum::kArc:
      return closed ? kCircleCurve : kCircularArcCurve;
    case RDxGeometryEnum::kEllipticArc:
      return closed ? kEllipseCurve : kEllipticalArcCurve;
    case RDxGeometryEnum::kSpline:
    case RDxGeometryEnum::kRefSpline:
      return kBSplineCurve;
    default:
      return 0;
  }
}

// Here the class of the curve decides, not an enumerator; whatever is no line, circle or spline
// gives 0.
LONG CurveTypeOf(const RDxCurve3Traversal& traversal) {
  const RDxCurve3* curve = traversal.GetCurve3();
  if (KxIsA<RDxLine3>(curve)) {
    return kLineSegmentCurve;
  }
  if (KxIsA<RDxCircle3>(curve)) {
    return curve->IsOpen() ? kCircularArcCurve : kCircleCurve;
  }
  return KxIsA<RDxSpline3, RDxRefSpline3>(curve) ? LONG{kBSplineCurve} : LONG{0};
}

}  // namespace

HRESULT CKxPathEntity::get_Parent(Path** result) {
  return KxHandOut(&OwnerAs<CKxPath>(), result);
}

// The curves of sketches in a plane are handed out as they stand in the part, whatever the
// occurrence; those of 3D sketches are moved into the occurrence's place.
HRESULT CKxPathEntity::get_Curve(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCurveTraversal* traversal = nullptr;
  KX_TRY(GetTraversal(*this, traversal));
  // The curve is allocated for this call and owned here, so moving it by the occurrence's
  // transform below leaves the sketch as it is.
  const std::unique_ptr<ZmGeCurve3d> curve = traversal->AllocFollowedCurve3d();
  KX_REQUIRE(curve, E_FAIL);
  if (InContext() && KxIsA<RDxCurve3Traversal>(traversal)) {
    ZmGeMatrix3d transform;
    KX_TRY(GetContextTransform(transform));
    curve->transformBy(transform);
  }
  return KxMakeTransient(Factory(), *curve, result);
}

HRESULT CKxPathEntity::get_CurveType(CurveTypeEnum* type) {
  KX_CLEAR_OUT(type);
  RDxCurveTraversal* traversal = nullptr;
  KX_TRY(GetTraversal(*this, traversal));
  LONG code = 0;
  if (const auto* planar = KxMetaCast<RDxCurve2Traversal>(traversal)) {
    code = CurveTypeOf(*planar);
  } else if (const auto* spatial = KxMetaCast<RDxCurve3Traversal>(traversal)) {
    code = CurveTypeOf(*spatial);
  }
  // A traversal that is neither planar nor 3D leaves the code at 0 too, so one check covers it and
  // a curve of unknown kind.
  KX_REQUIRE(code, E_UNEXPECTED);
  return KxGetValue(static_cast<CurveTypeEnum>(code), type);
}

HRESULT CKxPathEntity::get_SketchEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxCurveTraversal* traversal = nullptr;
  KX_TRY(GetTraversal(*this, traversal));
  // A 3D curve is itself the node that the factory looks up, while a curve in a plane is reached
  // through a geometry view, so each takes its own call. Both pass the occurrence, which keeps the
  // sketch entity in the context of the path entity.
  if (const auto* spatial = KxMetaCast<RDxCurve3Traversal>(traversal)) {
    return Factory()->GetObjectFromRefInContext(spatial->GetCurve3(), Occurrence(),
                                                KX_IID_AND_OUT(result));
  }
  const auto* planar = KxMetaCast<RDxCurve2Traversal>(traversal);
  KX_REQUIRE(planar, E_FAIL);
  return Factory()->GetSketchGeometryObject(RDxIGeometry2(planar->GetCurve()), Occurrence(),
                                            KX_IID_AND_OUT(result));
}

HRESULT CKxPathEntity::get_Reversed(VARIANT_BOOL* value) {
  KX_CLEAR_OUT(value);
  RDxCurveTraversal* traversal = nullptr;
  // Asks for the node directly and not through GetTraversal, so the direction can be read even
  // when the step has no curve.
  KX_TRY(GetNode(traversal));
  return KxGetFlag(!traversal->IsForward(), value);
}

HRESULT CKxPathEntity::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  RDxCurveTraversal* traversal = nullptr;
  KX_TRY(GetNode(traversal));
  // The native entity comes from the native path's own cache, under the same traversal, so the
  // path has to be found first.
  CComPtr<CKxPath> native;
  KX_TRY(OwnerAs<CKxPath>().GetNativePath(native));
  return KxHandOut(native->GetOrCreateEntityObject(*traversal), result);
}

CKxPath::CKxPath(KxObject& hub, RSeIDed* path, IKxComponentOccurrence* occurrence)
    : KxCollection(hub, path, occurrence) {}

CKxPath::~CKxPath() {
  // Members are destroyed in reverse order of declaration, which would drop lent_ before
  // entities_. Clearing by hand turns that round: the entities over the steps go first, then the
  // chain that refers to those steps.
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

// A chain is returned as it is, a loop of a sketch through the lent chain, and any other node
// gives null. A caller that keeps the pointer must keep the path as well, since the lent chain
// dies with it.
RDxLoop3* CKxPath::GetLoop3() {
  RSeIDed* target = NodeRef().GetTarget();
  if (!target) {
    ReleaseLentLoop();
    KxNoteGone(NodeRef());
    return nullptr;
  }
  if (auto* own = KxMetaCast<RDxLoop3>(target)) {
    return own;
  }
  // Built once and reused, so a pointer handed out earlier stays valid over further calls while
  // the target lives.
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
  KX_REQUIRE(target, KxFailGone());
  // The hub is known here only as a KxObject, so KxPathOwner has to be reached by a dynamic_cast;
  // a hub that does not implement it gives E_FAIL.
  auto* owner = dynamic_cast<KxPathOwner*>(&OwnerAs<KxObject>());
  KX_REQUIRE(owner, E_FAIL);
  return owner->GetOrCreatePathObject(target, nullptr, native);
}

CComPtr<CKxPathEntity> CKxPath::GetOrCreateEntityObject(RDxCurveTraversal& traversal) {
  // The traversal serves twice, as the key of the cache and as the node that a new entity wraps.
  // The path goes along as the owner, which get_Parent and GetNativeObject of the entity rely on.
  return entities_.GetOrCreate(&traversal, *this, &traversal, Occurrence());
}

HRESULT CKxPath::ListItems(Entries& traversals) {
  const RDxLoop3* loop = GetLoop3();
  KX_REQUIRE(loop, E_FAIL);
  // GetSteps covers steps over 3D curves too, whereas GetTraversals yields the planar ones alone.
  traversals = loop->GetSteps();
  return S_OK;
}

HRESULT CKxPath::WrapItem(RDxCurveTraversal* const& traversal, PathEntity** result) {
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
  // Success codes other than S_OK count as failure here, so a client gets either a key or E_FAIL.
  return KxRSe::MakeKey(*node, size, bytes, KxRSe::KeyKind::kLoop) == S_OK ? S_OK : E_FAIL;
}

HRESULT KxPathCache::GetOrCreate(KxObject& hub, RSeIDed* path, IKxComponentOccurrence* context,
                                 CComPtr<CKxPath>& object) {
  object.Release();
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // own arguments.
  KX_REQUIRE((KxIsA<RDxLoop3, RDxLoop>(path)), E_INVALIDARG);
  // The occurrence is part of the key, so one loop seen directly and through two occurrences has
  // three path objects.
  object = paths_.GetOrCreate({path, context}, hub, path, context);
  return object ? S_OK : E_OUTOFMEMORY;
}

HRESULT KxPathCache::Get(KxObject& hub, RSeIDed* path, IKxComponentOccurrence* context, REFIID iid,
                         void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxPath> object;
  KX_TRY(GetOrCreate(hub, path, context, object));
  return KxHandOut(object, iid, result);
}
