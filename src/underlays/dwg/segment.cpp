#include "underlays/dwg/segment.h"

#include <cmath>
#include <numbers>

#include "compmodel/underlays.h"
#include "core/transient.h"
#include "dwgsvc/geom_object.h"
#include "geomlib/circ_arc.h"
#include "geomlib/ellip_arc.h"
#include "objpaths/pathed_object.h"
#include "underlays/dwg/component.h"
#include "underlays/dwg/entity.h"

double KxDwgSweepAngle(double start, double end) {
  constexpr double kTurn = 2 * std::numbers::pi;
  const auto reduce = [](double angle) {
    const double reduced = std::fmod(angle, kTurn);
    return reduced < 0 ? reduced + kTurn : reduced;
  };
  const double from = reduce(start);
  const double to = reduce(end);
  return to > from ? to - from : to + (kTurn - from);
}

CKxDWGEntitySegmentBase::CKxDWGEntitySegmentBase(KxObject& owner, CKxDWGComplexEntityBase& parent,
                                                 const KxDwgGeometry& geometry, LONG pieceIndex,
                                                 IKxComponentOccurrence* occurrence)
    : CKxDWGPathedIdentity(owner, occurrence),
      parent_(parent),
      geometry_(geometry),
      pieceIndex_(pieceIndex) {}

HRESULT CKxDWGEntitySegmentBase::CheckCurrent() const {
  return parent_.CheckCurrent();
}

HRESULT CKxDWGEntitySegmentBase::get_Parent(DWGEntity** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxHandOut(CComPtr<KxObject>(dynamic_cast<KxObject*>(&parent_)), IidOf<DWGEntity>(),
                   reinterpret_cast<void**>(result));
}

HRESULT CKxDWGEntitySegmentBase::GetObject(KxObjectHandle* result) {
  return parent_.GetObject(result);
}

HRESULT CKxDWGEntitySegmentBase::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_FAIL);
  *result = {};
  KX_TRY(CheckCurrent());
  LONG code = kDWGEntityObject;
  switch (geometry_.kind) {
    case KxDwgGeometryKind::kNone:
      break;
    case KxDwgGeometryKind::kLineSeg:
      code = kDWGEntityLineSegmentObject;
      break;
    case KxDwgGeometryKind::kCircArc:
      code = kDWGEntityArcSegmentObject;
      break;
    case KxDwgGeometryKind::kEllipArc:
      code = kDWGEntityEllipticalArcSegmentObject;
      break;
    case KxDwgGeometryKind::kSpline:
      code = kDWGEntitySplineSegmentObject;
      break;
    default:
      return E_FAIL;
  }
  RDxDwgUnderlayGenerator* generator = nullptr;
  KX_TRY(parent_.Component().GetGenerator(generator));
  FBxPath path;
  if (InContext())
    KX_TRY(Occurrence()->GetPath(&path));
  *result = FBxPathedObject(
      RDxFBxDwgUnderlayGeomObject(generator, parent_.Path(), code, pieceIndex_), std::move(path));
  return S_OK;
}

HRESULT CKxDWGEntitySegmentBase::GetPlacedGeometry(KxDwgGeometryKind kind,
                                                   KxDwgGeometry& geometry) const {
  KX_TRY(CheckCurrent());
  KX_REQUIRE(geometry_.kind == kind && geometry_.curve, E_FAIL);
  geometry = geometry_;
  if (InContext()) {
    ZmGeMatrix3d placement;
    KX_TRY(GetContextTransform(placement));
    geometry = geometry_.TransformedBy(placement);
  }
  return S_OK;
}

// A closed arc is handed out as its circle or ellipse; an open one keeps its start and sweep.
HRESULT CKxDWGEntitySegmentBase::HandOutCurve(KxDwgGeometryKind kind, IDispatch** result) {
  KX_CLEAR_OUT(result);
  KxDwgGeometry geometry;
  KX_TRY(GetPlacedGeometry(kind, geometry));
  const ZmGeCurve3d& curve = *geometry.curve;
  if (kind == KxDwgGeometryKind::kCircArc) {
    const auto& arc = static_cast<const ZmGeCircArc3d&>(curve);
    const ZmGeCircArc3d made(arc.center(), arc.normal(), arc.refVec(), arc.radius(), arc.startAng(),
                             KxDwgSweepAngle(arc.startAng(), arc.endAng()));
    return KxMakeTransient(Factory(), static_cast<const ZmGeCurve3d&>(made), result);
  }
  if (kind == KxDwgGeometryKind::kEllipArc) {
    const auto& arc = static_cast<const ZmGeEllipArc3d&>(curve);
    const ZmGeEllipArc3d made(arc.center(), arc.majorAxis(), arc.minorAxis(), arc.majorRadius(),
                              arc.minorRadius(), arc.startAng(),
                              KxDwgSweepAngle(arc.startAng(), arc.endAng()));
    return KxMakeTransient(Factory(), static_cast<const ZmGeCurve3d&>(made), result);
  }
  return KxMakeTransient(Factory(), curve, result);
}

HRESULT CKxDWGEntitySegmentBase::HandOutEnd(bool start, Point** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KX_REQUIRE(geometry_.kind == KxDwgGeometryKind::kSpline && geometry_.curve, E_INVALIDARG);
  KxDwgGeometry geometry;
  KX_TRY(GetPlacedGeometry(KxDwgGeometryKind::kSpline, geometry));
  return KxMakeTransient(Factory(),
                         start ? geometry.curve->startPoint() : geometry.curve->endPoint(), result);
}

HRESULT CKxDWGEntityArcSegment::get_Geometry(IDispatch** result) {
  return HandOutCurve(KxDwgGeometryKind::kCircArc, result);
}

HRESULT CKxDWGEntityEllipticalArcSegment::get_Geometry(IDispatch** result) {
  return HandOutCurve(KxDwgGeometryKind::kEllipArc, result);
}

HRESULT CKxDWGEntityLineSegment::get_Geometry(IDispatch** result) {
  return HandOutCurve(KxDwgGeometryKind::kLineSeg, result);
}

HRESULT CKxDWGEntitySplineSegment::get_StartPoint(Point** result) {
  return HandOutEnd(true, result);
}

HRESULT CKxDWGEntitySplineSegment::get_EndPoint(Point** result) {
  return HandOutEnd(false, result);
}
