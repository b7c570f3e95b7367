#include "sketch3d/entities/ellipse.h"

#include <numbers>

#include "geomlib/angle.h"
#include "geomlib/tolerance.h"
#include "sketch3dsvc/entity_operations.h"
#include "sketch3dsvc/sketch3d_service.h"

namespace {

// The angle from one direction to the other, turning about the normal: from 0 to 2 pi, with
// parallel directions, alike or opposite, at pi.
double AngleAboutNormal(const ZmGeVector3d& normal, const ZmGeVector3d& from,
                        const ZmGeVector3d& to) {
  const ZmGeVector3d turn = from.cross(to);
  if (turn.isZeroLength()) {
    return std::numbers::pi;
  }
  const double angle = from.angleTo(to);
  return turn.normalized().isEqualTo(normal.normalized()) ? angle : kTwoPi - angle;
}

}  // namespace

HRESULT CKxSketchEllipse3D::get_Area(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeEllipArc3d shape;
  KX_TRY(GetShape(shape));
  *value = std::numbers::pi * shape.majorRadius() * shape.minorRadius();
  return S_OK;
}

// Angles of the end points as seen from the centre, not the parameters of the shape: on an
// ellipse that is no circle the two differ.
HRESULT CKxSketchEllipticalArc3D::get_StartAngle(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeEllipArc3d shape;
  KX_TRY(GetShape(shape));
  const ZmGeVector3d toStart = shape.startPoint() - shape.center();
  if (toStart.normalized().isEqualTo(shape.majorAxis())) {
    *value = 0;
    return S_OK;
  }
  *value = AngleAboutNormal(shape.normal(), shape.majorAxis(), toStart);
  return S_OK;
}

HRESULT CKxSketchEllipticalArc3D::get_SweepAngle(double* value) {
  KX_CLEAR_OUT(value);
  ZmGeEllipArc3d shape;
  KX_TRY(GetShape(shape));
  *value = AngleAboutNormal(shape.normal(), shape.startPoint() - shape.center(),
                            shape.endPoint() - shape.center());
  return S_OK;
}
