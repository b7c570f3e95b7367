#include "idl/features/sheetmetal/rip.h"
#include "features/feature_test.h"
#include "features/sheetmetal/rip_scene.h"
#include "idl/features/sheetmetal/features.h"
#include "support/points.h"

namespace {

// A sheet-metal part with a face of a 10 by 5 cm rectangle, on whose sketch two points stand, and
// one planar face of that face's sheet to rip.
class RipFeatureTest : public HostTest {
 protected:
  Late Point2(double x, double y) const { return Late(host_)(L"Point2d", x, y); }
  Late Rips() const { return part_(L"PartFeatures")(L"RipFeatures"); }
  Late NewDefinition() const { return Rips()(L"CreateRipDefinition", planar_); }

  Late Sketch() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
    return sketch;
  }

  Late AddFace() const {
    const Late faces = part_(L"PartFeatures")(L"FaceFeatures");
    return faces(L"Add",
                 faces(L"CreateFaceFeatureDefinition", sketch_(L"Profiles")(L"AddRegionProfile")));
  }

  Late AddRip() const { return Rips()(L"Add", NewDefinition()); }

  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late sketch_ = Sketch();
  const Late start_ = sketch_(L"SketchPoints")(L"Add", Point2(2, 1));
  const Late end_ = sketch_(L"SketchPoints")(L"Add", Point2(8, 1));
  const Late face_ = AddFace();
  const Late planar_ = face_(L"Faces")(L"Item", 1);
};

TEST_F(RipFeatureTest, NewDefinitionRipsAcrossTheFace) {
  const Late rips = Rips();
  ASSERT_OK(rips.Result());
  EXPECT_EQ(rips(L"Type").Integer(), kRipFeaturesObject);
  EXPECT_EQ(rips(L"Count").Integer(), 0);
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kRipDefinitionObject);
  EXPECT_EQ(definition(L"RipType").Integer(), kFaceExtentsRipType);
  EXPECT_FALSE(definition(L"RipTypeDefinition").Object());
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_EQ(definition(L"Copy").Result(), E_FAIL);
  EXPECT_TRUE(IsSameObject(definition(L"Face").Object(), planar_.Object()));

  // A gap not above 0 is refused, and the rip stays as it was.
  EXPECT_EQ(definition(L"SetSinglePointRip", planar_, start_, 0.0, LONG{kDefaultExtentDirection})
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(definition(L"RipType").Integer(), kFaceExtentsRipType);
  // A point of none of the kinds that a rip runs from is kept, and refused when it is added.
  ASSERT_OK(definition(L"SetSinglePointRip", planar_, planar_, 0.1, LONG{kDefaultExtentDirection})
                .Result());
  EXPECT_EQ(Rips()(L"Add", definition).Result(), E_FAIL);
  EXPECT_EQ(Rips()(L"Count").Integer(), 0);
  // A face whose body is gone stands for nothing, and makes no definition.
  ASSERT_OK(face_(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(NewDefinition().Result(), E_FAIL);
  EXPECT_EQ(definition.Put(L"Face", planar_), E_FAIL);
}

// A face of another part is refused as the definition's Face, not taken for that part's rip.
TEST_F(RipFeatureTest, AFaceOfAnotherPartIsRefusedAsTheFace) {
  const Late other = Late(host_)(L"NewSheetMetalPart");
  const Late sketch = other(L"Sketches")(L"Add", other(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(0, 0), Point2(10, 5));
  const Late faces = other(L"PartFeatures")(L"FaceFeatures");
  const Late foreign =
      faces(L"Add", faces(L"CreateFaceFeatureDefinition",
                          sketch(L"Profiles")(L"AddRegionProfile")))(L"Faces")(L"Item", 1);
  ASSERT_OK(foreign.Result());
  const Late across = NewDefinition();
  ASSERT_OK(across.Put(L"Face", foreign));
  const Late between = NewDefinition();
  ASSERT_OK(
      between(L"SetPointToPointRip", foreign, start_, end_, 0.1, LONG{kDefaultExtentDirection})
          .Result());
  for (const Late& definition : {across, between}) {
    const Late added = Rips()(L"Add", definition);
    EXPECT_HR(added.Result(), E_INVALIDARG);
    EXPECT_EQ(added.Description(), L"RipFeatures.Add failed: Face is of another document");
  }
  EXPECT_EQ(Rips()(L"Count").Integer(), 0);
  EXPECT_EQ(other(L"PartFeatures")(L"RipFeatures")(L"Count").Integer(), 0);
}

TEST_F(RipFeatureTest, AddedRipIsListedShapesNothingAndUndoes) {
  const Late mass = part_(L"MassProperties");
  EXPECT_NEAR(mass(L"Volume").Number(), 5, kTestTolerance);
  const Late rip = AddRip();
  ASSERT_OK(rip.Result());
  EXPECT_EQ(rip(L"Type").Integer(), kRipFeatureObject);
  EXPECT_EQ(Rips()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Rips()(L"Item", 1).Object(), rip.Object()));
  EXPECT_TRUE(IsSameObject(Rips()(L"Item", rip(L"Name")).Object(), rip.Object()));
  const Late definition = rip(L"Definition");
  EXPECT_TRUE(IsSameObject(definition.Object(), rip(L"Definition").Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), rip.Object()));
  EXPECT_EQ(definition(L"RipType").Integer(), kFaceExtentsRipType);
  EXPECT_TRUE(IsSameObject(definition(L"Face").Object(), planar_.Object()));
  ASSERT_OK(definition(L"RipTypeDefinition").Result());
  EXPECT_FALSE(definition(L"RipTypeDefinition").Object());
  // The host cannot open a gap in a solid.
  EXPECT_EQ(mass(L"Volume").Result(), E_FAIL);

  EXPECT_EQ(Rips()(L"Add", definition).Result(), E_FAIL);
  EXPECT_EQ(rip.Put(L"Definition", definition), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(Rips()(L"Count").Integer(), 0);
  EXPECT_NEAR(mass(L"Volume").Number(), 5, kTestTolerance);
}

// A rip's kind decides which view of its points it hands out; a view of the kind it had answers no
// more once the rip runs otherwise.
TEST_F(RipFeatureTest, RipTypeDefinitionFollowsTheKind) {
  const Late definition = AddRip()(L"Definition");
  ASSERT_OK(definition(L"SetSinglePointRip", planar_, start_, 0.2, LONG{kReversedExtentDirection})
                .Result());
  EXPECT_EQ(definition(L"RipType").Integer(), kSinglePointRipType);
  const Late single = definition(L"RipTypeDefinition");
  EXPECT_EQ(single(L"Type").Integer(), kSinglePointRipTypeDefObject);
  EXPECT_TRUE(IsSameObject(single.Object(), definition(L"RipTypeDefinition").Object()));
  EXPECT_TRUE(IsSameObject(single(L"Parent").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(single(L"Point").Object(), start_.Object()));
  EXPECT_NEAR(single(L"Gap")(L"Value").Number(), 0.2, kTestTolerance);
  EXPECT_EQ(single(L"OffsetDirection").Integer(), kReversedExtentDirection);
  ASSERT_OK(single.Put(L"OffsetDirection", LONG{kSymmetricExtentDirection}));
  EXPECT_EQ(single(L"OffsetDirection").Integer(), kSymmetricExtentDirection);
  ASSERT_OK(single.Put(L"Point", end_));
  EXPECT_TRUE(IsSameObject(single(L"Point").Object(), end_.Object()));
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(IsSameObject(single(L"Point").Object(), start_.Object()));

  ASSERT_OK(definition(L"SetPointToPointRip", planar_, start_, end_, L"3 mm",
                       LONG{kDefaultExtentDirection})
                .Result());
  const Late twoPoints = definition(L"RipTypeDefinition");
  EXPECT_EQ(twoPoints(L"Type").Integer(), kPointToPointRipTypeDefObject);
  EXPECT_TRUE(IsSameObject(twoPoints(L"StartPoint").Object(), start_.Object()));
  EXPECT_TRUE(IsSameObject(twoPoints(L"EndPoint").Object(), end_.Object()));
  EXPECT_NEAR(twoPoints(L"Gap")(L"Value").Number(), 0.3, kTestTolerance);
  EXPECT_EQ(single(L"Point").Result(), E_FAIL);

  ASSERT_OK(definition(L"SetFaceExtentsRip", planar_).Result());
  EXPECT_FALSE(definition(L"RipTypeDefinition").Object());
  EXPECT_EQ(twoPoints(L"Gap").Result(), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(definition(L"RipType").Integer(), kPointToPointRipType);
}

// A rip runs from a work point, a vertex, an edge or a point of a 3D sketch as it does from a
// point of a sketch, and hands back what it was given.
TEST_F(RipFeatureTest, PointsOfEveryKindAreReadBack) {
  const Late workPoint = part_(L"WorkPoints")(L"AddByPoint", start_);
  const Late vertex = planar_(L"Vertices")(L"Item", 1);
  const Late edge = planar_(L"Edges")(L"Item", 1);
  const Late spatial =
      part_(L"Sketches3D")(L"Add")(L"SketchPoints3D")(L"Add", Late(host_)(L"Point", 1.0, 1.0, 0.0));
  ASSERT_OK(workPoint.Result());
  ASSERT_OK(spatial.Result());
  for (const Late& point : {workPoint, vertex, edge, spatial}) {
    const Late definition = NewDefinition();
    ASSERT_OK(definition(L"SetSinglePointRip", planar_, point, 0.1, LONG{kDefaultExtentDirection})
                  .Result());
    const Late rip = Rips()(L"Add", definition);
    ASSERT_OK(rip.Result());
    const Late read = rip(L"Definition")(L"RipTypeDefinition")(L"Point");
    ASSERT_OK(read.Result());
    EXPECT_TRUE(IsSameObject(read.Object(), point.Object()));
  }
}

// A rip runs from points of a 3D sketch where it runs from any point: through the live
// definition, its view of the points and a new rip alike; one of another part is refused.
TEST_F(RipFeatureTest, PointsOf3DSketchesRunTheRipAndGoWithTheirSketch) {
  const Late sketch3d = part_(L"Sketches3D")(L"Add");
  const Late points = sketch3d(L"SketchPoints3D");
  const Late nearer = points(L"Add", Late(host_)(L"Point", 2.0, 1.0, 0.0));
  const Late farther = points(L"Add", Late(host_)(L"Point", 8.0, 1.0, 0.0));
  const Late made = NewDefinition();
  ASSERT_OK(
      made(L"SetPointToPointRip", planar_, nearer, farther, 0.1, LONG{kDefaultExtentDirection})
          .Result());
  const Late rip = Rips()(L"Add", made);
  ASSERT_OK(rip.Result());
  const Late definition = rip(L"Definition");
  const Late view = definition(L"RipTypeDefinition");
  EXPECT_TRUE(IsSameObject(view(L"StartPoint").Object(), nearer.Object()));
  EXPECT_TRUE(IsSameObject(view(L"EndPoint").Object(), farther.Object()));
  const Late middle = points(L"Add", Late(host_)(L"Point", 5.0, 1.0, 0.0));
  ASSERT_OK(view.Put(L"EndPoint", middle));
  EXPECT_TRUE(IsSameObject(view(L"EndPoint").Object(), middle.Object()));
  ASSERT_OK(view.Put(L"StartPoint", start_));
  EXPECT_TRUE(IsSameObject(view(L"StartPoint").Object(), start_.Object()));
  ASSERT_OK(definition(L"SetSinglePointRip", planar_, farther, 0.2, LONG{kDefaultExtentDirection})
                .Result());
  const Late single = definition(L"RipTypeDefinition");
  EXPECT_TRUE(IsSameObject(single(L"Point").Object(), farther.Object()));

  // The point goes with its sketch, and comes back with it.
  ASSERT_OK(sketch3d(L"Delete").Result());
  EXPECT_EQ(single(L"Point").Result(), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(IsSameObject(single(L"Point").Object(), farther.Object()));

  // A point of another part is no point of this one.
  const Late other = Late(host_)(L"NewSheetMetalPart");
  const Late foreign =
      other(L"Sketches3D")(L"Add")(L"SketchPoints3D")(L"Add", Late(host_)(L"Point", 1.0, 1.0, 0.0));
  ASSERT_OK(foreign.Result());
  EXPECT_EQ(single.Put(L"Point", foreign), E_INVALIDARG);
  EXPECT_EQ(definition(L"SetSinglePointRip", planar_, foreign, 0.2, LONG{kDefaultExtentDirection})
                .Result(),
            E_INVALIDARG);
  const Late elsewhere = NewDefinition();
  ASSERT_OK(elsewhere(L"SetSinglePointRip", planar_, foreign, 0.2, LONG{kDefaultExtentDirection})
                .Result());
  EXPECT_EQ(Rips()(L"Add", elsewhere).Result(), E_INVALIDARG);
  EXPECT_EQ(Rips()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(single(L"Point").Object(), farther.Object()));
}

// A point that goes takes the rip's point with it; undo brings both back.
TEST_F(RipFeatureTest, DeletedPointEmptiesTheRipsPoint) {
  const Late definition = NewDefinition();
  ASSERT_OK(
      definition(L"SetSinglePointRip", planar_, end_, 0.1, LONG{kDefaultExtentDirection}).Result());
  const Late single = Rips()(L"Add", definition)(L"Definition")(L"RipTypeDefinition");
  ASSERT_OK(end_(L"Delete").Result());
  EXPECT_EQ(single(L"Point").Result(), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_TRUE(IsSameObject(single(L"Point").Object(), end_.Object()));
}

TEST_F(RipFeatureTest, CopyAndRedefinitionCarryThePoints) {
  const Late made = NewDefinition();
  ASSERT_OK(made(L"SetPointToPointRip", planar_, start_, end_, 0.1, LONG{kDefaultExtentDirection})
                .Result());
  const Late rip = Rips()(L"Add", made);
  const Late copy = rip(L"Definition")(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"RipType").Integer(), kPointToPointRipType);
  const Late second = Rips()(L"Add", copy);
  ASSERT_OK(second.Result());
  const Late points = second(L"Definition")(L"RipTypeDefinition");
  EXPECT_TRUE(IsSameObject(points(L"EndPoint").Object(), end_.Object()));
  EXPECT_NEAR(points(L"Gap")(L"Value").Number(), 0.1, kTestTolerance);

  // A redefinition gives the rip the definition's kind and values, in one step.
  ASSERT_OK(made(L"SetSinglePointRip", planar_, end_, 0.4, LONG{kDefaultExtentDirection}).Result());
  ASSERT_OK(rip.Put(L"Definition", made));
  const Late single = rip(L"Definition")(L"RipTypeDefinition");
  EXPECT_EQ(single(L"Type").Integer(), kSinglePointRipTypeDefObject);
  EXPECT_NEAR(single(L"Gap")(L"Value").Number(), 0.4, kTestTolerance);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(rip(L"Definition")(L"RipType").Integer(), kPointToPointRipType);
  // Directions reach the host unchecked, which refuses one out of range.
  EXPECT_EQ(points.Put(L"OffsetDirection", LONG{0x5204}), E_INVALIDARG);
}

// Seen through an occurrence, a rip is its proxy twin, which adds no member of its own.
TEST(RipSceneTest, ShowsTheRipsThroughTheOccurrence) {
  const Scene scene = RipScene();
  const Late rips = Late(scene.documents[0].Script())(L"PartFeatures")(L"RipFeatures");
  EXPECT_EQ(rips(L"Count").Integer(), 3);
  const auto occurrence = As<ComponentOccurrence>(scene.objects[1]);
  const Late rip = rips(L"Item", 2);
  EXPECT_FALSE(As<RipFeatureProxy>(rip.Object()));
  const Late proxy(ProxyOf<IDispatch>(rip.Object(), occurrence));
  EXPECT_TRUE(As<RipFeatureProxy>(proxy.Object()));
  EXPECT_EQ(proxy(L"Type").Integer(), kRipFeatureProxyObject);
  EXPECT_EQ(proxy(L"Definition")(L"RipType").Integer(), kSinglePointRipType);
  // Its face and point are those that the occurrence shows.
  const Late point = rip(L"Definition")(L"RipTypeDefinition")(L"Point");
  const Late seenPoint = proxy(L"Definition")(L"RipTypeDefinition")(L"Point");
  ASSERT_OK(seenPoint.Result());
  EXPECT_TRUE(IsSameObject(seenPoint.Object(), ProxyOf<IDispatch>(point.Object(), occurrence)));
  const Late face = rip(L"Definition")(L"Face");
  EXPECT_TRUE(IsSameObject(proxy(L"Definition")(L"Face").Object(),
                           ProxyOf<IDispatch>(face.Object(), occurrence)));
}

}  // namespace
