/*
 * Answers questions about an entity's shape: its range box, end points, length and curve in model
 * space. Shapes are allocated afresh from a view of the key on each call, so nothing here can go
 * stale.
 */
#include <memory>

#include "idl/sketch/points.h"
#include "sketch/entities/geometry_base.h"

namespace {

// Negative, so that swell shrinks the box.
constexpr double kRangeBoxSwell = -1e-8;

HRESULT GetRange(const RDxIGeometry2& geometry, ZmGeBoundBlock2d& range) {
  if (const RDxIPoint2 point(geometry); point) {
    range.add(point.GetPosition());
    return S_OK;
  }
  const RDxICurve2 curve(geometry);
  KX_REQUIRE(curve && !curve.IsDegenerate(), E_FAIL);
  // Shrinking turns the box of a level or upright line inside out, so its corners are sorted anew.
  const ZmGeBoundBlock2d shrunk = curve.AllocZmGeCurve2d()->orthoBoundBlock().swell(kRangeBoxSwell);
  // For a level line from (0, 0) to (10, 0), shrinking gives y a minimum of 1e-8 and a maximum of
  // -1e-8; adding both corners restores the order.
  range.add(shrunk.minPoint).add(shrunk.maxPoint);
  return S_OK;
}

}  // namespace

HRESULT CKxSketchGeometryBase::get_RangeBox(Box2d** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(key_.GetGeometry(), KxFailGone());
  ZmGeBoundBlock2d range;
  KX_TRY(GetRange(key_, range));
  return KxMakeTransient(Factory(), range, result);
}

HRESULT CKxSketchGeometryBase::get_StartSketchPoint(SketchPoint** result) {
  return GetCurvePoint(&RDxICurve2::GetStartPointSOG, result);
}

HRESULT CKxSketchGeometryBase::get_EndSketchPoint(SketchPoint** result) {
  return GetCurvePoint(&RDxICurve2::GetEndPointSOG, result);
}

HRESULT CKxSketchGeometryBase::get_Length(double* value) {
  KX_REQUIRE(value, E_INVALIDARG);
  RDxICurve2 curve;
  KX_TRY(GetView(curve));
  *value = curve.AllocZmGeCurve2d()->length();
  return S_OK;
}

HRESULT CKxSketchGeometryBase::GetCurvePoint(RDxSketchOccGeom (RDxICurve2::*pointOf)() const,
                                             SketchPoint** result) {
  KX_CLEAR_OUT(result);
  RDxICurve2 curve;
  KX_TRY(GetView(curve));
  const RDxIPoint2 point((curve.*pointOf)());
  // A missing point and an internal one look the same to the client: null with S_FALSE.
  if (!point || point.IsGeomFlagOn(RDxGeometry::kInternalFlag)) {
    return S_FALSE;
  }
  return GetSiblingObject(point, KX_IID_AND_OUT(result));
}

HRESULT CKxSketchGeometryBase::GetModelCurve(std::unique_ptr<ZmGeCurve3d>& shape) const {
  RDxICurve2 curve;
  ZmGeMatrix3d toModel;
  KX_TRY(GetView(curve));
  KX_TRY(GetModelTransform(toModel));
  // Allocated only after both lookups succeed, then moved in place, which leaves the sketch's own
  // curve alone.
  shape = curve.AllocZmGeCurve3d();
  shape->transformBy(toModel);
  return S_OK;
}
