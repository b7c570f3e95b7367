#pragma once

#include "core/geom_proxy.h"
#include "core/twin.h"
#include "geomlib/bound_block.h"
#include "geomlib/plane.h"
#include "idl/underlays/point_clouds.h"

class CKxPointCloud;

// What a pick on a point cloud holds: the picked plane, its points' box and the point nearest
// it, in the cloud's own space, and the same plane and box placed in its part; or a point of the
// part.
struct KxPointCloudPick {
  ZmGePlane placedPlane;
  ZmGeBoundBlock3d placedBox;
  ZmGePlane pickedPlane;
  ZmGeBoundBlock3d pickedBox;
  ZmGePoint3d closest;
  ZmGePoint3d point;
};

// A plane or a point picked on a point cloud, seen directly or through an occurrence. It keeps
// copies of the picked geometry, and its cloud while clients hold it.
class CKxPointCloudPickBase : public CKxGeomProxyImpl {
 public:
  CKxPointCloudPickBase(CKxPointCloud& cloud, IKxComponentOccurrence* occurrence,
                        KxPointCloudPick pick, LONG pickType);

  CKxPointCloud& Cloud() const;
  const KxPointCloudPick& Pick() const { return pick_; }

  HRESULT GetPathedObject(FBxPathedObject* result) override;

 protected:
  // The occurrence's placement; identity for a pick seen directly.
  HRESULT GetPlacement(ZmGeMatrix3d& placement) const;
  HRESULT GetParent(PointCloud** result);

 private:
  const KxPointCloudPick pick_;
  const LONG pickType_;
};

// A plane picked on a point cloud.
class CKxPointCloudPlane final
    : public KxTwin<CKxPointCloudPickBase, PointCloudPlane, PointCloudPlaneProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kPointCloudPlaneProxyObject : kPointCloudPlaneObject;
  }

  KX_MEMBERS(PointCloudPlaneProxy);
  HRESULT get_NativeObject(PointCloudPlane** result) override;

 protected:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
};

// A point picked on a point cloud.
class CKxPointCloudPoint final
    : public KxTwin<CKxPointCloudPickBase, PointCloudPoint, PointCloudPointProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kPointCloudPointProxyObject : kPointCloudPointObject;
  }

  KX_MEMBERS(PointCloudPointProxy);
  HRESULT get_NativeObject(PointCloudPoint** result) override;

 protected:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
};
