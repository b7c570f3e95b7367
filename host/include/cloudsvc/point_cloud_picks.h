#pragma once

#include "geomlib/bound_block.h"
#include "geomlib/plane.h"
#include "objpaths/object.h"

class RDxPointCloudHolder;

// A plane or a point picked on a cloud, in the cloud's own space: for a plane, the plane, the box
// of the points it was fitted to and the point nearest it; for a point, the point alone.
class KX_HOST_API RDxFBxPointCloudGeometryObject final : public RDxFBxObject {
 public:
  static constexpr LONG kPlaneType = 0x5023A00;
  static constexpr LONG kPointType = 0x5020200;

  RDxFBxPointCloudGeometryObject(RDxPointCloudHolder* cloud, const ZmGePlane& plane,
                                 const ZmGeBoundBlock3d& box, const ZmGePoint3d& closest);
  RDxFBxPointCloudGeometryObject(RDxPointCloudHolder* cloud, const ZmGePoint3d& point);

  RDxPointCloudHolder* Cloud() const;
  const ZmGePlane& SelectedPlane() const { return plane_; }
  const ZmGeBoundBlock3d& SelectedPlaneBBox() const { return box_; }
  const ZmGePoint3d& ClosePt() const { return closest_; }

 private:
  ZmGePlane plane_;
  ZmGeBoundBlock3d box_;
  ZmGePoint3d closest_;
};
