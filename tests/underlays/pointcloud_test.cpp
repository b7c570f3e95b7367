/*
 * Drives point clouds through their late-bound automation objects and checks the results against
 * four seeded points small enough to work out by hand. The fixture seeds the scan files first, and
 * most tests then attach one cloud at (1, 2, 3) and read, change and undo it. Where automation
 * does not reach, a test goes to the database node behind the object and edits it inside a
 * transaction of the part. The last test compares the collection with a fresh walk of the browser
 * after long runs of random edits.
 */
#include <numbers>
#include <random>
#include <vector>

#include "browsetree/entry.h"
#include "cloudsvc/picks.h"
#include "cloudsvc/scan_files.h"
#include "compmodel/point_clouds.h"
#include "idl/collections.h"
#include "idl/underlays/point_clouds.h"
#include "paramcore/browser_util.h"
#include "paramcore/stop_node.h"
#include "platform/atl/com_safe_array.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/transients.h"

namespace {

// COM marks an omitted optional argument with this error code in a VT_ERROR variant. Arguments go
// by position, so a call that skips the scale but gives options has to fill the gap with it.
CComVariant Missing() {
  CComVariant missing;
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  return missing;
}

// A part and the seeded scan "site.vks" of the points (0, 0, 0), (1, 0, 0), (0, 2, 0) and
// (0, 0, 3), with the region "Walls" and the scan "North" that stood at (0, 0, 1); and the file
// "site.txt", which no cloud is attached from.
class PointCloudTest : public PartTest {
 protected:
  PointCloudTest() {
    RDxScanFile& site = RDxScanFile::Seed(L"site.vks");
    site.SetPoints({{0, 0, 0}, {1, 0, 0}, {0, 2, 0}, {0, 0, 3}});
    site.AddRegion(L"Walls", GKxColor::FromBytes(255, 0, 0));
    site.AddScan(L"North", L"first station", {0, 0, 1});
    site.SetUnitsFactor(1);
    RDxScanFile::Seed(L"site.txt").SetPoints({{5, 5, 5}});
  }

  // The collection is asked for anew on each call, so no test depends on one held from before an
  // edit or undo.
  Late Clouds() const { return Late(part_.Script())(L"PointClouds"); }

  CComPtr<NameValueMap> Options(const wchar_t* name, LONG value) const {
    CComPtr<NameValueMap> map;
    EXPECT_OK(host_->NewNameValueMap(&map));
    EXPECT_OK(map->Add(CComBSTR(name), CComVariant(value)));
    return map;
  }

  // "site.vks" placed at (1, 2, 3) with density 5.
  Late Attach() const {
    const CComPtr<Matrix> at = Transient<Matrix>(ZmGeMatrix3d::translation({1, 2, 3}));
    // The name is in capitals while the scan was seeded in small letters, so every test that
    // attaches this way also relies on file names matching without regard to case.
    const Late cloud = Clouds()(L"Add", L"SITE.VKS", at.p, Missing(), Options(L"Density", 5).p);
    // An EXPECT is used because a fatal assertion can only stand in a function that returns void.
    // A failed attachment is reported here and the test still goes on.
    EXPECT_OK(cloud.Result());
    return cloud;
  }

  // Leads from the automation object to its node in the database, for calls such as
  // SetBrowserLabel and for the picks.
  RDxPointCloudHolder* Holder(const Late& cloud) const {
    return NodeOf<RDxPointCloudHolder>(cloud.Object());
  }

  // The leading colons are needed because inside this class the plain name Point means this method
  // and not the interface.
  static Late Point(double x, double y, double z) {
    return Late(Transient<::Point>(ZmGePoint3d(x, y, z)).p);
  }
};

TEST_F(PointCloudTest, AttachingChecksTheFileItsPlacementAndItsOptions) {
  EXPECT_EQ(Clouds()(L"Type").Integer(), kPointCloudsObject);
  EXPECT_EQ(Clouds()(L"Count").Integer(), 0);
  // Position 1 in an empty collection fails with E_FAIL, whereas position 0 further down gives
  // E_INVALIDARG.
  EXPECT_HR(Clouds()(L"Item", LONG{1}).Result(), E_FAIL);
  const CComPtr<Matrix> at = Transient<Matrix>(ZmGeMatrix3d::translation({1, 2, 3}));
  struct Refused {
    const wchar_t* file;
    CComVariant scale;
    CComPtr<NameValueMap> options;
  };
  // Each row has one thing wrong: a seeded file of another kind, a file that was not seeded, a
  // density above 10, a negative point count, and scales that are zero or negative.
  const Refused refusals[] = {
      {L"site.txt", Missing(), nullptr},
      {L"other.vks", Missing(), nullptr},
      {L"SITE.VKS", Missing(), Options(L"density", 11)},
      {L"SITE.VKS", Missing(), Options(L"MaximumPointCount", -1)},
      {L"SITE.VKS", CComVariant(0.0), nullptr},
      {L"SITE.VKS", CComVariant(-1.0), nullptr},
  };
  for (const Refused& refused : refusals) {
    // A row without options passes the omitted-argument marker, so that its refusal does not come
    // from a null object.
    const CComVariant options = refused.options ? CComVariant(refused.options.p) : Missing();
    EXPECT_HR(Clouds()(L"Add", refused.file, at.p, refused.scale, options).Result(), E_INVALIDARG)
        << refused.file;
  }
  CComVariant withNul;
  withNul.vt = VT_BSTR;
  // The length of 10 counts eight letters, the null and the x. Code that read this as a plain C
  // string would stop after "site.vks" and find the seeded file. The variant owns the string and
  // frees it.
  withNul.bstrVal = SysAllocStringLen(L"site.vks\0x", 10);
  EXPECT_HR(Clouds()(L"Add", withNul, at.p).Result(), E_INVALIDARG);
  // No refused call may leave a cloud behind.
  EXPECT_EQ(Clouds()(L"Count").Integer(), 0);

  const Late cloud = Attach();
  EXPECT_EQ(cloud(L"Type").Integer(), kPointCloudObject);
  EXPECT_EQ(cloud(L"Density").Integer(), 5);
  EXPECT_EQ(cloud(L"Scale").Number(), 1);
  EXPECT_EQ(cloud(L"FileName").Text(), L"SITE.VKS");
  // The seeded factor of 1 reads back as 30.48 here, while the scan that a script seeds in a later
  // test reads 1.
  EXPECT_DOUBLE_EQ(cloud(L"UnitsFactor").Number(), 30.48);
  // Looking a cloud up by position or by name yields the very object that Add returned, not a
  // second wrapper.
  EXPECT_EQ(Clouds()(L"Item", LONG{1}).Object(), cloud.Object());
  EXPECT_EQ(Clouds()(L"Item", L"site.vks").Object(), cloud.Object());
  EXPECT_HR(Clouds()(L"Item", LONG{0}).Result(), E_INVALIDARG);

  // The placement is left out, the scale comes as text and is converted to 2, and a point count of
  // 0 is accepted. No density is given, so the cloud takes 10.
  const Late scaled =
      Clouds()(L"Add", L"site.vks", Missing(), L"2", Options(L"MaximumPointCount", 0).p);
  ASSERT_OK(scaled.Result());
  EXPECT_EQ(scaled(L"Scale").Number(), 2);
  EXPECT_EQ(scaled(L"Density").Integer(), 10);
  EXPECT_EQ(Clouds()(L"Count").Integer(), 2);
  // An attachment is one undo step, so the count drops from 2 to 1 and the first cloud stays.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Clouds()(L"Count").Integer(), 1);
}

// Both clouds come from the same file, so the file name fits each of them and the first one stands
// earlier. The lookup must still return the second, whose label matches when case is ignored.
TEST_F(PointCloudTest, ABrowserLabelWinsOverAnEarlierCloudsName) {
  const Late first = Attach();
  const Late second = Clouds()(L"Add", L"site.vks");
  part_.Edit([&] { Holder(second)->SetBrowserLabel(L"site.vks"); });
  part_.Edit([&] { Holder(first)->SetBrowserLabel(L"First"); });
  EXPECT_EQ(Clouds()(L"Item", L"SITE.vks").Object(), second.Object());
}

TEST_F(PointCloudTest, PlacementConversionsAndBoxesAreExact) {
  const Late cloud = Attach();
  // At scale 1 the conversion only shifts by (1, 2, 3), and the way back takes the shift off.
  EXPECT_THAT(cloud(L"PointCloudToModel", Point(0, 0, 0)).Object(), IsPoint(1, 2, 3));
  EXPECT_THAT(cloud(L"ModelToPointCloud", Point(1, 2, 3)).Object(), IsPoint(0, 0, 0));
  EXPECT_THAT(cloud(L"RangeBox")(L"MinPoint").Object(), IsPoint(1, 2, 3));
  // The largest coordinates of the points are (1, 2, 3), which the placement shifts to (2, 4, 6).
  // DataRangeBox stays in the cloud's own space and leaves the shift out.
  EXPECT_THAT(cloud(L"RangeBox")(L"MaxPoint").Object(), IsPoint(2, 4, 6));
  EXPECT_THAT(cloud(L"DataRangeBox")(L"MaxPoint").Object(), IsPoint(1, 2, 3));

  ASSERT_OK(cloud.Put(L"Scale", 2.0));
  // The scale applies before the placement: (1, 2, 3) doubled is (2, 4, 6), and the shift makes it
  // (3, 6, 9).
  EXPECT_THAT(cloud(L"RangeBox")(L"MaxPoint").Object(), IsPoint(3, 6, 9));
  EXPECT_THAT(cloud(L"PointCloudToModel", Point(1, 1, 1)).Object(), IsPoint(3, 4, 5));
  // The refused value must leave the scale at 2 and add no undo step, or the two undos at the end
  // would not reach scale 1.
  EXPECT_HR(cloud.Put(L"Scale", 0.0), E_INVALIDARG);
  EXPECT_EQ(cloud(L"Scale").Number(), 2);

  // A quarter turn about z, then a twentieth about x: the angles spell the same placement.
  const double quarter = std::numbers::pi / 2;
  // The product applies its rightmost factor first, so the turn about z comes before the one about
  // x and the shift comes last.
  const ZmGeMatrix3d turned = ZmGeMatrix3d::translation({4, 0, 0}) *
                              ZmGeMatrix3d::rotation(0.1, ZmGeVector3d::kXAxis) *
                              ZmGeMatrix3d::rotation(quarter, ZmGeVector3d::kZAxis);
  ASSERT_OK(cloud.Put(L"Transformation", Transient<Matrix>(turned).p));
  const Late matrix = cloud(L"Transformation");
  // Cell counts rows and columns from 1 and the matrix from 0. The small tolerance allows for
  // rounding in the sines and cosines.
  for (LONG row = 1; row <= 3; ++row) {
    for (LONG column = 1; column <= 4; ++column)
      EXPECT_NEAR(matrix(L"Cell", row, column).Number(), turned(row - 1, column - 1), 1e-12);
  }
  // The transformation read back above has no scale in it, yet the scale is still 2, so (1, 0, 0)
  // is doubled before the matrix applies. The result is about (4, 1.990, 0.200).
  EXPECT_THAT(cloud(L"PointCloudToModel", Point(1, 0, 0)).Object(),
              IsPoint(turned * ZmGePoint3d(2, 0, 0)));
  EXPECT_THAT(cloud(L"ModelToPointCloud", cloud(L"PointCloudToModel", Point(0.5, -2, 7))).Object(),
              IsPoint(0.5, -2, 7));

  // The first undo takes back the transformation and the second the scale, in reverse order of the
  // edits.
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(cloud(L"PointCloudToModel", Point(0, 0, 0)).Object(), IsPoint(1, 2, 3));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(cloud(L"Scale").Number(), 1);
}

TEST_F(PointCloudTest, CropsAreKeptInTheCloudsSpaceAndNarrowItsBox) {
  const Late cloud = Attach();
  const Late crops = cloud(L"Crops");
  EXPECT_EQ(crops(L"Type").Integer(), kPointCloudCropsObject);
  EXPECT_EQ(crops(L"Count").Integer(), 0);
  EXPECT_HR(crops(L"Item", LONG{1}).Result(), E_INVALIDARG);

  // The box from (1, 2, 3) that holds the cloud's first three points and not the fourth.
  const ZmGeOrientedBox box{{1, 2, 3},
                            {ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 2, 0), ZmGeVector3d(0, 0, 1)}};
  const Late crop = crops(L"Add", Transient<OrientedBox>(box).p, true);
  ASSERT_OK(crop.Result());
  EXPECT_EQ(crop(L"Type").Integer(), kPointCloudCropObject);
  EXPECT_EQ(crops(L"Count").Integer(), 1);
  // Text that reads as a number serves as a position. Text that does not, such as "first", is a
  // type mismatch and not a bad argument.
  EXPECT_EQ(crops(L"Item", L"1").Object(), crop.Object());
  EXPECT_HR(crops(L"Item", LONG{2}).Result(), E_INVALIDARG);
  EXPECT_HR(crops(L"Item", L"first").Result(), DISP_E_TYPEMISMATCH);
  EXPECT_TRUE(crop(L"Flag").Flag());
  EXPECT_EQ(crop(L"Parent").Object(), cloud.Object());
  EXPECT_THAT(crop(L"Box")(L"CornerPoint").Object(), IsPoint(1, 2, 3));
  EXPECT_THAT(crop(L"Box")(L"DirectionTwo").Object(), IsPoint(0, 2, 0));
  // The fourth point, at (1, 2, 6) in the model, falls outside the crop, so the top of the box
  // drops from 6 to 3.
  EXPECT_THAT(cloud(L"RangeBox")(L"MaxPoint").Object(), IsPoint(2, 4, 3));

  // The crop keeps its place in the cloud's space when the cloud grows.
  ASSERT_OK(cloud.Put(L"Scale", 2.0));
  EXPECT_THAT(crop(L"Box")(L"DirectionTwo").Object(), IsPoint(0, 4, 0));
  // In the cloud's space the crop runs from the origin along 1, 2 and 1. Doubled and shifted it
  // reaches (3, 6, 5), while the highest kept point still has z = 3.
  EXPECT_THAT(cloud(L"RangeBox")(L"MaxPoint").Object(), IsPoint(3, 6, 3));
  // Back to scale 1, which the numbers of the second crop assume.
  ASSERT_OK(part_->Undo());

  // A second crop that leaves out what lies in its box: all but (1, 4, 3).
  const ZmGeOrientedBox out{{0.5, 1.5, 2.5},
                            {ZmGeVector3d(2, 0, 0), ZmGeVector3d(0, 1, 0), ZmGeVector3d(0, 0, 1)}};
  // The flag false turns the crop round. Of the three points left by the first crop, (1, 2, 3) and
  // (2, 2, 3) lie in this box and go. The fourth point is outside this box too, but the first crop
  // keeps it out, so a point has to pass both.
  ASSERT_OK(crops(L"Add", Transient<OrientedBox>(out).p, false).Result());
  EXPECT_FALSE(crops(L"Item", LONG{2})(L"Flag").Flag());
  EXPECT_THAT(cloud(L"RangeBox")(L"MinPoint").Object(), IsPoint(1, 4, 3));
  EXPECT_THAT(cloud(L"RangeBox")(L"MaxPoint").Object(), IsPoint(1, 4, 3));

  ASSERT_OK(crops(L"Reset").Result());
  EXPECT_EQ(crops(L"Count").Integer(), 0);
  // The crop object outlives the crop it stands for, and reading it then fails instead of giving
  // an old box.
  EXPECT_HR(crop(L"Box").Result(), E_FAIL);
  EXPECT_THAT(cloud(L"RangeBox")(L"MaxPoint").Object(), IsPoint(2, 4, 6));
  // Reset is a single step, so one undo brings both crops back.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(crops(L"Count").Integer(), 2);
}

TEST_F(PointCloudTest, RegionsAndScansByPositionOrId) {
  const Late cloud = Attach();
  const Late regions = cloud(L"Regions");
  EXPECT_EQ(regions(L"Type").Integer(), kPointCloudRegionsObject);
  const Late walls = regions(L"Item", LONG{1});
  EXPECT_EQ(walls(L"Type").Integer(), kPointCloudRegionObject);
  EXPECT_EQ(walls(L"Name").Text(), L"Walls");
  std::wstring id = walls(L"Id").Text();
  EXPECT_EQ(id.size(), 38u);
  // The letters are changed in place through the reference, so the lookup below shows that an id
  // matches whatever its case.
  for (wchar_t& letter : id)
    letter = static_cast<wchar_t>(std::towlower(letter));
  EXPECT_EQ(regions(L"Item", id).Object(), walls.Object());
  // A region's name is not a key, only its position or its id.
  EXPECT_HR(regions(L"Item", L"Walls").Result(), E_INVALIDARG);
  EXPECT_HR(regions(L"Item", L"").Result(), E_INVALIDARG);
  EXPECT_HR(regions(L"Item", LONG{2}).Result(), E_INVALIDARG);
  EXPECT_EQ(walls(L"Color")(L"Red").Integer(), 255);
  EXPECT_EQ(walls(L"Parent").Object(), cloud.Object());

  EXPECT_TRUE(walls(L"Visible").Flag());
  ASSERT_OK(walls.Put(L"Visible", false));
  EXPECT_FALSE(walls(L"Visible").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(walls(L"Visible").Flag());

  const Late north = cloud(L"Scans")(L"Item", LONG{1});
  EXPECT_EQ(cloud(L"Scans")(L"Count").Integer(), 1);
  EXPECT_EQ(north(L"Type").Integer(), kPointCloudScanObject);
  EXPECT_EQ(north(L"SecondText").Text(), L"first station");
  // The scan's station at (0, 0, 1) is reported in model space, shifted by (1, 2, 3).
  EXPECT_THAT(north(L"Position").Object(), IsPoint(1, 2, 4));
  ASSERT_OK(north.Put(L"Visible", false));
  EXPECT_FALSE(north(L"Visible").Flag());

  // Refusals just outside either end leave the density that Attach gave. With 1 and 10 accepted in
  // the next test, the range is 1 to 10.
  EXPECT_HR(cloud.Put(L"Density", LONG{11}), E_INVALIDARG);
  EXPECT_HR(cloud.Put(L"Density", LONG{0}), E_INVALIDARG);
  EXPECT_EQ(cloud(L"Density").Integer(), 5);
}

TEST_F(PointCloudTest, SettingsFlagsAndHealth) {
  const Late cloud = Attach();
  EXPECT_EQ(cloud(L"HealthStatus").Integer(), kUpToDateHealth);
  for (const LONG density : {1, 10}) {
    ASSERT_OK(cloud.Put(L"Density", density));
    EXPECT_EQ(cloud(L"Density").Integer(), density);
  }
  EXPECT_EQ(cloud(L"SecondSetting").Integer(), 1);
  ASSERT_OK(cloud.Put(L"SecondSetting", LONG{3}));
  EXPECT_EQ(cloud(L"SecondSetting").Integer(), 3);
  EXPECT_HR(cloud.Put(L"SecondSetting", LONG{0}), E_INVALIDARG);
  EXPECT_EQ(cloud(L"ThirdSetting").Integer(), 0);
  EXPECT_FALSE(cloud(L"ServiceFlag").Flag());
  ASSERT_OK(cloud.Put(L"ComponentFlag", true));
  // Read from the node itself, to show that the automation call reached the database.
  EXPECT_TRUE(Holder(cloud)->GetComponentFlag());

  EXPECT_TRUE(cloud(L"Visible").Flag());
  const std::size_t steps = part_.Database().UndoCount();
  // Setting the value that is already there must not add an undo step. Otherwise a user would have
  // to undo an edit that changed nothing.
  ASSERT_OK(cloud.Put(L"Visible", true));
  EXPECT_EQ(part_.Database().UndoCount(), steps);
  ASSERT_OK(cloud.Put(L"Visible", false));
  EXPECT_FALSE(cloud(L"Visible").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(cloud(L"Visible").Flag());
}

TEST_F(PointCloudTest, ThroughAnOccurrence) {
  const Late cloud = Attach();
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late proxy(part_.Wrap<IDispatch>(Holder(cloud), occurrence));
  EXPECT_EQ(proxy(L"Type").Integer(), kPointCloudProxyObject);
  // The proxy answers the proxy interface and the native cloud does not, which is how a caller can
  // tell them apart.
  EXPECT_TRUE(proxy.As<PointCloudProxy>());
  EXPECT_FALSE(cloud.As<PointCloudProxy>());
  EXPECT_EQ(proxy(L"NativeObject").Object(), cloud.Object());
  // The cloud's own shift and the occurrence's add up: (0, 0, 0) goes to (1, 2, 3) in the part and
  // (11, 2, 3) in the assembly.
  EXPECT_THAT(proxy(L"PointCloudToModel", Point(0, 0, 0)).Object(), IsPoint(11, 2, 3));
  EXPECT_THAT(proxy(L"ModelToPointCloud", Point(11, 2, 3)).Object(), IsPoint(0, 0, 0));
  EXPECT_THAT(proxy(L"RangeBox")(L"MaxPoint").Object(), IsPoint(12, 4, 6));
  // Row 1, column 4 holds the shift along x, which is 1 from the cloud and 10 from the occurrence.
  EXPECT_NEAR(proxy(L"Transformation")(L"Cell", LONG{1}, LONG{4}).Number(), 11, 1e-12);
  EXPECT_THAT(proxy(L"Scans")(L"Item", LONG{1})(L"Position").Object(), IsPoint(11, 2, 4));
  // The native cloud takes this flag in the test above, but the proxy does not implement setting
  // it.
  EXPECT_HR(proxy.Put(L"ComponentFlag", true), E_NOTIMPL);

  // A box goes in with the occurrence undone and comes out with it applied.
  const ZmGeOrientedBox box{{11, 2, 3},
                            {ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 2, 0), ZmGeVector3d(0, 0, 1)}};
  const Late crop = proxy(L"Crops")(L"Add", Transient<OrientedBox>(box).p, true);
  ASSERT_OK(crop.Result());
  EXPECT_THAT(crop(L"Box")(L"CornerPoint").Object(), IsPoint(11, 2, 3));
  EXPECT_THAT(cloud(L"Crops")(L"Item", LONG{1})(L"Box")(L"CornerPoint").Object(), IsPoint(1, 2, 3));
  // The parent is the proxy and not the native cloud, so a caller who climbs up stays in the
  // assembly's space.
  EXPECT_EQ(crop(L"Parent").Object(), proxy.Object());

  // The matrix is given in the assembly's space. With the occurrence's 10 along x taken off, the
  // native cloud ends up at (0, 5, 0).
  ASSERT_OK(
      proxy.Put(L"Transformation", Transient<Matrix>(ZmGeMatrix3d::translation({10, 5, 0})).p));
  EXPECT_THAT(cloud(L"PointCloudToModel", Point(0, 0, 0)).Object(), IsPoint(0, 5, 0));
}

TEST_F(PointCloudTest, PlanesAndPointsPickedOnTheCloud) {
  const Late cloud = Attach();
  RDxPointCloudHolder* holder = Holder(cloud);
  FBxPathedObject pick;
  // The fourth point lies 3 above the plane of the others, so no plane fits all of them. Index 9
  // is refused as an argument, since the scan has only four points.
  EXPECT_HR(KxPickPointCloudPlane(*holder, {0, 1, 2, 3}, pick), E_FAIL);
  EXPECT_HR(KxPickPointCloudPlane(*holder, {0, 9}, pick), E_INVALIDARG);
  ASSERT_OK(KxPickPointCloudPlane(*holder, {0, 1, 2}, pick));
  CComPtr<IDispatch> picked;
  ASSERT_OK(part_.Factory()->GetObjectFromPathedObject(pick, KX_IID_AND_OUT(&picked)));
  const Late plane(picked.p);
  EXPECT_EQ(plane(L"Type").Integer(), kPointCloudPlaneObject);
  EXPECT_EQ(plane(L"Parent").Object(), cloud.Object());
  EXPECT_THAT(plane(L"Plane")(L"RootPoint").Object(), IsPoint(1, 2, 3));
  // The normal may point either way along z, so only its size is checked.
  EXPECT_NEAR(std::abs(plane(L"Plane")(L"Normal")(L"Z").Number()), 1, 1e-12);

  CComPtr<PointCloudPlane> typed = plane.As<PointCloudPlane>();
  CComPtr<Plane> data;
  CComPtr<UnitVector> direction;
  double halfWidth = 0;
  double halfHeight = 0;
  ASSERT_OK(typed->GetPlaneData(&data, &direction, &halfWidth, &halfHeight));
  // The three picked points span 1 by 2, and the plane data gives half of each.
  EXPECT_DOUBLE_EQ(halfWidth, 0.5);
  EXPECT_DOUBLE_EQ(halfHeight, 1);

  ASSERT_OK(KxPickPointCloudPoint(*holder, 3, pick));
  CComPtr<IDispatch> point;
  ASSERT_OK(part_.Factory()->GetObjectFromPathedObject(pick, KX_IID_AND_OUT(&point)));
  EXPECT_EQ(Late(point.p)(L"Type").Integer(), kPointCloudPointObject);
  // Index 3 is the seeded point (0, 0, 3), shifted by the placement.
  EXPECT_THAT(Late(point.p)(L"Point").Object(), IsPoint(1, 2, 6));

  // Through an occurrence, each native object is made anew.
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late placed(ProxyOf<IDispatch>(point, occurrence.p).p);
  EXPECT_EQ(placed(L"Type").Integer(), kPointCloudPointProxyObject);
  EXPECT_THAT(placed(L"Point").Object(), IsPoint(11, 2, 6));
  const Late native = placed(L"NativeObject");
  EXPECT_EQ(native(L"Type").Integer(), kPointCloudPointObject);
  EXPECT_THAT(native(L"Point").Object(), IsPoint(1, 2, 6));
  // The first native object is still held here, so its address cannot be used again for the second
  // and the comparison is sound.
  EXPECT_NE(placed(L"NativeObject").Object(), native.Object());
  const Late placedPlane(ProxyOf<IDispatch>(picked, occurrence.p).p);
  EXPECT_EQ(placedPlane(L"Type").Integer(), kPointCloudPlaneProxyObject);
  EXPECT_THAT(placedPlane(L"Plane")(L"RootPoint").Object(), IsPoint(11, 2, 3));
  EXPECT_THAT(placedPlane(L"NativeObject")(L"Plane")(L"RootPoint").Object(), IsPoint(1, 2, 3));
}

// What a script seeds and passes: a scan of x, y and z triples, and an oriented box.
TEST_F(PointCloudTest, ScriptsSeedScansAndMakeOrientedBoxes) {
  const Late host(host_);
  // Nine numbers make three points: the origin, (2, 0, 0) and (0, 0, 5).
  std::vector<double> triples = {0, 0, 0, 2, 0, 0, 0, 0, 5};
  CComSafeArray<double> points(static_cast<ULONG>(triples.size()));
  for (ULONG index = 0; index < triples.size(); ++index)
    points[index] = triples[index];
  // The script gets the bare array pointer, while the CComSafeArray keeps ownership and frees it
  // at the end of the test.
  ASSERT_OK(host(L"SetScanFile", L"Scripted.VKP", points.m_psa).Result());
  EXPECT_HR(host(L"SetScanFile", L"", points.m_psa).Result(), E_INVALIDARG);
  const Late cloud = Clouds()(L"Add", L"scripted.vkp");
  ASSERT_OK(cloud.Result());
  // The corner takes the largest value on each axis, so it need not be a point of the scan. No
  // placement was given, so nothing is shifted.
  EXPECT_THAT(cloud(L"RangeBox")(L"MaxPoint").Object(), IsPoint(2, 0, 5));
  EXPECT_EQ(cloud(L"UnitsFactor").Number(), 1);

  const Late box =
      host(L"OrientedBox", Point(1, 2, 3), Late(host_)(L"Vector", 1.0, 0.0, 0.0),
           Late(host_)(L"Vector", 0.0, 2.0, 0.0), Late(host_)(L"Vector", 0.0, 0.0, 1.0));
  ASSERT_OK(box.Result());
  EXPECT_THAT(box(L"CornerPoint").Object(), IsPoint(1, 2, 3));
  EXPECT_THAT(box(L"DirectionThree").Object(), IsPoint(0, 0, 1));
  // The second direction is twice the first, so the three span no volume and the box is refused.
  const Late flat =
      host(L"OrientedBox", Point(1, 2, 3), Late(host_)(L"Vector", 1.0, 0.0, 0.0),
           Late(host_)(L"Vector", 2.0, 0.0, 0.0), Late(host_)(L"Vector", 0.0, 0.0, 1.0));
  EXPECT_HR(flat.Result(), E_INVALIDARG);
}

TEST_F(PointCloudTest, AGoneCloudFails) {
  const Late cloud = Attach();
  const Late crops = cloud(L"Crops");
  // Undoing the attachment removes the cloud while its objects are still held. They must fail
  // cleanly, and so must the crops collection fetched before the undo.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Clouds()(L"Count").Integer(), 0);
  EXPECT_HR(cloud(L"Name").Result(), E_FAIL);
  EXPECT_HR(cloud(L"RangeBox").Result(), E_FAIL);
  EXPECT_HR(crops(L"Count").Result(), E_FAIL);
  EXPECT_HR(cloud(L"Regions")(L"Count").Result(), E_FAIL);
  // After the redo the same held object works again without being fetched anew.
  ASSERT_OK(part_->Redo());
  EXPECT_EQ(cloud(L"Regions")(L"Count").Integer(), 1);
  EXPECT_EQ(cloud(L"Name").Text(), L"SITE.VKS");
}

// The clouds that the collection lists are those a fresh walk of the browser finds, in its order,
// after seeded random attachments, deletions, moves of top entries and of the stop node, second
// showings under another cloud and removals from the browser, moves under another cloud, renames,
// edits taken back, undo and redo in runs, read after some steps and not after others. Without
// second showings each node has one entry, and the list follows the changes one by one.
TEST_F(PointCloudTest, TheListedCloudsAreThoseAFreshWalkFinds) {
  // The expected list, built from the browser each time without going through the collection. A
  // cloud shown twice counts once.
  const auto fresh = [&] {
    std::vector<RDxPointCloudHolder*> clouds;
    for (RDxNode* node : RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(part_.Fragment())) {
      if (auto* cloud = KxMetaCast<RDxPointCloudHolder>(node)) {
        clouds.push_back(cloud);
      }
    }
    return clouds;
  };
  const auto listed = [&] {
    std::vector<RDxPointCloudHolder*> clouds;
    const LONG count = Clouds()(L"Count").Integer();
    for (LONG index = 1; index <= count; ++index) {
      clouds.push_back(Holder(Clouds()(L"Item", index)));
    }
    return clouds;
  };
  for (const bool showTwice : {false, true}) {
    SCOPED_TRACE(showTwice ? "with second showings" : "each shown once");
    // The fixed seeds make a failing run repeat with the same steps.
    std::mt19937 random(showTwice ? 65 : 66);
    // The count must be at least 1, since 0 less 1 would wrap round to the largest size.
    const auto pick = [&](std::size_t count) {
      return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    int reads = 0;
    for (int step = 0; step < 400; ++step) {
      // The clouds to act on come from the fresh walk. Reading the collection here would bring it
      // up to date at every step and spoil the runs that go unread.
      const std::vector<RDxPointCloudHolder*> shown = fresh();
      const BKxEntry& root = part_.Fragment().RootEntry();
      // With no cloud shown the only choice is to attach one, so the other cases can use both
      // pointers without a null check.
      const std::size_t kind = shown.empty() ? 0 : pick(12);
      RDxPointCloudHolder* cloud = shown.empty() ? nullptr : shown[pick(shown.size())];
      RDxPointCloudHolder* other = shown.empty() ? nullptr : shown[pick(shown.size())];
      switch (kind) {
        case 0:
        case 1:
          ASSERT_OK(Clouds()(L"Add", L"site.vks").Result());
          break;
        case 2:
          part_.Edit([&] { EXPECT_OK(cloud->Delete()); });
          break;
        case 3:
          part_.Edit([&] {
            root.Children()[pick(root.Children().size())]->MoveTo(pick(root.Children().size()));
          });
          break;
        case 4:
          // Without second showings a cloud is moved only while it has exactly one entry, which
          // keeps the rule of one entry for each node.
          if (cloud != other && (showTwice || cloud->BrowserEntries().size() == 1)) {
            part_.Edit([&] {
              // The former parent is noted before the new showing is added, while the first entry
              // is still the old one. A move is then a showing under the other cloud followed by a
              // removal from the former parent.
              RDxNode* former = cloud->BrowserEntries().front()->Parent()->Subject();
              cloud->ShowInBrowser(other);
              if (!showTwice) {
                cloud->RemoveFromBrowser(former);
              }
            });
          }
          break;
        case 5:
          // A showing is taken away only when another remains, so this step never hides the cloud
          // altogether.
          if (cloud->BrowserEntries().size() > 1) {
            part_.Edit([&] { cloud->RemoveFromBrowser(cloud->GetBrowserParents().front()); });
          }
          break;
        case 6:
          part_.Edit([&] {
            RDxStopNode* stop = RDxBrowserUtil::GetStopNode(&part_.Fragment());
            if (pick(2) == 0) {
              stop->MoveBefore(*cloud);
            } else {
              stop->MoveToEnd();
            }
          });
          break;
        case 7:
          part_.Edit([&] { cloud->SetBrowserLabel(L"Cloud " + std::to_wstring(step)); });
          break;
        case 8:
          // Taken back as a whole, for the edit fails after its changes.
          EXPECT_EQ(
              part_.Database().Transact(L"Taken back",
                                        [&]() -> HRESULT {
                                          // Both changes alter the order or the members of the
                                          // list, so a list that had followed them would be wrong
                                          // once the transaction is taken back.
                                          root.Children()[pick(root.Children().size())]->MoveTo(0);
                                          EXPECT_OK(cloud->Delete());
                                          return E_FAIL;
                                        }),
              E_FAIL);
          break;
        case 9:
          // The start is 0, 1 or 2, so the loop runs three, two or one times. SUCCEEDED also
          // accepts success codes other than S_OK.
          for (std::size_t undo = pick(3); undo < 3; ++undo) {
            ASSERT_TRUE(SUCCEEDED(part_->Undo()));
          }
          break;
        default:
          for (std::size_t redo = pick(3); redo < 3; ++redo) {
            ASSERT_TRUE(SUCCEEDED(part_->Redo()));
          }
          break;
      }
      // About two steps in three are compared. The others let changes pile up, so the next read
      // has to take in several at once.
      if (pick(3) != 0) {
        ASSERT_EQ(listed(), fresh()) << "after step " << step;
        ++reads;
      }
    }
    // Catches changes from last steps that were not compared in the loop.
    EXPECT_EQ(listed(), fresh());
    // About 267 comparisons are expected of 400 steps, so this fails if the loop hardly compared
    // anything.
    EXPECT_GT(reads, 200);
  }
}

}  // namespace
