#include <algorithm>
#include <cmath>
#include <numbers>

#include "apikit/reference_key.h"
#include "assembly/feature_blocks.h"
#include "assembly/features_placed_fixture.h"
#include "idl/features/patterns/rectangular.h"
#include "idl/features/placed/hole.h"
#include "idl/features/placed/thread.h"
#include "idl/features/sketched/extrude.h"
#include "idl/topology.h"
#include "modelquery/primitives.h"
#include "support/solids.h"

namespace {

using std::numbers::pi;

constexpr LONG kProxyOffset = 0x70;

// The assembly's blocks as the client's road places them, A at the origin and B on top of it; the
// assembly's sketch on XY holds a circle of radius 0.5 at (1, 2), one 4 above it the point Q at
// (1, 1).
class AssemblyFeatureFacesTest : public AssemblyBlocksTest {
 protected:
  Late Collection(std::initializer_list<Late> items) const {
    const Late collection = Late(host_.p)(L"NewCollection");
    for (const Late& item : items) {
      EXPECT_OK(collection(L"Add", item).Result());
    }
    return collection;
  }
  Late Bore() const {
    const Late sketch = Sketch(3);
    sketch(L"SketchCircles")(L"AddByCenterRadius", Point(1, 2), 0.5);
    return Features()(L"ExtrudeFeatures")(L"AddThroughAll",
                                          sketch(L"Profiles")(L"AddRegionProfile"),
                                          LONG{kDefaultExtentDirection}, LONG{kCutOperation});
  }
  Late Hole() const {
    const Late plane = Assembly()(L"WorkPlanes")(L"AddFixed", Late(host_.p)(L"Point", 0, 0, 4),
                                                 Late(host_.p)(L"Vector", 1, 0, 0),
                                                 Late(host_.p)(L"Vector", 0, 1, 0));
    const Late sketch = Assembly()(L"Sketches")(L"Add", plane);
    const Late q = sketch(L"SketchPoints")(L"Add", Point(1, 1));
    const Late holes = Features()(L"HoleFeatures");
    return holes(L"AddThroughAllHole1", holes(L"CreateSketchPlacement", Collection({q})), L"10 mm",
                 LONG{kDefaultExtentDirection});
  }
  // A wall of radius 0.5 and height h, seen through the occurrence.
  static void ExpectWall(const Late& face, const Late& occurrence, double height) {
    ASSERT_OK(face.Result());
    EXPECT_EQ(face(L"Type").Integer(), kFaceObject + kProxyOffset);
    CComPtr<IKxComponentOccurrence> seen;
    ASSERT_OK(face.As<IKxGeometryProxy>()->get_ContainingOccurrence(&seen));
    EXPECT_TRUE(IsSameObject(seen.p, occurrence.Object()));
    EXPECT_EQ(face(L"SurfaceType").Integer(), kCylinderSurface);
    EXPECT_NEAR(face(L"Area").Number(), pi * height, 1e-9);
  }
};

TEST_F(AssemblyFeatureFacesTest, CutListsItsWallInEveryParticipant) {
  const Late bore = Bore();
  ASSERT_OK(bore.Result());
  EXPECT_NEAR(Volume(), 64 - pi, kVolumeTolerance);
  const Late faces = bore(L"Faces");
  ASSERT_EQ(faces(L"Count").Integer(), 2);
  ExpectWall(faces(L"Item", 1), a_, 2);
  ExpectWall(faces(L"Item", 2), b_, 2);
  // The same face object each time; the part's own faces know none of them.
  EXPECT_TRUE(Same(bore(L"Faces")(L"Item", 2), faces(L"Item", 2)));
  EXPECT_EQ(block_(L"Faces")(L"Count").Integer(), 6);
  // A wall lies where its occurrence places it.
  const Late box = bore(L"RangeBox");
  EXPECT_THAT(box(L"MinPoint").Object(), IsPoint(0.5, 1.5, 0));
  EXPECT_THAT(box(L"MaxPoint").Object(), IsPoint(1.5, 2.5, 4));

  // Out of B, its wall in B is gone, and comes back with B.
  const Late wall = faces(L"Item", 2);
  ASSERT_OK(bore(L"RemoveParticipant", b_).Result());
  EXPECT_EQ(bore(L"Faces")(L"Count").Integer(), 1);
  EXPECT_HR(wall(L"Area").Result(), E_FAIL);
  ASSERT_OK(bore(L"AddParticipant", b_).Result());
  EXPECT_EQ(bore(L"Faces")(L"Count").Integer(), 2);
  EXPECT_NEAR(wall(L"Area").Number(), 2 * pi, 1e-9);

  // Suppressed, it makes no faces.
  ASSERT_OK(bore.Put(L"Suppressed", true));
  ASSERT_OK(bore(L"Faces").Result());
  EXPECT_EQ(bore(L"Faces")(L"Count").Integer(), 0);
  EXPECT_HR(wall(L"Area").Result(), E_FAIL);
  ASSERT_OK(bore.Put(L"Suppressed", false));
  EXPECT_EQ(bore(L"Faces")(L"Count").Integer(), 2);
}

TEST_F(AssemblyFeatureFacesTest, HoleFacesOfEachKindAndAThreadOnItsWall) {
  const Late hole = Hole();
  ASSERT_OK(hole.Result());
  EXPECT_NEAR(Volume(), 64 - pi, kVolumeTolerance);
  EXPECT_EQ(hole(L"Faces")(L"Count").Integer(), 2);
  EXPECT_EQ(hole(L"FacesOfKind2")(L"Count").Integer(), 2);
  EXPECT_EQ(hole(L"FacesOfKind1")(L"Count").Integer(), 0);

  // 1.5 deep with a drill point of 118°: B alone, its wall and point.
  ASSERT_OK(hole(L"SetDistanceExtentWithDrillPoint", 1.5, LONG{kDefaultExtentDirection}).Result());
  const double point = 118 * pi / 180;
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 1.5, point), kVolumeTolerance);
  const Late sides = hole(L"FacesOfKind2");
  ASSERT_EQ(sides(L"Count").Integer(), 1);
  ExpectWall(sides(L"Item", 1), b_, 1.5);
  const Late ends = hole(L"FacesOfKind1");
  ASSERT_EQ(ends(L"Count").Integer(), 1);
  EXPECT_EQ(ends(L"Item", 1)(L"SurfaceType").Integer(), kConeSurface);
  EXPECT_EQ(hole(L"Faces")(L"Count").Integer(), 2);
  // From B's top down to the apex of the point.
  const Late box = hole(L"RangeBox");
  EXPECT_THAT(box(L"MinPoint").Object(), IsPoint(0.5, 0.5, 2.5 - 0.5 / std::tan(point / 2)));
  EXPECT_THAT(box(L"MaxPoint").Object(), IsPoint(1.5, 1.5, 4));

  // A thread from the table on the wall marks it and leaves the volume.
  const Late threads = Features()(L"ThreadFeatures");
  const Late info = threads(L"CreateThreadInfoFromTable", true, false, L"M", L"M10x1.5", L"6H");
  const Late wall = sides(L"Item", 1);
  // Both distances left out, as a script leaves them.
  const Late thread = threads(L"Add", wall, static_cast<IDispatch*>(nullptr), info, false, true);
  ASSERT_OK(thread.Result());
  EXPECT_EQ(thread(L"Type").Integer(), kThreadFeatureObject);
  EXPECT_EQ(Features()(L"Count").Integer(), 2);
  EXPECT_TRUE(thread(L"FullLength").Flag());
  EXPECT_EQ(thread(L"ThreadInfoType").Integer(), kStandardThread);
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 1.5, point), kVolumeTolerance);
  ASSERT_EQ(thread(L"ThreadFaces")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(thread(L"ThreadFaces")(L"Item", 1), wall));
  EXPECT_TRUE(Same(thread(L"Participants")(L"Item", 1), b_));
  EXPECT_NEAR(thread(L"RangeBox")(L"MaxPoint")(L"Z").Number(), 4, 1e-9);
  EXPECT_HR(thread.Put(L"FullLength", false), E_FAIL);
  // A length from the wall's circle at B's top.
  const Late edges = wall(L"Edges");
  LONG upper = 0;
  for (LONG index = 1; index <= edges(L"Count").Integer(); ++index) {
    if (std::abs(edges(L"Item", index)(L"Geometry")(L"Center")(L"Z").Number() - 4) < 1e-9) {
      upper = index;
    }
  }
  ASSERT_NE(upper, 0);
  const Late top = edges(L"Item", upper);
  ASSERT_OK(thread(L"SetThreadLength", L"5 mm", top).Result());
  EXPECT_FALSE(thread(L"FullLength").Flag());
  EXPECT_NEAR(thread(L"ThreadLength")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_TRUE(Same(thread(L"ThreadEdges")(L"Item", 1), top));

  // A deeper hole keeps the wall, and the thread on it.
  ASSERT_OK(hole(L"SetDistanceExtentWithDrillPoint", 1.6, LONG{kDefaultExtentDirection}).Result());
  EXPECT_NEAR(wall(L"Area").Number(), pi * 1.6, 1e-9);
  EXPECT_EQ(thread(L"ThreadFaces")(L"Count").Integer(), 1);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_NEAR(wall(L"Area").Number(), pi * 1.5, 1e-9);

  // Patterned, the hole leaves B unmeasured: neither its faces nor the volume are told.
  const Late patterns = Features()(L"RectangularPatternFeatures");
  const Late pattern =
      patterns(L"AddByDefinition", patterns(L"CreateDefinition", Collection({hole}),
                                            Assembly()(L"WorkAxes")(L"Item", 1), true, LONG{3}, 1.2,
                                            LONG{kDefaultRectangularPatternSpacing}));
  ASSERT_OK(pattern.Result());
  EXPECT_HR(VolumeResult(), E_FAIL);
  EXPECT_HR(hole(L"Faces").Result(), E_FAIL);
  EXPECT_HR(hole(L"FacesOfKind2").Result(), E_FAIL);
  EXPECT_HR(wall(L"Area").Result(), E_FAIL);
  ASSERT_OK(pattern(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_NEAR(Volume(), 64 - HoleVolume(0.5, 1.5, point), kVolumeTolerance);
  EXPECT_NEAR(wall(L"Area").Number(), pi * 1.5, 1e-9);
}

// A third block C placed at (10, 0, 0), turned an eighth about Z: its point (2, 2) lies at
// (10, 2√2) in the assembly. A cut 1 deep there from XY makes a wall and a flat end in C alone.
TEST_F(AssemblyFeatureFacesTest, TurnedOccurrenceShowsItsCutFacesWhereItPlacesThem) {
  const double half = std::sqrt(0.5);
  const Late c(assembly_.Place(part_, 10, 0, 0));
  ASSERT_OK(c.Put(L"Grounded", false));
  ASSERT_OK(c.Put(L"Transformation", Late(host_)(L"Matrix", Late(host_)(L"Point", 10, 0, 0),
                                                 Late(host_)(L"Vector", half, half, 0),
                                                 Late(host_)(L"Vector", -half, half, 0))));
  const double y = 2 * std::sqrt(2.0);
  const Late sketch = Sketch(3);
  sketch(L"SketchCircles")(L"AddByCenterRadius", Point(10, y), 0.5);
  const Late cut =
      Features()(L"ExtrudeFeatures")(L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"),
                                     1.0, LONG{kDefaultExtentDirection}, LONG{kCutOperation});
  ASSERT_OK(cut.Result());
  ASSERT_EQ(cut(L"Participants")(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 96 - pi * 0.25, kVolumeTolerance);

  // The box of a circle is as wide as the circle, however the block is turned.
  const Late box = cut(L"RangeBox");
  EXPECT_THAT(box(L"MinPoint").Object(), IsPoint(9.5, y - 0.5, 0));
  EXPECT_THAT(box(L"MaxPoint").Object(), IsPoint(10.5, y + 0.5, 1));

  // The wall is a cylinder about the circle's axis, the end the plane 1 up, both in the
  // assembly's frame.
  const Late faces = cut(L"Faces");
  ASSERT_EQ(faces(L"Count").Integer(), 2);
  bool wall = false;
  bool end = false;
  for (LONG index = 1; index <= 2; ++index) {
    const Late face = faces(L"Item", index);
    const Late surface = face(L"Geometry");
    ASSERT_OK(surface.Result());
    if (face(L"SurfaceType").Integer() == kCylinderSurface) {
      wall = true;
      EXPECT_NEAR(surface(L"Radius").Number(), 0.5, 1e-12);
      const Late base = surface(L"BasePoint");
      EXPECT_NEAR(base(L"X").Number(), 10, 1e-9);
      EXPECT_NEAR(base(L"Y").Number(), y, 1e-9);
      EXPECT_NEAR(std::abs(surface(L"AxisVector")(L"Z").Number()), 1, 1e-12);
    } else {
      end = true;
      EXPECT_EQ(face(L"SurfaceType").Integer(), kPlaneSurface);
      EXPECT_NEAR(surface(L"RootPoint")(L"Z").Number(), 1, 1e-9);
      EXPECT_NEAR(std::abs(surface(L"Normal")(L"Z").Number()), 1, 1e-12);
    }
  }
  EXPECT_TRUE(wall && end);

  // A thread 0.5 up the wall from its lower circle: the box of that stretch as C turns it, as
  // wide as the wall, not the turned box of the stretch.
  const Late threads = Features()(L"ThreadFeatures");
  const Late info = threads(L"CreateThreadInfoFromTable", true, false, L"M", L"M10x1.5", L"6H");
  const LONG sideIndex = faces(L"Item", 1)(L"SurfaceType").Integer() == kCylinderSurface ? 1 : 2;
  const Late side = faces(L"Item", sideIndex);
  const Late edges = side(L"Edges");
  LONG lowerIndex = 0;
  for (LONG index = 1; index <= edges(L"Count").Integer(); ++index) {
    if (std::abs(edges(L"Item", index)(L"Geometry")(L"Center")(L"Z").Number()) < 1e-9) {
      lowerIndex = index;
    }
  }
  ASSERT_NE(lowerIndex, 0);
  const Late lower = edges(L"Item", lowerIndex);
  // Without a length a partial thread marks nothing, and nothing is made.
  const LONG count = Features()(L"Count").Integer();
  EXPECT_HR(threads(L"Add", side, lower, info, false, false).Result(), E_INVALIDARG);
  EXPECT_EQ(Features()(L"Count").Integer(), count);
  const Late thread = threads(L"Add", side, lower, info, false, false, 0.5);
  ASSERT_OK(thread.Result());
  EXPECT_EQ(Features()(L"Count").Integer(), count + 1);
  EXPECT_NEAR(thread(L"ThreadLength")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_NEAR(thread(L"ThreadOffset")(L"Value").Number(), 0, 1e-12);
  const Late marked = thread(L"RangeBox");
  EXPECT_THAT(marked(L"MinPoint").Object(), IsPoint(9.5, y - 0.5, 0));
  EXPECT_THAT(marked(L"MaxPoint").Object(), IsPoint(10.5, y + 0.5, 0.5));
}

// The part holds a cylinder of its own beside its block, so A and B show one wall, each through
// itself. A thread on A's wall takes its length only from an edge seen through A.
TEST_F(AssemblyFeatureFacesTest, ThreadLengthStartsOnlyFromAnEdgeOfItsOwnOccurrence) {
  const RDxBody* cylinder = AddSolid(part_, MIxMakeCylinder({{6, 6, 0}, {0, 0, 1}}, 0.5, 2));
  ASSERT_TRUE(cylinder);
  const std::vector<MIxFACE> sides = PartsOf<MIxFACE>(cylinder);
  const auto side = std::ranges::find_if(
      sides, [](const MIxFACE& face) { return face.RoundSurface() != nullptr; });
  ASSERT_NE(side, sides.end());
  const Late wall(ObjectOf<IDispatch>(part_, *side));
  const Late lower = wall(L"Edges")(L"Item", 1);
  const Late wallInA = a_(L"CreateGeometryProxy", wall);
  const Late lowerInA = a_(L"CreateGeometryProxy", lower);
  const Late lowerInB = b_(L"CreateGeometryProxy", lower);
  ASSERT_OK(lowerInB.Result());

  const Late threads = Features()(L"ThreadFeatures");
  const Late info = threads(L"CreateThreadInfoFromTable", true, false, L"M", L"M10x1.5", L"6H");
  EXPECT_HR(threads(L"Add", wallInA, lowerInB, info, false, false, 0.5).Result(), E_INVALIDARG);
  const Late thread = threads(L"Add", wallInA, static_cast<IDispatch*>(nullptr), info, false, true);
  ASSERT_OK(thread.Result());
  EXPECT_HR(thread(L"SetThreadLength", 0.5, lowerInB).Result(), E_INVALIDARG);
  EXPECT_TRUE(thread(L"FullLength").Flag());
  ASSERT_OK(thread(L"SetThreadLength", 0.5, lowerInA).Result());
  EXPECT_FALSE(thread(L"FullLength").Flag());
  EXPECT_TRUE(Same(thread(L"ThreadEdges")(L"Item", 1), lowerInA));
}

}  // namespace
