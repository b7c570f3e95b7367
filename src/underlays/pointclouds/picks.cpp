/*
 * Answers for planes and points picked on a point cloud, from copies of the geometry taken when
 * the pick was made. Placed geometry is already in the part's space, so the getters add only the
 * occurrence's placement; the pathed object instead needs the cloud's own space. Native objects
 * are made by the cloud from the same pick without an occurrence.
 */
#include "underlays/pointclouds/picks.h"

#include "cloudsvc/point_cloud_picks.h"
#include "compmodel/point_clouds.h"
#include "core/transient.h"
#include "objpaths/pathed_object.h"
#include "underlays/pointclouds/crops.h"
#include "underlays/pointclouds/point_cloud.h"

CKxPointCloudPickBase::CKxPointCloudPickBase(CKxPointCloud& cloud,
                                             IKxComponentOccurrence* occurrence,
                                             KxPointCloudPick pick, LONG pickType)
    : CKxGeomProxyImpl(cloud, occurrence), pick_(std::move(pick)), pickType_(pickType) {}

CKxPointCloud& CKxPointCloudPickBase::Cloud() const {
  return OwnerAs<CKxPointCloud>();
}

HRESULT CKxPointCloudPickBase::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_FAIL);
  *result = {};
  RDxPointCloudHolder* cloud = nullptr;
  KX_TRY(Cloud().GetCloud(cloud));
  FBxPath path;
  if (InContext())
    KX_TRY(Occurrence()->GetPath(&path));
  // The pick type tells which fields of the pick to read. A plane's picked fields are already in
  // the cloud's space and go in unchanged.
  if (pickType_ == kPointCloudPlaneObject) {
    *result = FBxPathedObject(
        RDxFBxPointCloudGeometryObject(cloud, pick_.pickedPlane, pick_.pickedBox, pick_.closest),
        std::move(path));
  } else {
    // The point is kept in the part's space, so the cloud's transform is undone first. For a cloud
    // moved by (10, 0, 0), the point (12, 0, 0) becomes (2, 0, 0). A singular transform has no
    // inverse and is refused.
    ZmGeMatrix3d transform;
    KX_TRY(Cloud().GetCloudTransform(transform));
    KX_REQUIRE(!transform.isSingular(), E_FAIL);
    *result = FBxPathedObject(
        RDxFBxPointCloudGeometryObject(cloud, transform.inverse() * pick_.point), std::move(path));
  }
  return S_OK;
}

HRESULT CKxPointCloudPickBase::GetPlacement(ZmGeMatrix3d& placement) const {
  placement = {};
  return InContext() ? GetContextTransform(placement) : S_OK;
}

HRESULT CKxPointCloudPickBase::GetParent(PointCloud** result) {
  KX_CLEAR_OUT(result);
  return KxGetPointCloudParent(Cloud(), result);
}

HRESULT CKxPointCloudPlane::get_Parent(PointCloud** result) {
  return GetParent(result);
}

HRESULT CKxPointCloudPlane::get_Plane(Plane** result) {
  KX_CLEAR_OUT(result);
  ZmGeMatrix3d placement;
  KX_TRY(GetPlacement(placement));
  // The placed plane is used, not the picked one, which would lack the cloud's own transform.
  const ZmGePlane& placed = Pick().placedPlane;
  return KxMakeTransient(
      Factory(),
      ZmGePlane(placement * placed.pointOnPlane(), (placement * placed.normal()).normalized()),
      result);
}

HRESULT CKxPointCloudPlane::GetPlaneData(Plane** plane, UnitVector** direction, double* halfWidth,
                                         double* halfHeight) {
  KX_CLEAR_OUT(plane);
  KX_CLEAR_OUT(direction);
  KX_REQUIRE(halfWidth && halfHeight, E_INVALIDARG);
  ZmGeMatrix3d placement;
  KX_TRY(GetPlacement(placement));
  const ZmGePlane& placed = Pick().placedPlane;
  // Both new objects stay in smart pointers until nothing can fail any more. If the direction
  // cannot be made, the plane is released and the client's pointers stay null.
  CComPtr<Plane> madePlane;
  KX_TRY(KxMakeTransient(
      Factory(),
      ZmGePlane(placement * placed.pointOnPlane(), (placement * placed.normal()).normalized()),
      &madePlane));
  CComPtr<UnitVector> madeDirection;
  KX_TRY(KxMakeTransient(Factory(), (placement * placed.xAxis()).normalized(), &madeDirection));
  const ZmGeBoundBlock3d& box = Pick().placedBox;
  // An empty box has no real corners to subtract, so a default vector takes their place. A box
  // from (1, 2, 0) to (5, 8, 0) has the extent (4, 6, 0), which gives a half width of 2 and a half
  // height of 3.
  const ZmGeVector3d extent = box.isEmpty() ? ZmGeVector3d() : box.maxPoint - box.minPoint;
  *halfWidth = extent.x / 2;
  *halfHeight = extent.y / 2;
  *plane = madePlane.Detach();
  *direction = madeDirection.Detach();
  return S_OK;
}

HRESULT CKxPointCloudPlane::get_NativeObject(PointCloudPlane** result) {
  KX_CLEAR_OUT(result);
  // A pick seen directly is its own native object. Otherwise MakePlane is called with a null
  // occurrence, and as it numbers each pick anew, two calls give two distinct objects.
  if (!InContext())
    return KxHandOut(this, result);
  return Cloud().MakePlane(Pick(), nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxPointCloudPlane::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  // Going through get_NativeObject ensures that a proxy hands out the reference key interface of
  // the direct pick and not its own.
  CComPtr<PointCloudPlane> native;
  KX_TRY(get_NativeObject(&native));
  return native->QueryInterface(KX_IID_AND_OUT(result));
}

HRESULT CKxPointCloudPoint::get_Parent(PointCloud** result) {
  return GetParent(result);
}

HRESULT CKxPointCloudPoint::get_Point(Point** result) {
  KX_CLEAR_OUT(result);
  ZmGeMatrix3d placement;
  KX_TRY(GetPlacement(placement));
  // No cloud transform is applied, since the stored point is in the part's space already.
  return KxMakeTransient(Factory(), placement * Pick().point, result);
}

HRESULT CKxPointCloudPoint::get_NativeObject(PointCloudPoint** result) {
  KX_CLEAR_OUT(result);
  if (!InContext())
    return KxHandOut(this, result);
  return Cloud().MakePoint(Pick(), nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxPointCloudPoint::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  CComPtr<PointCloudPoint> native;
  KX_TRY(get_NativeObject(&native));
  return native->QueryInterface(KX_IID_AND_OUT(result));
}
