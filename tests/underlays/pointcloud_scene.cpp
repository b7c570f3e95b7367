/*
 * Seeds a scan file, attaches it to a new part and gathers the automation objects that lead off
 * the cloud into one Scene. The scan must be seeded before the part attaches it by name. Picks are
 * made on the database node behind the cloud and turned into objects by the part's factory. The
 * part is then placed in an assembly at (10, 0, 0), and the cloud, the plane and the point are
 * wrapped once more through that occurrence.
 */
#include "underlays/pointcloud_scene.h"

#include "cloudsvc/picks.h"
#include "cloudsvc/scan_files.h"
#include "compmodel/point_clouds.h"
#include "geomlib/oriented_box.h"
#include "objpaths/pathed_object.h"
#include "support/late.h"
#include "support/transients.h"

// A cloud of four points with a region, a scan, a crop, and a plane and a point picked on it,
// seen directly and through an occurrence.
Scene PointCloudScene() {
  RDxScanFile& site = RDxScanFile::Seed(L"scene.vks");
  site.SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}});
  site.AddRegion(L"Walls", GKxColor::FromBytes(0, 128, 255));
  site.AddScan(L"North", L"first station", {0, 0, 1});

  const TestDocument part = NewPart();
  const Late clouds = Late(part.Script())(L"PointClouds");
  const CComPtr<Matrix> at = Transient<Matrix>(ZmGeMatrix3d::translation({1, 2, 3}));
  const Late cloud = clouds(L"Add", L"scene.vks", at.p);
  EXPECT_OK(cloud.Result());
  const Late crops = cloud(L"Crops");
  // The cloud's points land at (1, 2, 3), (2, 2, 3), (1, 4, 3) and (1, 2, 6). The box ends at z =
  // 4, so it holds the first three only.
  const ZmGeOrientedBox box{{1, 2, 3},
                            {ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 2, 0), ZmGeVector3d(0, 0, 1)}};
  const Late crop = crops(L"Add", Transient<OrientedBox>(box).p, true);
  EXPECT_OK(crop.Result());
  const Late regions = cloud(L"Regions");
  const Late region = regions(L"Item", LONG{1});
  const Late scans = cloud(L"Scans");
  const Late scan = scans(L"Item", LONG{1});

  auto* holder = part.Fragment().GetNodes().Items<RDxPointCloudHolder>().front();
  FBxPathedObject planePick;
  // Indexes count from zero in the seeded order, so the plane goes through the three points with z
  // = 0.
  EXPECT_OK(KxPickPointCloudPlane(*holder, {0, 1, 2}, planePick));
  FBxPathedObject pointPick;
  EXPECT_OK(KxPickPointCloudPoint(*holder, 3, pointPick));
  CComPtr<IDispatch> plane;
  EXPECT_OK(part.Factory()->GetObjectFromPathedObject(planePick, KX_IID_AND_OUT(&plane)));
  CComPtr<IDispatch> point;
  EXPECT_OK(part.Factory()->GetObjectFromPathedObject(pointPick, KX_IID_AND_OUT(&point)));

  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part, 10, 0, 0);
  const CComPtr<IDispatch> cloudProxy = part.Wrap<IDispatch>(holder, occurrence);

  return {
      {part, assembly},
      {clouds.Object().p, cloud.Object().p, crops.Object().p, crop.Object().p, regions.Object().p,
       region.Object().p, scans.Object().p, scan.Object().p, plane.p, point.p, cloudProxy.p,
       ProxyOf<IDispatch>(plane, occurrence.p).p, ProxyOf<IDispatch>(point, occurrence.p).p}};
}
