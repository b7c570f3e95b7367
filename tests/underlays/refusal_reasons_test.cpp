/*
 * Checks what clouds and underlays answer when a call is refused: each row pairs a late-bound
 * script call with the HRESULT and the exact message it must give. The fixture seeds one scan and
 * one drawing before every test, and the tests reach them through the part's collections. Two of
 * the tests end on a call that must succeed, which shows that the refusal hung on the argument or
 * the state and not on the call itself.
 */
#include "cloudsvc/scan_files.h"
#include "dwgsvc/seed.h"
#include "support/host_test.h"
#include "support/refusals.h"

namespace {

// A part with the seeded scan "yard.vks", which clouds are attached from, and the seeded drawing
// "plan.dwg", which underlays are laid from.
class UnderlayRefusalTest : public PartTest {
 protected:
  UnderlayRefusalTest() {
    RDxScanFile::Seed(L"yard.vks").SetPoints({{0, 0, 0}, {1, 0, 0}});
    KxSeedDwgDrawing(L"plan.dwg", {L"Walls"});
  }
  // Seeded drawings are dropped by a static call, because they do not go away with the fixture's
  // own members.
  ~UnderlayRefusalTest() override { KxDwgDrawing::ForgetAll(); }

  Late Clouds() const { return Late(part_.Script())(L"PointClouds"); }

  Late Underlays() const {
    return Late(part_.Script())(L"ReferenceComponents")(L"ImportedComponents");
  }
};

TEST_F(UnderlayRefusalTest, EachRefusalNamesItsArgumentAndWhy) {
  // Automation marks an optional argument as left out by VT_ERROR with DISP_E_PARAMNOTFOUND; that
  // lets the second row skip the middle argument and still pass a scale.
  CComVariant missing;
  missing.vt = VT_ERROR;
  missing.scode = DISP_E_PARAMNOTFOUND;
  ExpectRefusals({
      {"a cloud of no file", [&] { return Clouds()(L"Add", L"nowhere.vks"); }, E_INVALIDARG,
       L"PointClouds.Add failed: fullFileName is of the wrong kind (the name of a point cloud "
       L"file that is there)"},
      {"a cloud of no scale", [&] { return Clouds()(L"Add", L"yard.vks", missing, -1.0); },
       E_INVALIDARG, L"PointClouds.Add failed: scale is out of its range (above 0)"},
  });
}

// What places an underlay stands in the part that holds it.
TEST_F(UnderlayRefusalTest, AnUnderlayStandsOnlyOnWhatItsPartHolds) {
  const Late underlay = Underlays()(L"Add", Underlays()(L"CreateDefinition", L"plan.dwg"));
  ASSERT_OK(underlay.Result());
  // Read back from the placed underlay, so the calls below act on what stands in the part, not on
  // the definition that was given to Add.
  const Late live = underlay(L"Definition");
  const TestDocument other = NewPart();
  // Both parts supply the same items, plane 3 and point 1, so only the owning document differs
  // between the refused and the accepted arguments.
  const Late ownPlane = Late(part_.Script())(L"WorkPlanes")(L"Item", LONG{3});
  const Late ownPoint = Late(part_.Script())(L"WorkPoints")(L"Item", LONG{1});
  const Late otherPlane = Late(other.Script())(L"WorkPlanes")(L"Item", LONG{3});
  const Late otherPoint = Late(other.Script())(L"WorkPoints")(L"Item", LONG{1});
  ExpectRefusals({
      {"a base plane of another part",
       [&] { return live(L"SetBasePlaneAndOrigin", otherPlane, ownPoint); }, E_INVALIDARG,
       L"ImportedDWGComponentDefinition.SetBasePlaneAndOrigin failed: basePlane is of another "
       L"document (not of the part that holds the underlay)"},
      {"an origin of another part",
       [&] { return live(L"SetBasePlaneAndOrigin", ownPlane, otherPoint); }, E_INVALIDARG,
       L"ImportedDWGComponentDefinition.SetBasePlaneAndOrigin failed: origin is of another "
       L"document (not of the part that holds the underlay)"},
  });
  EXPECT_OK(live(L"SetBasePlaneAndOrigin", ownPlane, ownPoint).Result());
}

// A crop stands for a position in its cloud's list: once a reset empties the list, reading it
// says that it is deleted.
TEST_F(UnderlayRefusalTest, ACropOfACloudThatWasResetSaysItIsDeleted) {
  const Late host = Late(host_);
  const Late box =
      host(L"OrientedBox", host(L"Point", 0.0, 0.0, 0.0), host(L"Vector", 1.0, 0.0, 0.0),
           host(L"Vector", 0.0, 1.0, 0.0), host(L"Vector", 0.0, 0.0, 1.0));
  const Late crops = Clouds()(L"Add", L"yard.vks")(L"Crops");
  const Late crop = crops(L"Add", box, true);
  ASSERT_OK(crop.Result());
  ASSERT_OK(crops(L"Reset").Result());
  ExpectRefusals({
      {"the flag of a crop reset", [&] { return crop(L"Flag"); }, E_FAIL,
       L"PointCloudCrop.Flag failed: it is deleted: the cloud holds no crop at its position"},
      {"the box of a crop reset", [&] { return crop(L"Box"); }, E_FAIL,
       L"PointCloudCrop.Box failed: it is deleted: the cloud holds no crop at its position"},
  });
  // A new crop fills the first position again, so the old handle answers once more, now with the
  // new crop's flag: false, where it was made with true.
  ASSERT_OK(crops(L"Add", box, false).Result());
  EXPECT_FALSE(crop(L"Flag").Flag());
}

}  // namespace
