/*
 * Makes picks on a point cloud from the indices of its points. A plane pick derives its plane from
 * the first point and two others, then checks that every picked point lies in it, while a point
 * pick takes the point as it is. The cloud becomes the pick's stored object, from which Cloud
 * reads it back.
 */
#include "cloudsvc/picks.h"

#include "apikit/early_return.h"
#include "compmodel/point_clouds.h"

RDxFBxPointCloudGeometryObject::RDxFBxPointCloudGeometryObject(RDxPointCloudHolder* cloud,
                                                               const ZmGePlane& plane,
                                                               const ZmGeBoundBlock3d& box,
                                                               const ZmGePoint3d& closest)
    : RDxFBxObject(cloud, kPlaneType), plane_(plane), box_(box), closest_(closest) {}

RDxFBxPointCloudGeometryObject::RDxFBxPointCloudGeometryObject(RDxPointCloudHolder* cloud,
                                                               const ZmGePoint3d& point)
    : RDxFBxObject(cloud, kPointType), closest_(point) {}

RDxPointCloudHolder* RDxFBxPointCloudGeometryObject::Cloud() const {
  return KxMetaCast<RDxPointCloudHolder>(StoredObject());
}

HRESULT KxPickPointCloudPlane(RDxPointCloudHolder& cloud, const std::vector<std::size_t>& indices,
                              FBxPathedObject& pick) {
  const std::vector<ZmGePoint3d>& points = cloud.GetPoints();
  std::vector<ZmGePoint3d> picked;
  for (const std::size_t index : indices) {
    KX_REQUIRE(index < points.size(), E_INVALIDARG);
    picked.push_back(points[index]);
  }
  KX_REQUIRE(!picked.empty(), E_FAIL);
  const ZmGePoint3d& root = picked.front();
  ZmGeVector3d normal;
  // Repeated points or points in one line give no normal, so pairs are tried until one does. For
  // (0,0,0), (1,0,0), (2,0,0), (0,1,0) the second and third points fail, and the second and fourth
  // give (0,0,1). The order of the indices decides which way the normal points.
  for (std::size_t first = 1; first < picked.size() && !normal.isDirection(); ++first) {
    for (std::size_t second = first + 1; second < picked.size() && !normal.isDirection(); ++second)
      normal = (picked[first] - root).cross(picked[second] - root);
  }
  // Fewer than three points, or points all in one line, end here.
  KX_REQUIRE(normal.isDirection(), E_FAIL);
  const ZmGePlane plane(root, normal.normalized());
  ZmGeBoundBlock3d box;
  for (const ZmGePoint3d& point : picked) {
    KX_REQUIRE(plane.contains(point), E_FAIL);
    box.add(point);
  }
  pick = FBxPathedObject(RDxFBxPointCloudGeometryObject(&cloud, plane, box, root));
  return S_OK;
}

HRESULT KxPickPointCloudPoint(RDxPointCloudHolder& cloud, std::size_t index,
                              FBxPathedObject& pick) {
  KX_REQUIRE(index < cloud.GetPoints().size(), E_INVALIDARG);
  pick = FBxPathedObject(RDxFBxPointCloudGeometryObject(&cloud, cloud.GetPoints()[index]));
  return S_OK;
}
