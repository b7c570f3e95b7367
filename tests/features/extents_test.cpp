/*
 * Tests the extent objects that an extrusion hands out: what they read, what they write back into
 * the feature and what they refuse. The fixture extrudes by 2 cm, and Extent() fetches the extent
 * object that fits the feature at that moment, while the feature's own Use calls can change its
 * kind. Both routes edit the same feature, so tests write through one, read through the other and
 * step back with Undo. Further extrusions and offset work planes supply the ends that the other
 * kinds of extent need.
 */
#include <utility>
#include <vector>

#include "apikit/object_support.h"
#include "features/feature_test.h"
#include "idl/features/dimensions.h"
#include "idl/features/extents.h"
#include "support/refusals.h"

namespace {

// An extrusion of a rectangle by 2 cm, to which the extents of its feature belong.
class ExtentsTest : public FeatureTest {
 protected:
  // The feature is already made when the fixture is constructed, so a failed extrusion is caught
  // here and the test body does not run on it.
  void SetUp() override { ASSERT_OK(feature_.Result()); }

  // Asks the feature again on each call, because a change of kind gives the feature a different
  // extent object.
  Late Extent() const { return feature_(L"GetExtent"); }

  const Late feature_ = AddExtrusion(L"2 cm");
};

TEST_F(ExtentsTest, DistanceExtentShowsAndTurnsItsFeature) {
  const Late extent = Extent();
  EXPECT_EQ(extent(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_DOUBLE_EQ(extent(L"Distance")(L"Value").Number(), 2.0);
  EXPECT_EQ(extent(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(IsSameObject(extent(L"Parent").Object(), feature_.Object()));

  ASSERT_OK(extent.Put(L"Direction", LONG{kReversedExtentDirection}));
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  ASSERT_OK(extent.Put(L"Direction", LONG{kSymmetricExtentDirection}));
  EXPECT_EQ(extent(L"Direction").Integer(), kSymmetricExtentDirection);

  // Each Put is an undo step of its own: one Undo goes from symmetric back to reversed, not to the
  // default direction.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
}

TEST_F(ExtentsTest, DimensionGivesTheParameterOfTheExtent) {
  const Late extent = Extent();
  const Late dimension = feature_(L"FeatureDimensions")(L"Item", 1);
  // The dimension and the extent must hand out the same parameter object, not two with equal
  // values. An expression put through one is then read through the other, as the change to 3 cm
  // shows.
  EXPECT_TRUE(IsSameObject(dimension(L"GetParameter").Object(), extent(L"Distance").Object()));

  ASSERT_OK(extent(L"Distance").Put(L"Expression", L"3 cm"));
  EXPECT_DOUBLE_EQ(dimension(L"GetParameter")(L"Value").Number(), 3.0);
}

TEST_F(ExtentsTest, ExtentOfAnotherKindTakesThePlaceOfOneThatNoLongerFits) {
  const Late distance = Extent();
  ASSERT_OK(feature_(L"UseThroughAll", LONG{kDefaultExtentDirection}).Result());

  // The old object outlives the change of kind. What depends on the distance now fails, while its
  // type and its parent still answer, so a client holding it can tell what it was.
  EXPECT_HR(distance(L"Distance").Result(), E_FAIL);
  EXPECT_HR(distance(L"Direction").Result(), E_FAIL);
  EXPECT_EQ(distance(L"Type").Integer(), kDistanceExtentObject);
  EXPECT_TRUE(IsSameObject(distance(L"Parent").Object(), feature_.Object()));

  const Late throughAll = Extent();
  EXPECT_EQ(throughAll(L"Type").Integer(), kThroughAllExtentObject);
  EXPECT_EQ(throughAll(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_FALSE(IsSameObject(throughAll.Object(), distance.Object()));
  // While the kind stays the same, asking twice must give the same object, so clients can compare
  // extents by identity.
  EXPECT_TRUE(IsSameObject(Extent().Object(), throughAll.Object()));
}

TEST_F(ExtentsTest, ExtentAnswersItsInterfacesAndStandsForItsFeature) {
  const CComPtr<IDispatch> extent = Extent().Object();
  // Identity is compared through IUnknown, which COM requires to be the same pointer whichever
  // interface of an object is asked.
  const CComPtr<IUnknown> own = As<IUnknown>(As<DistanceExtent>(extent));
  EXPECT_TRUE(IsSameObject(As<PartFeatureExtent>(extent), own));
  EXPECT_TRUE(IsSameObject(extent, own));

  const CComPtr<_IKxObjectSupport> support = As<_IKxObjectSupport>(extent);
  ASSERT_TRUE(support);
  KxObjectHandle handle;
  ASSERT_OK(support->GetObject(&handle));
  EXPECT_TRUE(handle.Node());
  // A null out pointer has to come back as an error code, here and in the typed getters below,
  // instead of being written through.
  EXPECT_HR(support->GetObject(nullptr), E_INVALIDARG);

  const CComPtr<DistanceExtent> typed = As<DistanceExtent>(extent);
  EXPECT_HR(typed->get_Distance(nullptr), E_INVALIDARG);
  EXPECT_HR(typed->get_Direction(nullptr), E_INVALIDARG);
}

// The extent and the extrusion's own edits write the same states, and the solid follows both.
TEST_F(ExtentsTest, ExtentAndFeatureEditsReadEachOtherBack) {
  const Late extent = Extent();
  ASSERT_OK(extent.Put(L"Direction", LONG{kReversedExtentDirection}));
  // Reversed, the 2 cm run from z = 0 down to z = -2, so the low corner of the box shows that the
  // solid was rebuilt.
  EXPECT_DOUBLE_EQ(feature_(L"RangeBox")(L"MinPoint")(L"Z").Number(), -2.0);

  // This one call sets both the distance and the direction. A single Undo must therefore restore
  // both, giving 2 cm and reversed again.
  ASSERT_OK(feature_(L"UseDistance", L"3 cm", LONG{kSymmetricExtentDirection}).Result());
  EXPECT_EQ(extent(L"Direction").Integer(), kSymmetricExtentDirection);
  EXPECT_DOUBLE_EQ(extent(L"Distance")(L"Value").Number(), 3.0);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_DOUBLE_EQ(extent(L"Distance")(L"Value").Number(), 2.0);

  const Late planes = Part()(L"WorkPlanes");
  const Late nearPlane = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 1.0, false);
  const Late farPlane = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 4.0, false);
  // UseTo changes the kind, so a new extent object has to be fetched; the one held in extent
  // belongs to the distance.
  ASSERT_OK(feature_(L"UseTo", nearPlane, false).Result());
  const Late to = Extent();
  EXPECT_EQ(to(L"Type").Integer(), kToExtentObject);
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), nearPlane.Object()));
  EXPECT_OK(to(L"TerminationFlag").Result());
  ASSERT_OK(to.Put(L"ToEntity", farPlane));
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), farPlane.Object()));
  // An edit of the feature that leaves its end alone keeps the end that the extent gave it.
  ASSERT_OK(feature_(L"Definition")(L"SetExtrusionTypeFlag", false).Result());
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), farPlane.Object()));
  // The first Undo takes back the flag call and the second the new end, so the extent shows the
  // near plane again.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), nearPlane.Object()));
}

// Ends at the next body, which may be named; a body object that stands for nothing is refused.
TEST_F(ExtentsTest, ToNextExtentKeepsTheBodyItIsGiven) {
  const Late body = feature_(L"SurfaceBody");
  const Late reach = AddExtrusion(L"1 cm");
  ASSERT_OK(reach(L"UseToNextUnbounded", LONG{kReversedExtentDirection}).Result());
  const Late extent = reach(L"GetExtent");
  EXPECT_EQ(extent(L"Type").Integer(), kToNextExtentObject);
  EXPECT_EQ(extent(L"Direction").Integer(), kReversedExtentDirection);
  // An extrusion to the next body runs one way, so the symmetric code is refused and the reversed
  // direction stays.
  EXPECT_HR(extent.Put(L"Direction", LONG{kSymmetricExtentDirection}), E_INVALIDARG);
  // No body has been named yet, and the getter reports that as a failure, not as an empty object.
  EXPECT_HR(extent(L"TerminatingBody").Result(), E_FAIL);

  const Late gone = AddExtrusion(L"1 cm");
  // The body object is fetched while its feature still has a body. After the next call it stands
  // for nothing, which is the case needed further down.
  const Late lost = gone(L"SurfaceBody");
  ASSERT_OK(gone(L"ApplyThreeFlagOperation").Result());
  // Even a good body is refused here, because a body can be named only while the end of the
  // features stands above this feature.
  EXPECT_HR(extent.Put(L"TerminatingBody", body), E_FAIL);
  // Moves the end of the features above reach, so that a body can be named. The same call with
  // false puts it back, and the body must survive that.
  ASSERT_OK(reach(L"ApplyNodeFlagOperation", true).Result());
  // With the end of the features in place, the refusal now concerns the body itself, hence
  // E_INVALIDARG and not the E_FAIL seen before.
  EXPECT_HR(extent.Put(L"TerminatingBody", lost), E_INVALIDARG);
  ASSERT_OK(extent.Put(L"TerminatingBody", body));
  ASSERT_OK(reach(L"ApplyNodeFlagOperation", false).Result());
  EXPECT_TRUE(IsSameObject(extent(L"TerminatingBody").Object(), body.Object()));
}

// What an extent refuses of its ends and direction names the property and says why.
TEST_F(ExtentsTest, RefusedEndsAndDirectionsNameTheProperty) {
  const Late planes = Part()(L"WorkPlanes");
  const Late nearPlane = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 1.0, false);
  const Late farPlane = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 4.0, false);
  const Late to = AddExtrusion(L"1 cm");
  ASSERT_OK(to(L"UseTo", nearPlane, false).Result());
  const Late fromTo = AddExtrusion(L"1 cm");
  ASSERT_OK(fromTo(L"UseFromTo", nearPlane, false, farPlane, false).Result());
  const Late reach = AddExtrusion(L"1 cm");
  ASSERT_OK(reach(L"UseToNextUnbounded", LONG{kDefaultExtentDirection}).Result());
  // The second part must stay open until the cases have run, since its plane is used by the
  // lambdas and not at the point where they are written.
  const TestDocument other = NewPart();
  const Late otherPlane = Late(other.Script())(L"WorkPlanes")(L"Item", 3);
  // Each case holds a call to run later, the expected code and the full message, which starts with
  // the type and the property. The references captured by the lambdas are to locals of this test,
  // so the cases must be run before it returns.
  const RefusalCase cases[] = {
      {"an end of another part", [&] { return to(L"GetExtent").Assign(L"ToEntity", otherPlane); },
       E_INVALIDARG, L"ToExtent.ToEntity failed: ToEntity is of another document"},
      {"an end at an axis",
       [&] { return to(L"GetExtent").Assign(L"ToEntity", Part()(L"WorkAxes")(L"Item", 1)); },
       E_INVALIDARG,
       L"ToExtent.ToEntity failed: ToEntity is of the wrong kind (a face, an edge, a vertex, a "
       L"work plane or a point)"},
      {"an extrusion to an end both ways",
       [&] { return to(L"GetExtent").Assign(L"Direction", LONG{kSymmetricExtentDirection}); },
       E_INVALIDARG,
       L"ToExtent.Direction failed: Direction is an unknown code (an extrusion to an end runs one "
       L"way)"},
      {"a start of another part",
       [&] { return fromTo(L"GetExtent").Assign(L"FromEntity", otherPlane); }, E_INVALIDARG,
       L"FromToExtent.FromEntity failed: FromEntity is of another document"},
      {"a body while the extrusion stands above the end of the features",
       [&] { return reach(L"GetExtent").Assign(L"TerminatingBody", feature_(L"SurfaceBody")); },
       E_FAIL,
       L"ToNextExtent.TerminatingBody failed: TerminatingBody is of the wrong kind (a body or an "
       L"entity of one only while the end of the features stands above the feature)"},
  };
  ExpectRefusals(cases);
  // A refused Assign must leave the earlier end in place, so both extents still name the near
  // plane.
  EXPECT_TRUE(IsSameObject(to(L"GetExtent")(L"ToEntity").Object(), nearPlane.Object()));
  EXPECT_TRUE(IsSameObject(fromTo(L"GetExtent")(L"FromEntity").Object(), nearPlane.Object()));
}

// A distance measured from a work plane, both ways, with its own sense from that plane.
TEST_F(ExtentsTest, DistanceFromAFaceReadsItsStates) {
  const Late planes = Part()(L"WorkPlanes");
  const Late start = planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 1.0, false);
  // The plane comes first, then 1.5 as the distance, true for two directions and 0.5 as the second
  // distance; the reads below check each of them.
  ASSERT_OK(feature_(L"Definition")(L"UseDistanceFromFace", start, false,
                                    LONG{kDefaultExtentDirection}, 1.5, true, 0.5)
                .Result());
  const Late extent = Extent();
  EXPECT_EQ(extent(L"Type").Integer(), kDistanceFromFaceExtentObject);
  EXPECT_DOUBLE_EQ(extent(L"Distance")(L"Value").Number(), 1.5);
  EXPECT_DOUBLE_EQ(extent(L"SecondDistance")(L"Value").Number(), 0.5);
  EXPECT_TRUE(extent(L"TwoDirections").Flag());
  EXPECT_TRUE(IsSameObject(extent(L"FromEntity").Object(), start.Object()));
  EXPECT_EQ(extent(L"FaceDirection").Integer(), kDefaultExtentDirection);
  // From the plane the distance has one sense or the other, so symmetric is refused and leaves no
  // undo step behind.
  EXPECT_HR(extent.Put(L"FaceDirection", LONG{kSymmetricExtentDirection}), E_INVALIDARG);
  ASSERT_OK(extent.Put(L"FaceDirection", LONG{kReversedExtentDirection}));
  EXPECT_EQ(extent(L"FaceDirection").Integer(), kReversedExtentDirection);
  ASSERT_OK(extent.Put(L"TwoDirections", false));
  EXPECT_FALSE(extent(L"TwoDirections").Flag());
  // The two Undo calls match the two accepted Puts in reverse order: first TwoDirections, then
  // FaceDirection.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(extent(L"FaceDirection").Integer(), kDefaultExtentDirection);
}

// Dimensions are found by the exact name of their parameter, or by a position from 1.
TEST_F(ExtentsTest, DimensionsAreFoundByExactNameOrPosition) {
  const Late dimensions = feature_(L"FeatureDimensions");
  // The distance and the taper.
  ASSERT_EQ(dimensions(L"Count").Integer(), 2);
  const std::wstring name = dimensions(L"Item", 1)(L"GetParameter")(L"Name").Text();
  EXPECT_TRUE(
      IsSameObject(dimensions(L"Item", name.c_str()).Object(), dimensions(L"Item", 1).Object()));

  // Only the case differs from the real name, so a lookup that ignored case would wrongly find the
  // dimension.
  std::wstring upper = name;
  for (wchar_t& letter : upper) {
    letter = static_cast<wchar_t>(towupper(letter));
  }
  // Positions 0 and 3 lie just outside the range 1 to 2. The text "1" is taken as a name and not
  // converted to a position, so it misses too.
  const std::vector<std::pair<CComVariant, HRESULT>> misses = {
      {CComVariant(0), E_FAIL},
      {CComVariant(3), E_FAIL},
      {CComVariant(L"1"), E_FAIL},
      {CComVariant(upper.c_str()), E_FAIL}};
  for (const auto& [index, expected] : misses) {
    EXPECT_HR(dimensions(L"Item", index).Result(), expected);
  }
  EXPECT_EQ(dimensions(L"Item", 1)(L"Type").Integer(), kFeatureDimensionObject);
  EXPECT_TRUE(
      IsSameObject(dimensions(L"Item", 1)(L"GetParentFeature").Object(), feature_.Object()));
}

}  // namespace
