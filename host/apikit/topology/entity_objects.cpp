#include "apikit/topology/entity_objects.h"

#include <string>
#include <string_view>

#include "apikit/call_boundary.h"
#include "apikit/topology/object_factory.h"
#include "apikit/transient_values.h"
#include "dsgmodel/body.h"
#include "geomlibx/surfaces.h"
#include "platform/atl/com_bstr.h"

namespace {

SurfaceTypeEnum SurfaceTypeOf(const ZmGeRoundSurface& surface) {
  switch (surface.type()) {
    case ZmGeEntityKind::kCone:
      return kConeSurface;
    case ZmGeEntityKind::kSphere:
      return kSphereSurface;
    case ZmGeEntityKind::kTorus:
      return kTorusSurface;
    default:
      return kCylinderSurface;
  }
}

SurfaceTypeEnum SurfaceTypeOf(const MIxFACE& face) {
  if (const ZmGeRoundSurface* round = face.RoundSurface()) {
    return SurfaceTypeOf(*round);
  }
  if (const MIxSweptSurface* swept = face.SweptSurface()) {
    const bool elliptical = swept->curve->isKindOf(ZmGeEntityKind::kEllipArc3d);
    return elliptical ? kEllipticalCylinderSurface : kBSplineSurface;
  }
  return face.Plane() ? kPlaneSurface : kUnknownSurface;
}

CurveTypeEnum CurveTypeOf(const MIxEDGE& edge) {
  if (edge.IsLinear()) {
    return kLineCurve;
  }
  if (edge.IsCircular()) {
    return kCircleCurve;
  }
  return edge.IsElliptical() ? kEllipseCurve : kBSplineCurve;
}

// What a member that asks for geometry answers for an entity of what this modeler cannot make.
HRESULT RequireGeometry(const MIxENTITY& entity, std::wstring_view kind) {
  if (!entity.IsPlaceholder()) {
    return S_OK;
  }
  return KxFailBecause(E_FAIL, L"the " + std::wstring(kind) +
                                   L" stands for what this modeler cannot make, and has no "
                                   L"geometry to ask about");
}

}  // namespace

HRESULT CKxSurfaceBody::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_TRY(view_.Check());
  return CopyToBstr(view_.Entity().Body()->GetName(), name);
}

HRESULT CKxSurfaceBody::get_RangeBox(Box** box) {
  KX_CLEAR_OUT(box);
  KX_TRY(view_.Check());
  KX_TRY(RequireGeometry(view_.Entity(), L"body"));
  // The box of the shape that the body's mass is measured on, with what each of its features
  // adds, as a flange does.
  const RDxMeasuredShape measured = view_.Entity().Body()->GetMeasuredShape();
  if (!measured.get()) {
    return KxFailBecause(E_FAIL, L"a feature of the body leaves its shape unknown");
  }
  return view_.HandOutPlaced(measured.get()->Bounds(), box);
}

HRESULT CKxFace::get_SurfaceType(SurfaceTypeEnum* type) {
  KX_CLEAR_OUT(type);
  KX_TRY(view_.Check());
  KX_TRY(RequireGeometry(Handle(), L"face"));
  return KxGetValue(SurfaceTypeOf(Handle()), type);
}

// A face's surface, as a value of its own kind, where its occurrence places it; a swept surface
// has no such value.
HRESULT CKxFace::get_Geometry(IDispatch** geometry) {
  KX_CLEAR_OUT(geometry);
  KX_TRY(view_.Check());
  KX_TRY(RequireGeometry(Handle(), L"face"));
  if (const ZmGePlane* plane = Handle().Plane()) {
    return view_.HandOutPlaced(ZmGePlane(*plane), geometry);
  }
  const ZmGeRoundSurface* round = Handle().RoundSurface();
  KX_REQUIRE(round, E_FAIL);
  switch (round->type()) {
    case ZmGeEntityKind::kCylinder:
      return view_.HandOutPlaced(ZmGeCylinder(static_cast<const ZmGeCylinder&>(*round)), geometry);
    case ZmGeEntityKind::kCone:
      return view_.HandOutPlaced(ZmGeCone(static_cast<const ZmGeCone&>(*round)), geometry);
    case ZmGeEntityKind::kSphere:
      return view_.HandOutPlaced(ZmGeSphere(static_cast<const ZmGeSphere&>(*round)), geometry);
    case ZmGeEntityKind::kTorus:
      return view_.HandOutPlaced(ZmGeTorus(static_cast<const ZmGeTorus&>(*round)), geometry);
    default:
      return E_FAIL;
  }
}

HRESULT CKxFace::get_Area(double* area) {
  KX_CLEAR_OUT(area);
  KX_TRY(view_.Check());
  const std::optional<double>& known = Handle().Element()->area;
  KX_REQUIRE(!Handle().IsPlaceholder() && known,
             KxFailBecause(E_FAIL, L"the area of the face is beyond this modeler"));
  return KxGetValue(*known, area);
}

HRESULT CKxFaceShell::get_Type(LONG* type) {
  constexpr LONG kProxyOffset = 0x70;
  return KxGetValue(kFaceShellObject + (view_.Occurrence() ? kProxyOffset : 0), type);
}

HRESULT CKxFaceShell::get_SurfaceBody(SurfaceBody** body) {
  KX_CLEAR_OUT(body);
  KX_TRY(view_.Check());
  return view_.GetNeighbour(view_.Entity(), KX_IID_AND_OUT(body));
}

HRESULT CKxFaceShell::get_NativeObject(REFIID iid, void** result) {
  KX_TRY(view_.Check());
  return KxObjectFactory().ShellOfBody(MIxBODY(view_.Entity()), nullptr, iid, result);
}

HRESULT CKxFace::get_SurfaceBody(SurfaceBody** body) {
  return view_.GetWhole(MIxKind::kBody, KX_IID_AND_OUT(body));
}

HRESULT CKxFace::get_EdgeLoops(ObjectsEnumerator** loops) {
  return view_.ListRelated(MIxKind::kLoop, KX_IID_AND_OUT(loops));
}

HRESULT CKxFace::GetSurfaceIdentifier(GUID* identifier) {
  KX_CLEAR_OUT(identifier);
  KX_TRY(view_.Check());
  KX_TRY(RequireGeometry(Handle(), L"face"));
  return KxGetValue(Handle().Plane() ? IidOf<IKxValue<ZmGePlane>>() : GUID(), identifier);
}

HRESULT CKxEdgeLoop::get_Face(Face** face) {
  return view_.GetWhole(MIxKind::kFace, KX_IID_AND_OUT(face));
}

HRESULT CKxEdge::get_CurveType(CurveTypeEnum* type) {
  KX_CLEAR_OUT(type);
  KX_TRY(view_.Check());
  KX_TRY(RequireGeometry(Handle(), L"edge"));
  return KxGetValue(CurveTypeOf(Handle()), type);
}

HRESULT CKxEdge::get_Geometry(IDispatch** geometry) {
  KX_CLEAR_OUT(geometry);
  KX_TRY(view_.Check());
  KX_TRY(RequireGeometry(Handle(), L"edge"));
  return view_.HandOutPlaced(*Handle().Curve()->clone(), geometry);
}

HRESULT CKxEdge::get_StartVertex(Vertex** vertex) {
  return view_.GetNeighbour(Handle().StartVertex(), KX_IID_AND_OUT(vertex));
}

HRESULT CKxEdge::get_StopVertex(Vertex** vertex) {
  return view_.GetNeighbour(Handle().EndVertex(), KX_IID_AND_OUT(vertex));
}

HRESULT CKxEdge::GetCurveIdentifier(GUID* identifier) {
  KX_CLEAR_OUT(identifier);
  KX_TRY(view_.Check());
  KX_TRY(RequireGeometry(Handle(), L"edge"));
  return KxGetValue(Handle().IsLinear() ? IidOf<IKxValue<ZmGeLine3d>>() : GUID(), identifier);
}

HRESULT CKxVertex::get_Point(Point** point) {
  KX_CLEAR_OUT(point);
  KX_TRY(view_.Check());
  KX_TRY(RequireGeometry(view_.Entity(), L"vertex"));
  return view_.HandOutPlaced(ZmGePoint3d(*MIxVERTEX(view_.Entity()).Point()), point);
}
