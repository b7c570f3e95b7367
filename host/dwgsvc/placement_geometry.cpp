/*
 * Derives planes, axes and the origin point of a drawing underlay from its transform. The Compute
 * methods get the frame from FrameOf, fail if it finds no underlay, and otherwise set their
 * geometry according to the stored index.
 */
#include "dwgsvc/placement_geometry.h"

#include "apikit/early_return.h"
#include "compmodel/underlays.h"
#include "geomlib/plane.h"

RSE_DEFINE_OBJECT(RDxDwgUnderlayPlane);
RSE_DEFINE_OBJECT(RDxDwgUnderlayAxis);
RSE_DEFINE_OBJECT(RDxDwgUnderlayPoint);

namespace {

// The origin and unit axes of the drawing in model space; false without the underlay.
bool FrameOf(const RDxNode& geometry, ZmGePoint3d& origin, ZmGeVector3d (&axes)[3]) {
  const RDxNodes& inputs = geometry.Dependencies();
  const auto* generator =
      inputs.empty() ? nullptr : KxMetaCast<RDxDwgUnderlayGenerator>(inputs.front());
  if (!generator)
    return false;
  const ZmGeMatrix3d& transform = generator->GetTransform();
  origin = transform * ZmGePoint3d::kOrigin;
  // A scaled underlay stretches its axes: at scale 2 the X axis arrives as (2,0,0) and must be
  // brought back to length 1.
  axes[0] = (transform * ZmGeVector3d::kXAxis).normalized();
  axes[1] = (transform * ZmGeVector3d::kYAxis).normalized();
  axes[2] = (transform * ZmGeVector3d::kZAxis).normalized();
  return true;
}

}  // namespace

// As the part's own planes: XY, XZ (facing along -Y) and YZ.
HRESULT RDxDwgUnderlayPlane::Compute() {
  ZmGePoint3d origin;
  ZmGeVector3d axes[3];
  KX_REQUIRE(FrameOf(*this, origin, axes), E_FAIL);
  // The index is that of the axis normal to the plane: 2 for XY, 1 for XZ, and anything else
  // counts as YZ.
  switch (*which_) {
    case 2:
      SetPlane(ZmGePlane(origin, axes[0], axes[1]));
      return S_OK;
    case 1:
      SetPlane(ZmGePlane(origin, axes[0], -axes[2]));
      return S_OK;
    default:
      SetPlane(ZmGePlane(origin, axes[1], axes[2]));
      return S_OK;
  }
}

HRESULT RDxDwgUnderlayAxis::Compute() {
  ZmGePoint3d origin;
  ZmGeVector3d axes[3];
  KX_REQUIRE(FrameOf(*this, origin, axes), E_FAIL);
  // An index out of range takes the nearest axis, so 5 gives Z and -1 gives X, and the array is
  // not overrun.
  SetLine3(ZmGeLine3d(origin, axes[std::clamp(*which_, 0, 2)]));
  return S_OK;
}

HRESULT RDxDwgUnderlayPoint::Compute() {
  ZmGePoint3d origin;
  ZmGeVector3d axes[3];
  KX_REQUIRE(FrameOf(*this, origin, axes), E_FAIL);
  SetPoint(origin);
  return S_OK;
}
