/*
 * Answers questions about a face, edge or vertex picked on a mesh body, from the facets, point and
 * tolerance stored when the pick was made. Geometry is worked out afresh on each call: the body
 * and the occurrence's placement are fetched first, the mesh operations then compute in the body's
 * space, and the placement is applied last, to the result. Edges and faces each have two sources
 * of geometry, tried in a fixed order, and their type getters follow the same order so that both
 * answers agree. Paths, keys and containing occurrences depend on whether the pick holds an
 * occurrence.
 */
#include "underlays/meshes/picks.h"

#include <cmath>
#include <iterator>
#include <variant>

#include "apikit/database.h"
#include "apikit/keys.h"
#include "core/factory/private_factory.h"
#include "core/transient.h"
#include "dsgmodel/mesh.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/line.h"
#include "geomlib/line_seg.h"
#include "geomlib/plane.h"
#include "idl/topology.h"
#include "meshsvc/mesh_operations.h"
#include "modelquery/blend.h"
#include "objpaths/pathed_object.h"
#include "underlays/meshes/entity.h"
#include "underlays/meshes/mesh_services.h"

// The facet lists are compared element by element, so {4, 7} and {7, 4} do not match: the stored
// order is part of what identifies a pick.
bool KxMeshPick::Matches(const KxMeshPick& other) const {
  return facets == other.facets && point == other.point &&
         std::abs(tolerance - other.tolerance) <= mix::get_resabs();
}

CKxMeshPickBase::CKxMeshPickBase(CKxMeshFeatureEntity& owner, KxMeshPick pick,
                                 IKxComponentOccurrence* occurrence, LONG pickType)
    : CKxCalvoraObject(KxOwner(owner)),
      pick_(std::move(pick)),
      occurrence_(occurrence),
      pickType_(pickType) {}

CKxMeshFeatureEntity& CKxMeshPickBase::Entity() const {
  return OwnerAs<CKxMeshFeatureEntity>();
}

HRESULT CKxMeshPickBase::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_FAIL);
  *result = {};
  // The node is looked up on each call and not kept, so a body that no longer exists is met here
  // as a failure instead of a stale pointer.
  auto* body = Entity().NodeAs<RDxMeshBody>();
  KX_REQUIRE(body, KxFailGone());
  FBxPath path;
  // Without an occurrence the path stays empty, and the mesh object alone names the pick.
  if (InContext())
    KX_TRY(occurrence_->GetPath(&path));
  *result = FBxPathedObject(
      RDxMeshFBxObject(body, {pick_.facets, pick_.point, pick_.tolerance}, pickType_),
      std::move(path));
  return S_OK;
}

HRESULT CKxMeshPickBase::get_MeshFeature(MeshFeature** result) {
  KX_CLEAR_OUT(result);
  return Entity().get_Parent(result);
}

HRESULT CKxMeshPickBase::get_Parent(MeshFeatureEntity** result) {
  KX_CLEAR_OUT(result);
  return Entity().QueryInterface(KX_IID_AND_OUT(result));
}

// A pick offers a reference key through KeyImpl, but no object type, transient key or revision id:
// these three answer E_NOTIMPL and leave their outputs unwritten.
HRESULT CKxMeshPickBase::ObjectTypeImpl(GUID*) {
  return E_NOTIMPL;
}

HRESULT CKxMeshPickBase::TransientKeyImpl(ULONG*) {
  return E_NOTIMPL;
}

HRESULT CKxMeshPickBase::RevisionIdImpl(GUID*) {
  return E_NOTIMPL;
}

HRESULT CKxMeshPickBase::KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) {
  KX_TRY(ClearKey(size, bytes));
  // Checked before either route, so neither a direct key nor a proxy key is made for a pick
  // without facets.
  KX_REQUIRE(!pick_.facets.empty(), E_FAIL);
  // Through an occurrence the key is built of two things: the key of the same pick seen directly,
  // and the occurrence. The key service comes from the document that the occurrence stands in, not
  // from this pick's own factory.
  if (InContext()) {
    CComPtr<IKxReferenceKey> native;
    KX_TRY(GetNativeKey(native));
    CComPtr<IKxDatabase> assembly;
    IKxKeyService* keys = nullptr;
    KX_TRY(occurrence_->GetContextDocument(KX_IID_AND_OUT(&assembly)));
    KX_TRY(assembly->GetKeyService(&keys));
    KX_REQUIRE(keys, E_FAIL);
    return keys->MakeProxyKey(keyContext, native, occurrence_, size, bytes);
  }
  // Seen directly, the pathed object has an empty path, so its object part carries the whole pick
  // and is all that the factory needs.
  FBxPathedObject pathed;
  KX_TRY(GetPathedObject(&pathed));
  KX_REQUIRE(Factory(), E_FAIL);
  return Factory()->GetMeshPickKey(pathed.Object(), size, bytes);
}

HRESULT CKxMeshPickBase::GetPlacedBody(RDxMeshBody*& body, ZmGeMatrix3d& placement) const {
  // Reset first, so that a direct pick leaves with the identity and a failed call leaves no
  // placement from an earlier use.
  placement = {};
  KX_TRY(Entity().GetNode(body));
  if (InContext())
    KX_TRY(occurrence_->GetTransform(&placement));
  return S_OK;
}

// A pick is kept in the body's space whatever shows it, so that a pick seen through an
// occurrence and the same pick seen directly stand for one edge or corner.
HRESULT CKxMeshPickBase::GetPointInBody(ZmGePoint3d& point) const {
  // The body is fetched only so that its failure is passed on. The stored point is already in the
  // body's space and needs no conversion.
  RDxMeshBody* body = nullptr;
  KX_TRY(Entity().GetNode(body));
  point = pick_.point;
  return S_OK;
}

HRESULT CKxMeshPickBase::GetContainingOccurrence(ComponentOccurrence** result) {
  KX_CLEAR_OUT(result);
  // For a pick seen directly this is a failure, not a success with a null result.
  KX_REQUIRE(occurrence_, E_FAIL);
  return KxHandOut(occurrence_, result);
}

// Asks for the curve declared for the facets and, on any failure, builds a straight segment from
// the facet edge nearest the pick point. Both sources are in the body's space, so the placement is
// applied once, at the end, whichever was used.
HRESULT CKxMeshEdge::GetCurve(std::unique_ptr<ZmGeCurve3d>& curve) {
  curve.reset();
  RDxMeshBody* body = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(GetPlacedBody(body, placement));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  if (FAILED(operations->GetDeclaredCurve(*body, Pick().facets, curve))) {
    ZmGePoint3d point;
    KX_TRY(GetPointInBody(point));
    ZmGePoint3d start;
    ZmGePoint3d end;
    KX_TRY(operations->GetNearestEdge(*body, Pick().facets, point, start, end));
    curve = std::make_unique<ZmGeLineSeg3d>(start, end);
  }
  // The segment is built only when the declared curve fails, so a success that hands back no curve
  // ends here.
  KX_REQUIRE(curve, E_FAIL);
  curve->transformBy(placement);
  return S_OK;
}

// Has no fallback of its own: its failure is what sends get_Geometry and get_GeometryType on to
// GetCurve.
HRESULT CKxMeshEdge::GetDeclaredLine(ZmGeLine3d& line) {
  RDxMeshBody* body = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(GetPlacedBody(body, placement));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  KX_TRY(operations->GetDeclaredLine(*body, Pick().facets, line));
  line.transformBy(placement);
  return S_OK;
}

HRESULT CKxMeshEdge::get_Geometry(IDispatch** result) {
  KX_CLEAR_OUT(result);
  ZmGeLine3d line;
  // The line must be tried before GetCurve, which falls back to a facet edge and could so answer
  // with a bounded segment where an endless line is declared.
  if (SUCCEEDED(GetDeclaredLine(line)))
    return KxMakeTransient(Factory(), line, result);
  std::unique_ptr<ZmGeCurve3d> curve;
  KX_TRY(GetCurve(curve));
  return KxMakeTransient(Factory(), *curve, result);
}

// By the curve's kind, and whether it closes. A line without ends is straight and open.
HRESULT CKxMeshEdge::get_GeometryType(LONG* type) {
  KX_CLEAR_OUT(type);
  ZmGeLine3d line;
  if (SUCCEEDED(GetDeclaredLine(line)))
    return KxGetValue(LONG{kLineSegmentCurve}, type);
  std::unique_ptr<ZmGeCurve3d> curve;
  CurveTypeEnum kind = kUnknownCurve;
  // A curve that cannot be had is no error here: the kind stays kUnknownCurve and the call
  // succeeds, whereas get_Geometry returns the failure.
  if (SUCCEEDED(GetCurve(curve))) {
    const bool closed = curve->isClosed();
    // A quarter circle is open and gives kCircularArcCurve; a full turn is closed and gives
    // kCircleCurve. Whatever is neither a segment nor a circular or elliptical arc is reported as
    // a B-spline.
    if (dynamic_cast<const ZmGeLineSeg3d*>(curve.get()))
      kind = closed ? kLineCurve : kLineSegmentCurve;
    else if (dynamic_cast<const ZmGeCircArc3d*>(curve.get()))
      kind = closed ? kCircleCurve : kCircularArcCurve;
    else if (dynamic_cast<const ZmGeEllipArc3d*>(curve.get()))
      kind = closed ? kEllipseCurve : kEllipticalArcCurve;
    else
      kind = kBSplineCurve;
  }
  return KxGetValue(LONG{kind}, type);
}

// A transient boundary representation needs a modelling kernel.
HRESULT CKxMeshEdge::get_TransientEdgeMember(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxMeshEdge::get_TransientEdge(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxMeshEdge::get_NativeObject(MeshEdge** result) {
  KX_CLEAR_OUT(result);
  // The native entity is given the same pick with a null occurrence, so the result is the pick
  // seen directly. GetNativeKey relies on this when a proxy's key is built.
  CComPtr<CKxMeshFeatureEntity> native;
  KX_TRY(Entity().GetNativeEntity(native));
  return native->GetEdgeObject(Pick(), nullptr, result);
}

HRESULT CKxMeshFace::GetPlane(ZmGePoint3d& root, ZmGeVector3d& normal) {
  RDxMeshBody* body = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(GetPlacedBody(body, placement));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  KX_TRY(operations->GetFacePlane(*body, Pick().facets, root, normal));
  root.transformBy(placement);
  // A placement that scales would change the normal's length, so it is normalised again: scaled by
  // 2, (0, 0, 1) becomes (0, 0, 2) and is brought back to (0, 0, 1).
  normal = (placement * normal).normalized();
  return S_OK;
}

HRESULT CKxMeshFace::GetDeclaredSurface(std::optional<ZmGeCurvedSurface>& surface) {
  surface.reset();
  RDxMeshBody* body = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(GetPlacedBody(body, placement));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  KX_TRY(operations->GetDeclaredSurface(*body, Pick().facets, surface));
  KX_REQUIRE(surface, E_FAIL);
  // The variant holds one of several surface classes; visiting it by reference moves the held
  // surface in place.
  std::visit([&](auto& kind) { kind.transformBy(placement); }, *surface);
  return S_OK;
}

HRESULT CKxMeshFace::get_Geometry(IDispatch** result) {
  KX_CLEAR_OUT(result);
  ZmGePoint3d root;
  ZmGeVector3d normal;
  // Any failure of GetPlane leads on to the declared surface, even a missing body.
  // GetDeclaredSurface then fetches the body again, and its error is the one returned.
  if (SUCCEEDED(GetPlane(root, normal)))
    return KxMakeTransient(Factory(), ZmGePlane(root, normal), result);
  std::optional<ZmGeCurvedSurface> surface;
  KX_TRY(GetDeclaredSurface(surface));
  return std::visit([&](const auto& kind) { return KxMakeTransient(Factory(), kind, result); },
                    *surface);
}

HRESULT CKxMeshFace::get_SurfaceType(LONG* type) {
  KX_CLEAR_OUT(type);
  ZmGePoint3d root;
  ZmGeVector3d normal;
  if (SUCCEEDED(GetPlane(root, normal)))
    return KxGetValue(LONG{kPlaneSurface}, type);
  // In the order of the kinds that ZmGeCurvedSurface holds.
  constexpr SurfaceTypeEnum kKinds[] = {
      kCylinderSurface,           kConeSurface,           kSphereSurface, kTorusSurface,
      kEllipticalCylinderSurface, kEllipticalConeSurface, kBSplineSurface};
  // Stops the build when a kind is added to the variant or dropped from it. A mere change of order
  // passes, so the table must be kept in step by hand: index 2, for example, always reads
  // kSphereSurface.
  static_assert(std::size(kKinds) == std::variant_size_v<ZmGeCurvedSurface>);
  std::optional<ZmGeCurvedSurface> surface;
  const bool found = SUCCEEDED(GetDeclaredSurface(surface));
  // The index is read only when a surface was found; otherwise the answer is kUnknownSurface, with
  // success.
  return KxGetValue(LONG{found ? kKinds[surface->index()] : kUnknownSurface}, type);
}

HRESULT CKxMeshFace::get_TransientFaceMember(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxMeshFace::get_TransientFace(IDispatch** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

HRESULT CKxMeshFace::get_NativeObject(MeshFace** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxMeshFeatureEntity> native;
  KX_TRY(Entity().GetNativeEntity(native));
  return native->GetFaceObject(Pick(), nullptr, result);
}

HRESULT CKxMeshVertex::get_Point(Point** result) {
  KX_CLEAR_OUT(result);
  RDxMeshBody* body = nullptr;
  ZmGeMatrix3d placement;
  KX_TRY(GetPlacedBody(body, placement));
  ZmGePoint3d point;
  KX_TRY(GetPointInBody(point));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  ZmGePoint3d corner;
  // The search compares the pick point with corners in the body's space, so only the corner found
  // is placed. Placing the point beforehand would mix two spaces and could pick the wrong corner.
  KX_TRY(operations->GetNearestCorner(*body, Pick().facets, point, corner));
  corner.transformBy(placement);
  return KxMakeTransient(Factory(), corner, result);
}

HRESULT CKxMeshVertex::get_NativeObject(MeshVertex** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxMeshFeatureEntity> native;
  KX_TRY(Entity().GetNativeEntity(native));
  return native->GetVertexObject(Pick(), nullptr, result);
}
