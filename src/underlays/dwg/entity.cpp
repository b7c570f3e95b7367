#include "underlays/dwg/entity.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "compmodel/underlays.h"
#include "core/transient.h"
#include "dwgsvc/geom_object.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "geomlib/line_seg.h"
#include "geomlib/nurb_curve.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "underlays/dwg/block_definition.h"
#include "underlays/dwg/component.h"
#include "underlays/dwg/lists.h"

namespace {

KxDwgGeomPath PathOf(const std::wstring& name, const CKxDWGEntityBase* parent) {
  KxDwgGeomPath path = parent ? parent->Path() : KxDwgGeomPath();
  if (!name.empty() && std::ranges::find(path, name) == path.end())
    path.push_back(name);
  return path;
}

}  // namespace

CKxDWGEntityBase::CKxDWGEntityBase(KxObject& owner, CKxImportedDWGComponentBase& component,
                                   const KxDwgRecord& record, LONG pieceIndex,
                                   CKxDWGEntityBase* parent, IKxComponentOccurrence* occurrence)
    : CKxDWGPathedIdentity(owner, occurrence),
      component_(component),
      drawingStamp_(component.DrawingStamp()),
      name_(record.name),
      type_(record.type),
      geometry_(record.geometry),
      path_(PathOf(record.name, parent)),
      parent_(parent),
      pieceIndex_(pieceIndex) {}

HRESULT CKxDWGEntityBase::CheckCurrent() const {
  // A component that is gone, or whose document is closed, says so first.
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(component_.GetGenerator(generator));
  KX_REQUIRE(component_.DrawingStamp() == drawingStamp_,
             KxFailBecause(E_FAIL,
                           L"the drawing that it was read from is no longer the "
                           L"underlay's"));
  return S_OK;
}

HRESULT CKxDWGEntityBase::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  KX_TRY(CheckCurrent());
  return CopyToBstr(name_, name);
}

// The component as its own document sees it, also for an entity seen through an occurrence.
HRESULT CKxDWGEntityBase::get_Parent(ImportedDWGComponent** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(component_.GetGenerator(generator));
  return component_.Components().GetComponentObject(generator, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxDWGEntityBase::get_ParentEntity(DWGEntity** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  if (!parent_)
    return S_OK;
  KX_REQUIRE(dynamic_cast<CKxDWGComplexEntityBase*>(parent_) ||
                 dynamic_cast<CKxDWGBlockReference*>(parent_),
             E_FAIL);
  return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(parent_)), IidOf<DWGEntity>(),
                   reinterpret_cast<void**>(result));
}

HRESULT CKxDWGEntityBase::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(component_.GetGenerator(generator));
  *result = KxObjectHandle(generator);
  return S_OK;
}

HRESULT CKxDWGEntityBase::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_FAIL);
  *result = {};
  KX_TRY(CheckCurrent());
  LONG code = 0;
  KX_TRY(GetPathedCode(code));
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(component_.GetGenerator(generator));
  FBxPath path;
  if (InContext())
    KX_TRY(Occurrence()->GetPath(&path));
  *result = FBxPathedObject(RDxFBxDwgUnderlayGeomObject(generator, path_, code, pieceIndex_),
                            std::move(path));
  return S_OK;
}

HRESULT CKxDWGEntityBase::GetPathedCode(LONG& code) const {
  code = static_cast<LONG>(type_);
  return S_OK;
}

HRESULT CKxDWGEntityBase::HandOutPoint(const ZmGePoint3d& point, bool placed, Point** result) {
  ZmGePoint3d handed = point;
  if (placed && InContext()) {
    ZmGeMatrix3d placement;
    KX_TRY(GetContextTransform(placement));
    handed = placement * point;
  }
  return KxMakeTransient(Factory(), handed, result);
}

HRESULT CKxDWGEntityBase::HandOutDirection(const ZmGeVector3d& direction, UnitVector** result) {
  return KxMakeTransient(Factory(), direction.normalized(), result);
}

// The kind of entity that the geometry is, for a record of any kind.
HRESULT CKxDWGEntity::GetPathedCode(LONG& code) const {
  switch (Geometry().kind) {
    case KxDwgGeometryKind::kNone:
      code = kDWGEntityObject;
      return S_OK;
    case KxDwgGeometryKind::kPoint:
      code = kDWGPointObject;
      return S_OK;
    case KxDwgGeometryKind::kCircArc:
      code = kDWGArcObject;
      return S_OK;
    case KxDwgGeometryKind::kEllipArc:
      code = kDWGEllipticalArcObject;
      return S_OK;
    case KxDwgGeometryKind::kLineSeg:
      code = kDWGLineObject;
      return S_OK;
    default:
      return KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                              L"an entity of a drawing that is no point, arc, elliptical arc or "
                              L"line stands for nothing in the model");
  }
}

HRESULT CKxDWGArc::get_Center(Point** result) {
  KX_CLEAR_OUT(result);
  const ZmGeCircArc3d* arc = nullptr;
  KX_TRY(GetCurve(KxDwgGeometryKind::kCircArc, arc));
  return HandOutPoint(arc->center(), false, result);
}

HRESULT CKxDWGArc::get_PlaneXAxis(UnitVector** result) {
  KX_CLEAR_OUT(result);
  const ZmGeCircArc3d* arc = nullptr;
  KX_TRY(GetCurve(KxDwgGeometryKind::kCircArc, arc));
  return HandOutDirection(arc->refVec(), result);
}

HRESULT CKxDWGEllipticalArc::get_Center(Point** result) {
  KX_CLEAR_OUT(result);
  const ZmGeEllipArc3d* arc = nullptr;
  KX_TRY(GetCurve(KxDwgGeometryKind::kEllipArc, arc));
  return HandOutPoint(arc->center(), false, result);
}

HRESULT CKxDWGEllipticalArc::get_PlaneXAxis(UnitVector** result) {
  KX_CLEAR_OUT(result);
  const ZmGeEllipArc3d* arc = nullptr;
  KX_TRY(GetCurve(KxDwgGeometryKind::kEllipArc, arc));
  return HandOutDirection(arc->majorAxis(), result);
}

HRESULT CKxDWGLine::get_Direction(UnitVector** result) {
  KX_CLEAR_OUT(result);
  const ZmGeLineSeg3d* line = nullptr;
  KX_TRY(GetCurve(KxDwgGeometryKind::kLineSeg, line));
  return HandOutDirection(line->direction(), result);
}

HRESULT CKxDWGLine::get_EndPoint(Point** result) {
  KX_CLEAR_OUT(result);
  const ZmGeLineSeg3d* line = nullptr;
  KX_TRY(GetCurve(KxDwgGeometryKind::kLineSeg, line));
  return HandOutPoint(line->endPoint(), false, result);
}

HRESULT CKxDWGLine::get_StartPoint(Point** result) {
  KX_CLEAR_OUT(result);
  const ZmGeLineSeg3d* line = nullptr;
  KX_TRY(GetCurve(KxDwgGeometryKind::kLineSeg, line));
  return HandOutPoint(line->startPoint(), false, result);
}

HRESULT CKxDWGPoint::get_Position(Point** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KX_REQUIRE(Geometry().kind == KxDwgGeometryKind::kPoint, E_FAIL);
  return HandOutPoint(Geometry().point, false, result);
}

// Only splines carry their points into the occurrence's space.
HRESULT CKxDWGSpline::GetEnd(bool start, Point** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KX_REQUIRE(Geometry().kind == KxDwgGeometryKind::kSpline && Geometry().curve, E_INVALIDARG);
  const ZmGeCurve3d& spline = *Geometry().curve;
  return HandOutPoint(start ? spline.startPoint() : spline.endPoint(), true, result);
}

HRESULT CKxDWGSpline::get_StartPoint(Point** result) {
  return GetEnd(true, result);
}

HRESULT CKxDWGSpline::get_EndPoint(Point** result) {
  return GetEnd(false, result);
}

CKxDWGBlockReference::CKxDWGBlockReference(KxObject& owner, CKxImportedDWGComponentBase& component,
                                           const KxDwgRecord& record, LONG pieceIndex,
                                           CKxDWGEntityBase* parent,
                                           IKxComponentOccurrence* occurrence)
    : CKxDWGEntityOf(owner, component, record, pieceIndex, parent, occurrence),
      placement_(record.placement) {}

HRESULT CKxDWGBlockReference::get_Definition(DWGBlockDefinition** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KX_REQUIRE(definition_, E_FAIL);
  return KxHandOut(CComPtr<CKxDWGBlockDefinition>(definition_), result);
}

// The one wrapper of an entity of the block stands for the copy in this insertion from now on.
HRESULT CKxDWGBlockReference::GetEntityInReference(IDispatch* entity, IDispatch** result) {
  KX_REQUIRE(entity && result, E_INVALIDARG);
  *result = nullptr;
  KX_TRY(CheckCurrent());
  auto* wrapper = dynamic_cast<CKxDWGEntityBase*>(KxObject::From(entity));
  KX_REQUIRE(wrapper && definition_, E_FAIL);
  // An entity of another underlay's drawing would be read by a path of this one.
  KX_REQUIRE(&wrapper->Component() == &Component(), E_FAIL);
  KX_REQUIRE(definition_->HasName(wrapper->Name()), E_FAIL);
  KxDwgGeomPath path = Path();
  path.push_back(wrapper->Name());
  wrapper->SetPath(std::move(path));
  return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(wrapper)), result);
}

HRESULT CKxDWGBlockReference::get_Transformation(Matrix** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxMakeTransient(Factory(), placement_, result);
}

HRESULT CKxDWGComplexEntityBase::ReadPieces(std::map<LONG, KxDwgGeometry>& pieces) const {
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(Component().GetGenerator(generator));
  IKxDwgUnderlayOperations* operations = nullptr;
  KX_TRY(Component().GetOperations(operations));
  return operations->GetPieces(*generator, Path(), pieces);
}

HRESULT CKxDWGComplexEntityBase::LoadPieces(CComPtr<CKxDWGEntitiesEnumerator>& pieces) {
  pieces = pieces_.Get();
  if (pieces)
    return S_OK;
  std::map<LONG, KxDwgGeometry> read;
  KX_TRY(ReadPieces(read));
  const CComPtr<CKxDWGEntitiesEnumerator> made =
      KxNew<CKxDWGEntitiesEnumerator>(*this, nullptr, this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  for (const auto& [index, geometry] : read) {
    KxDwgRecord record;
    record.name = Name();
    record.geometry = geometry;
    KX_REQUIRE(made->Add<CKxDWGEntity>(*made, Component(), record, index, this, Occurrence()),
               E_OUTOFMEMORY);
  }
  pieces = pieces_.Set(made);
  return S_OK;
}

HRESULT CKxDWGComplexEntityBase::LoadSegments(CComPtr<CKxDWGEntitySegmentsEnumerator>& segments) {
  segments = segments_.Get();
  if (segments)
    return S_OK;
  std::map<LONG, KxDwgGeometry> read;
  KX_TRY(ReadPieces(read));
  const CComPtr<CKxDWGEntitySegmentsEnumerator> made = KxNew<CKxDWGEntitySegmentsEnumerator>(*this);
  KX_REQUIRE(made, E_OUTOFMEMORY);
  for (const auto& [index, geometry] : read) {
    bool added = true;
    switch (geometry.kind) {
      case KxDwgGeometryKind::kCircArc:
        added = made->Add<CKxDWGEntityArcSegment>(*this, geometry, index, Occurrence());
        break;
      case KxDwgGeometryKind::kEllipArc:
        added = made->Add<CKxDWGEntityEllipticalArcSegment>(*this, geometry, index, Occurrence());
        break;
      case KxDwgGeometryKind::kLineSeg:
        added = made->Add<CKxDWGEntityLineSegment>(*this, geometry, index, Occurrence());
        break;
      case KxDwgGeometryKind::kSpline:
        added = made->Add<CKxDWGEntitySplineSegment>(*this, geometry, index, Occurrence());
        break;
      default:
        break;
    }
    KX_REQUIRE(added, E_OUTOFMEMORY);
  }
  segments = segments_.Set(made);
  return S_OK;
}

HRESULT CKxDWGComplexEntityBase::get_Entities(DWGEntitiesEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  CComPtr<CKxDWGEntitiesEnumerator> pieces;
  KX_REQUIRE(SUCCEEDED(LoadPieces(pieces)), E_FAIL);
  return KxHandOut(pieces, result);
}

HRESULT CKxDWGComplexEntityBase::get_Segments(DWGEntitySegmentsEnumerator** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  CComPtr<CKxDWGEntitySegmentsEnumerator> segments;
  KX_REQUIRE(SUCCEEDED(LoadSegments(segments)), E_FAIL);
  return KxHandOut(segments, result);
}

// Seen through an occurrence it answers its twin, which adds nothing of its own.
HRESULT CKxDWGPloxSupportedProxy::InternalQueryInterface(REFIID iid, void** result) {
  if (!InContext() &&
      (iid == IidOf<DWGPloxSupportedProxyProxy>() || iid == IidOf<IKxGeometryProxy>())) {
    *result = nullptr;
    return E_NOINTERFACE;
  }
  return Served::InternalQueryInterface(iid, result);
}
