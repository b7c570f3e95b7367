/*
 * Draws curves in a planar sketch, asks for region or open profiles, and checks which loops come
 * out, which way they run and what area, moments and wires they give. Region profiles need closed
 * loops that neither cross nor touch; open ones take chains. Profiles and their region properties
 * are held across later edits, because they follow the sketch as it changes. Tests that try
 * several outlines in one sketch delete its points between cases.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "apikit/transient_values.h"
#include "dsgmodel/profile/profile.h"
#include "dsgmodel/sketch/point2.h"
#include "idl/features/codes.h"
#include "idl/sketch/profiles.h"
#include "idl/sketch/region_properties.h"
#include "sketch_test.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class ProfilesTest : public SketchTest {
 protected:
  using Moments = HRESULT (RegionProperties::*)(double*, double*, double*, double*, double*,
                                                double*);

  static auto IsNear(double value) { return DoubleNear(value, kTestTolerance); }

  // Checks a result and hands it on, so that a creating call can be checked in the middle of an
  // expression without ending the test.
  static Late Made(const Late& result) {
    EXPECT_OK(result.Result());
    return result;
  }

  Late AddCircle(double x, double y, double radius) const {
    return Made(Late(sketch_)(L"SketchCircles")(L"AddByCenterRadius", At(x, y), radius));
  }

  // Its lines meet without sharing points.
  void AddPolyline(const std::vector<ZmGePoint2d>& corners) const {
    // Each corner from the second on is joined to the one before, so five corners give four lines,
    // and an empty list or a single corner gives none. A closed outline has to repeat its first
    // corner at the end.
    for (std::size_t next = 1; next < corners.size(); ++next) {
      AddLine(corners[next - 1].x, corners[next - 1].y, corners[next].x, corners[next].y);
    }
  }

  Late CollectionOf(const std::vector<Late>& items) const {
    const Late collection = Late(host_)(L"NewCollection");
    for (const Late& item : items) {
      Made(collection(L"Add", item));
    }
    return collection;
  }

  Late AddSpline(const std::vector<ZmGePoint2d>& positions) const {
    std::vector<Late> points;
    for (const ZmGePoint2d& position : positions) {
      points.emplace_back(At(position.x, position.y));
    }
    return Made(Late(sketch_)(L"SketchSplines")(L"Add", CollectionOf(points)));
  }

  static double AreaOf(const Late& profile) {
    return profile(L"RegionProperties")(L"Area").Number();
  }

  // Tells for each path, in the profile's order, whether it adds material or cuts it out. Items
  // count from 1.
  static std::vector<bool> MaterialOf(const Late& profile) {
    std::vector<bool> adds;
    for (LONG index = 1; index <= profile(L"Count").Integer(); ++index) {
      adds.push_back(profile(L"Item", index)(L"AddsMaterial").Flag());
    }
    return adds;
  }

  static void ExpectMoments(RegionProperties* region, Moments getter, double xx, double yy,
                            double xy) {
    // Every output starts as 1, so the exact zeros expected in the third, fifth and sixth places
    // show that the getter wrote them.
    double got[] = {1, 1, 1, 1, 1, 1};
    EXPECT_OK((region->*getter)(&got[0], &got[1], &got[2], &got[3], &got[4], &got[5]));
    EXPECT_THAT(got, ElementsAre(IsNear(xx), IsNear(yy), 0, IsNear(xy), 0, 0));
  }

  const Late profiles_ = Late(sketch_)(L"Profiles");
};

TEST_F(ProfilesTest, PlateIsDrawnMeasuredChangedExportedAndDeleted) {
  const TestDocument part = NewPart();
  const Late planes = Late(part.Script())(L"WorkPlanes");
  const Late sketches = Late(part.Script())(L"Sketches");
  // The third plane is XY, and the offset puts the sketch at z = 3, which the check of (1, 2)
  // below relies on.
  const Late sketch = sketches(L"Add", planes(L"AddByPlaneAndOffset", planes(L"Item", 3), 3));
  EXPECT_EQ(sketch(L"Type").Integer(), kPlanarSketchObject);
  EXPECT_EQ(sketches(L"Count").Integer(), 1);
  EXPECT_THAT(sketch(L"SketchToModelSpace", At(1, 2)).Object(), IsPoint(1, 2, 3));

  const Late lines = sketch(L"SketchLines");
  Made(lines(L"AddAsTwoPointRectangle", At(0, 0), At(4, 2)));
  double length = 0;
  for (LONG index = 1; index <= 4; ++index) {
    length += lines(L"Item", index)(L"Length").Number();
  }
  EXPECT_EQ(lines(L"Count").Integer(), 4);
  // The four sides share their corners; four separate lines would have eight points.
  EXPECT_EQ(sketch(L"SketchPoints")(L"Count").Integer(), 4);
  // Twice 4 + 2.
  EXPECT_THAT(length, IsNear(12));
  const Late circles = sketch(L"SketchCircles");
  const Late circle = circles(L"AddByCenterRadius", At(1, 1), 0.5);
  EXPECT_THAT(circle(L"Area").Number(), IsNear(kPi / 4));
  EXPECT_TRUE(IsSameObject(circles(L"Item", 1).Object(), circle.Object()));
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  EXPECT_EQ(sketch(L"Profiles")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(sketch(L"Profiles")(L"Item", 1).Object(), profile.Object()));
  // The rectangle was drawn first and is the outer loop; the circle lies inside it and cuts a
  // hole.
  EXPECT_THAT(MaterialOf(profile), ElementsAre(true, false));
  EXPECT_TRUE(profile(L"Item", 1)(L"Closed").Flag());
  EXPECT_EQ(profile(L"Item", 1)(L"Count").Integer(), 4);
  const Late hole = profile(L"Item", 2)(L"Item", 1);
  EXPECT_EQ(hole(L"CurveType").Integer(), kCircleCurve2d);
  EXPECT_TRUE(IsSameObject(hole(L"SketchEntity").Object(), circle.Object()));
  // A whole circle has no ends, which is answered with S_FALSE and no point, not with a failure.
  EXPECT_HR(Try(hole.Object(), &ProfileEntity::get_StartSketchPoint), S_FALSE);

  const Late region = profile(L"RegionProperties");
  // The plate is 4 by 2 less a disc of radius 0.5, whose area is 0.25 pi. The perimeter adds the
  // circle's length pi to 12.
  const double area = 8 - kPi / 4;
  EXPECT_THAT(region(L"Area").Number(), IsNear(area));
  EXPECT_THAT(region(L"Perimeter").Number(), IsNear(12 + kPi));
  // Areas weigh the centres: the rectangle gives 8 * 2 = 16 and the hole takes away pi / 4 * 1,
  // all over the net area. Both are centred on y = 1, so y stays 1.
  EXPECT_THAT(region(L"Centroid").Object(), IsPoint((16 - kPi / 4) / area, 1));
  // The region object from before the change gives the new area, with a hole of pi * 0.25 * 0.25,
  // so it does not keep the first result.
  ASSERT_OK(circle.Put(L"Radius", 0.25));
  EXPECT_THAT(region(L"Area").Number(), IsNear(8 - kPi / 16));

  const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "road-plate.dxf";
  ASSERT_OK(sketch(L"DataIO")(L"WriteToFile", L"dxf", file.wstring().c_str()).Result());
  std::ifstream text(file);
  // Splitting the text at white space turns each entity name into a word of its own, so the lines
  // and circles written can be counted.
  const std::vector<std::string> words(std::istream_iterator<std::string>(text), {});
  // The stream is closed before the file is removed because Windows does not delete a file that is
  // open.
  text.close();
  std::filesystem::remove(file);
  EXPECT_EQ(std::ranges::count(words, "LINE"), 4);
  EXPECT_EQ(std::ranges::count(words, "CIRCLE"), 1);
  EXPECT_THAT(words, testing::Contains("0.25"));

  // Deletion goes from the profile to its curve and then to the sketch, and objects held for what
  // is gone fail from then on.
  ASSERT_OK(profile(L"Delete").Result());
  ASSERT_OK(circle(L"Delete").Result());
  EXPECT_HR(region(L"Area").Result(), E_FAIL);
  EXPECT_HR(circle(L"Radius").Result(), E_FAIL);
  EXPECT_EQ(circles(L"Count").Integer(), 0);
  ASSERT_OK(sketch(L"Delete").Result());
  EXPECT_EQ(sketches(L"Count").Integer(), 0);
  EXPECT_HR(sketch(L"Name").Result(), E_FAIL);
}

TEST_F(ProfilesTest, PathRunsOnWhicheverWayItsCurvesWereDrawn) {
  const Late sketch(sketch_);
  const auto xAxis = Transient<Vector2d>(ZmGeVector2d::kXAxis);
  // Both lines are drawn from right to left. A path can follow the first as drawn, but has to take
  // the second backwards.
  AddLine(4, -1, 0, -1);
  AddLine(4, 1, 0, 1);
  Made(sketch(L"SketchArcs")(L"AddByCenterStartEndPoint", At(4, 0), At(4, -1), At(4, 1), true));
  // The half ellipse starts at a quarter turn and sweeps half a turn, from (0, 1) through (-2, 0)
  // to (0, -1).
  Made(sketch(L"SketchEllipticalArcs")(L"Add", At(0, 0), xAxis, 2, 1, kHalfPi, kPi));
  const Late profile = profiles_(L"AddRegionProfile");
  // A 4 by 2 rectangle gives 8, the half disc of radius 1 gives pi / 2, and the half ellipse with
  // radii 2 and 1 gives pi.
  EXPECT_THAT(AreaOf(profile), IsNear(8 + kHalfPi + kPi));

  // The path begins with the curve drawn first, in its own direction, and goes on to whichever
  // curve meets its end. From (0, -1) that is the half ellipse, taken against the way it was
  // drawn, then the upper line and the arc, both also reversed.
  const struct {
    Curve2dTypeEnum type;
    bool reversed;
    ZmGePoint2d start;
    ZmGePoint2d end;
  } steps[] = {{kLineSegmentCurve2d, false, {4, -1}, {0, -1}},
               {kEllipticalArcCurve2d, true, {0, -1}, {0, 1}},
               {kLineSegmentCurve2d, true, {0, 1}, {4, 1}},
               {kCircularArcCurve2d, true, {4, 1}, {4, -1}}};
  LONG index = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(++index);
    const Late entity = profile(L"Item", 1)(L"Item", index);
    EXPECT_EQ(entity(L"CurveType").Integer(), step.type);
    EXPECT_EQ(entity(L"Reversed").Flag(), step.reversed);
    EXPECT_THAT(entity(L"StartSketchPoint")(L"Geometry").Object(), IsPoint(step.start));
    EXPECT_THAT(entity(L"EndSketchPoint")(L"Geometry").Object(), IsPoint(step.end));
    // The curve handed out is already turned to run with the path, so its ends match the step's
    // points even where the step is reversed.
    const auto curve = entity(L"Curve").As<IKxGeometryEntity>()->GetGeometryEntity();
    EXPECT_THAT(curve->startPoint(), IsPoint(ZmGeLift(step.start)));
    EXPECT_THAT(curve->endPoint(), IsPoint(ZmGeLift(step.end)));
  }

  const Late wire = profile(L"Wires")(L"Item", 1);
  const double perimeter = profile(L"RegionProperties")(L"Perimeter").Number();
  EXPECT_TRUE(wire(L"Closed").Flag());
  EXPECT_THAT(wire(L"Length").Number(), IsNear(perimeter));
  // The wire lies in model space: its first curve ends where the first step does, at (0, -1),
  // lifted to the sketch's z = 3.
  EXPECT_THAT(wire(L"Curves")(L"Item", 1)(L"EndPoint").Object(), IsPoint(0, -1, 3));
}

// A path that a sweep follows over the sketch's curves is the sweep's: the sketch lists and walks
// its profiles alone.
TEST_F(ProfilesTest, APathThatASweepFollowsIsNoProfile) {
  const Late model(part_.Script());
  const Late planes = model(L"WorkPlanes");
  const Late section = model(L"Sketches")(L"Add", planes(L"Item", 3));
  Made(section(L"SketchCircles")(L"AddByCenterRadius", At(0, 0), 1.0));
  const Late along = model(L"Sketches")(L"Add", planes(L"Item", 1));
  // The path sketch holds two things: this line, which the sweep follows, and a circle away from
  // it, which is what the region profile takes.
  const Late line = along(L"SketchLines")(L"AddByTwoPoints", At(0, 0), At(0, 6));
  Made(along(L"SketchCircles")(L"AddByCenterRadius", At(9, 9), 1.0));
  const Late profiles = along(L"Profiles");
  const Late profile = Made(profiles(L"AddRegionProfile"));
  const Late sweeps = model(L"PartFeatures")(L"SweepFeatures");
  Made(sweeps(L"Add", section(L"Profiles")(L"AddRegionProfile"), sweeps(L"CreatePath", line),
              LONG{kNewBodyOperation}));

  EXPECT_EQ(profiles(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(profiles(L"Item", 1).Object(), profile.Object()));
  const auto walk = As<IEnumVARIANT>(Get(profiles.As<Profiles>(), &Profiles::get__NewEnum));
  CComVariant items[2];
  ULONG fetched = 0;
  // Two items are asked for and one is there, so the walk answers S_FALSE with a count of 1. A
  // sweep path listed by mistake would fill the second place.
  EXPECT_HR(walk->Next(2, items, &fetched), S_FALSE);
  ASSERT_EQ(fetched, 1u);
  EXPECT_TRUE(IsSameObject(items[0].pdispVal, profile.Object()));
}

TEST_F(ProfilesTest, NestedLoopsAlternateUntilTheClientSaysOtherwise) {
  // The circles are drawn out of order, so the profile's items are 2, 4, 1 and 3 and not sorted by
  // size.
  for (const double radius : {2, 4, 1, 3}) {
    AddCircle(0, 0, radius);
  }
  const Late profile = profiles_(L"AddRegionProfile");
  const auto loopsPerRegion = [&] {
    // A profile that has no regions gives an empty optional, and value() then throws instead of
    // letting the test go on with nothing.
    const auto regions = NodeOf<RDxProfile>(profile.Object())->GetRegions().value();
    std::vector<std::size_t> counts;
    std::ranges::transform(regions, std::back_inserter(counts), std::ranges::size);
    return counts;
  };
  // From the outside in, 4 adds, 3 cuts, 2 adds and 1 cuts. In drawing order that reads true,
  // true, false, false.
  EXPECT_THAT(MaterialOf(profile), ElementsAre(true, true, false, false));
  // Each adding loop forms a region with the hole directly inside it: 4 with 3, and 2 with 1.
  EXPECT_THAT(loopsPerRegion(), ElementsAre(2u, 2u));
  EXPECT_THAT(AreaOf(profile), IsNear(kPi * (16 - 9 + 4 - 1)));

  // Item 4 is the circle of radius 3. Once it adds material, the ring between 3 and 2 is filled,
  // so one region is left with 4 as its outline and 1 as its hole.
  ASSERT_OK(profile(L"Item", 4).Put(L"AddsMaterial", true));
  EXPECT_THAT(loopsPerRegion(), ElementsAre(2u));
  EXPECT_THAT(AreaOf(profile), IsNear(kPi * (16 - 1)));

  // Deleting the path of radius 1 takes the hole out of the profile but leaves the circle in the
  // sketch, which still counts four.
  ASSERT_OK(profile(L"Item", 3)(L"Delete").Result());
  EXPECT_THAT(AreaOf(profile), IsNear(kPi * 16));
  EXPECT_EQ(Late(sketch_)(L"SketchCircles")(L"Count").Integer(), 4);
  ASSERT_OK(part_->Undo());
  EXPECT_THAT(AreaOf(profile), IsNear(kPi * (16 - 1)));
}

TEST_F(ProfilesTest, CurvesThatBoundNoPlainRegionAreRefused) {
  // Each case breaks one rule. The bow tie's sides cross at (1, 2/3), the diagonal splits a closed
  // square, the circle of radius 1.5 cuts the triangle's base at y = -1 while that of radius 1
  // just touches it, and the curl is a spline that closes with the line but crosses itself.
  const struct {
    const char* name;
    std::vector<ZmGePoint2d> polyline;
    double circleRadius = 0;
    std::vector<ZmGePoint2d> spline = {};
  } cases[] = {
      {"nothing", {}},
      {"open", {{0, 0}, {1, 0}, {1, 1}}},
      {"there and back", {{0, 0}, {1, 0}, {0, 0}}},
      {"bow tie", {{0, 0}, {3, 2}, {3, 0}, {0, 1}, {0, 0}}},
      {"diagonal", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 1}}},
      {"overlap", {{-5, -1}, {5, -1}, {0, 9}, {-5, -1}}, 1.5},
      {"touch", {{-5, -1}, {5, -1}, {0, 9}, {-5, -1}}, 1},
      {"curl", {{4, 0}, {0, 0}}, 0, {{0, 0}, {3, 3}, {2, 4}, {1, 3}, {4, 0}}},
  };
  for (const auto& [name, polyline, circleRadius, spline] : cases) {
    SCOPED_TRACE(name);
    AddPolyline(polyline);
    // A radius of 0 is the default and means that the case has no circle, just as an empty list
    // means no spline.
    if (circleRadius > 0) {
      AddCircle(0, 0, circleRadius);
    }
    if (!spline.empty()) {
      AddSpline(spline);
    }
    EXPECT_HR(profiles_(L"AddRegionProfile").Result(), E_FAIL);
    // A refused call must not leave a profile in the collection.
    EXPECT_EQ(profiles_(L"Count").Integer(), 0);
    // The curves go with the points they stand on, so this empties the sketch for the next case.
    for (RDxGeometry2* point : node_->GetGeometries().Items<RDxPoint2>()) {
      point->Delete();
    }
  }
}

// The splines of a sketch are judged again on every try at a profile: each try answers as the
// first did, and a spline that moves is judged where it is now.
TEST_F(ProfilesTest, SplineOutlinesAreJudgedAlikeOnEveryTry) {
  // The ends (0, 0) and (4, 0) are left open; the line drawn in each case closes them into an
  // outline.
  const std::vector<ZmGePoint2d> arch = {{0, 0}, {1, 2}, {3, 3}, {5, 1}, {4, 0}};
  // A case that names neither gets one arch and is expected to succeed. The square inside the arch
  // becomes a hole, the tall strip crosses it, the diamond meets it at the fit point (3, 3), and
  // the twins are two arches on top of each other.
  const struct {
    const char* name;
    std::vector<ZmGePoint2d> polyline;
    int arches = 1;
    HRESULT expected = S_OK;
  } cases[] = {
      {"apart", {{10, 0}, {12, 0}, {12, 2}, {10, 2}, {10, 0}}},
      {"nested", {{1.5, 0.5}, {2.5, 0.5}, {2.5, 1.5}, {1.5, 1.5}, {1.5, 0.5}}},
      {"crossing", {{2, -1}, {2.5, -1}, {2.5, 5}, {2, 5}, {2, -1}}, 1, E_FAIL},
      {"touching", {{3, 3}, {4, 4}, {3, 5}, {2, 4}, {3, 3}}, 1, E_FAIL},
      {"twins", {}, 2, E_FAIL},
  };
  for (const auto& [name, polyline, arches, expected] : cases) {
    SCOPED_TRACE(name);
    AddLine(4, 0, 0, 0);
    for (int made = 0; made < arches; ++made) {
      AddSpline(arch);
    }
    AddPolyline(polyline);
    EXPECT_HR(profiles_(L"AddRegionProfile").Result(), expected);
    // The same call is made again on an unchanged sketch, so an answer that depends on what the
    // first try left behind would show.
    EXPECT_HR(profiles_(L"AddRegionProfile").Result(), expected);
    // Without this the arch of one case would lie on that of the next, which is the twins case and
    // is refused.
    for (RDxGeometry2* point : node_->GetGeometries().Items<RDxPoint2>()) {
      point->Delete();
    }
  }

  AddLine(4, 0, 0, 0);
  const Late spline = AddSpline(arch);
  AddPolyline({{6, 0}, {7, 0}, {7, 4}, {6, 4}, {6, 0}});
  ASSERT_OK(profiles_(L"AddRegionProfile").Result());
  // Fit points count from 1, so this is (5, 1). At x = 6.5 it lies inside the strip from 6 to 7,
  // and the outlines cross; moved back, they are apart again.
  ASSERT_OK(spline(L"FitPoint", 4)(L"MoveTo", At(6.5, 1)).Result());
  EXPECT_HR(profiles_(L"AddRegionProfile").Result(), E_FAIL);
  ASSERT_OK(spline(L"FitPoint", 4)(L"MoveTo", At(5, 1)).Result());
  EXPECT_OK(profiles_(L"AddRegionProfile").Result());
}

TEST_F(ProfilesTest, ConstructionAndStrayCurvesAreLeftOut) {
  // The spline and the line below it form the one closed loop. The line at x = 9 meets nothing.
  AddSpline({{0, 0}, {1, 2}, {3, 3}, {5, 1}, {4, 0}});
  AddLine(4, 0, 0, 0);
  AddLine(9, 0, 9, 1);
  // This line cuts right through the loop, so the profile would be refused if construction curves
  // were judged.
  ASSERT_OK(AddLine(2, -1, 2, 5)->put_Construction(VARIANT_TRUE));

  const Late profile = profiles_(L"AddRegionProfile");
  EXPECT_EQ(profile(L"Count").Integer(), 1);
  // The spline was drawn before the line, so the path starts with it.
  EXPECT_EQ(profile(L"Item", 1)(L"Item", 1)(L"CurveType").Integer(), kBSplineCurve2d);
}

TEST_F(ProfilesTest, ProfileFollowsItsSketchThroughCrossingsGapsAndDeletions) {
  AddPolyline({{0, 0}, {4, 0}, {4, 2}, {0, 2}, {0, 0}});
  const Late circle = AddCircle(1, 1, 0.5);
  const Late profile = profiles_(L"AddRegionProfile");
  const Late region = profile(L"RegionProperties");
  const auto* node = NodeOf<RDxProfile>(profile.Object());

  // Around (1, 1) a radius of 1.5 reaches x = -0.5, past the rectangle's side at x = 0. The
  // profile is kept but turns sick, and its area fails instead of giving the last good value.
  ASSERT_OK(circle.Put(L"Radius", 1.5));
  EXPECT_TRUE(node->IsSick());
  EXPECT_HR(region(L"Area").Result(), E_FAIL);

  // With the circle gone, its path no longer disturbs the rectangle, and the profile recovers by
  // itself with 4 * 2 = 8.
  ASSERT_OK(circle(L"Delete").Result());
  EXPECT_TRUE(node->IsHealthy());
  EXPECT_THAT(AreaOf(profile), IsNear(8));

  // The lines of a polyline do not share points, so moving one end opens a gap instead of dragging
  // the neighbour along.
  ASSERT_OK(Late(Points())(L"Item", 1)(L"MoveTo", At(-1, -1)).Result());
  EXPECT_FALSE(profile(L"Item", 1)(L"Closed").Flag());
  EXPECT_FALSE(node->GetRegions());
  // With no region left the perimeter is 0, while a centroid has no meaning and fails.
  EXPECT_EQ(region(L"Perimeter").Number(), 0);
  EXPECT_HR(region(L"Centroid").Result(), E_FAIL);
}

TEST_F(ProfilesTest, ChosenEntitiesCountOnlyWithoutCombining) {
  const Late middle = AddCircle(0, 0, 2);
  // The middle circle is listed twice but gives one loop, as the two results below show.
  const Late chosen = CollectionOf({middle, AddCircle(0, 0, 1), middle});
  AddCircle(0, 0, 3);
  const auto add = [&](const auto&... arguments) {
    return profiles_(L"AddRegionProfileFromEntities", arguments...);
  };
  // Without combining, the chosen circles alone are used: 2 adds and 1 cuts, and the circle of
  // radius 3 stays out.
  EXPECT_THAT(MaterialOf(add(false, chosen)), ElementsAre(true, false));
  // With combining, the choice is ignored and the three circles nest: 3 adds, 2 cuts, 1 adds. In
  // drawing order that is 2, 1, 3.
  EXPECT_THAT(MaterialOf(add(true, chosen)), ElementsAre(false, true, true));
  // With neither combining nor a choice, each loop adds material by itself, whatever it lies in.
  EXPECT_THAT(MaterialOf(add(false)), ElementsAre(true, true, true));

  const Late other(part_.Wrap<PlanarSketch>(KxSeedPlanarSketch(part_)));
  // The chosen curves have to belong to the sketch that is asked. A collection of something other
  // than its curves, or an object that is no collection, is refused in the same way.
  EXPECT_HR(other(L"Profiles")(L"AddRegionProfileFromEntities", false, chosen).Result(),
            E_INVALIDARG);
  EXPECT_HR(add(true, CollectionOf({other})).Result(), E_INVALIDARG);
  EXPECT_HR(add(false, other).Result(), E_INVALIDARG);
}

TEST_F(ProfilesTest, OpenProfileTakesChainsAndHasNoRegion) {
  const auto middle = AddLine(1, 0, 2, 0);
  // This line and the next are drawn against the chain, which runs (0, 1), (1, 0), (2, 0), (3, 1).
  AddLine(1, 0, 0, 1);
  AddLine(3, 1, 2, 0);
  AddLine(0, 5, 1, 5);
  AddCircle(9, 9, 1);
  // With no entity given, each open chain becomes a path: the three joined lines and the one at y
  // = 5. The circle is closed and takes no part.
  EXPECT_EQ(profiles_(L"AddOpenProfileFromEntity")(L"Count").Integer(), 2);

  // Given a curve, the profile holds just the chain that contains it, even though that curve lies
  // in the middle.
  const Late profile = profiles_(L"AddOpenProfileFromEntity", middle);
  const Late path = profile(L"Item", 1);
  EXPECT_EQ(profile(L"Count").Integer(), 1);
  EXPECT_FALSE(path(L"Closed").Flag());
  EXPECT_THAT(path(L"Item", 1)(L"StartSketchPoint")(L"Geometry").Object(), IsPoint(0, 1));
  EXPECT_THAT(path(L"Item", 3)(L"EndSketchPoint")(L"Geometry").Object(), IsPoint(3, 1));
  EXPECT_HR(profile(L"StateFlag").Result(), E_FAIL);
  EXPECT_HR(profile(L"RegionProperties")(L"Area").Result(), E_FAIL);
  // A point of the sketch leads to no chain and fails, while an object that is no entity of the
  // sketch is an invalid argument.
  EXPECT_HR(profiles_(L"AddOpenProfileFromEntity", StartOf(middle)).Result(), E_FAIL);
  EXPECT_HR(profiles_(L"AddOpenProfileFromEntity", sketch_).Result(), E_INVALIDARG);
}

TEST_F(ProfilesTest, MomentsOfATurnedRectangleHaveTheirClosedForms) {
  // 10 by 5 around (2.5, 5), its long side along (0.8, 0.6).
  AddPolyline({{0, 0}, {8, 6}, {5, 10}, {-3, 4}, {0, 0}});
  const auto region = profiles_(L"AddRegionProfile")(L"RegionProperties").As<RegionProperties>();
  // The area is 50. For a rectangle the second moment along a side is the area times that side
  // squared over 12: about 416.67 for the side of 10 and 104.17 for the side of 5.
  const double along = 50 * 100.0 / 12;
  const double across = 50 * 25.0 / 12;
  // Turning the axes mixes the two with the squares of 0.8 and 0.6, and the product moment with
  // 0.8 * 0.6 = 0.48.
  const double xx = 0.64 * along + 0.36 * across;
  const double yy = 0.36 * along + 0.64 * across;
  const double xy = 0.48 * (along - across);

  ExpectMoments(region, &RegionProperties::GetCentroidalMomentsOfInertia, xx, yy, xy);
  // About the origin each moment grows by the area times the centre's offsets: 50 * 2.5 * 2.5 =
  // 312.5, 50 * 5 * 5 = 1250 and 50 * 2.5 * 5 = 625.
  ExpectMoments(region, &RegionProperties::GetMomentsOfInertia, xx + 312.5, yy + 1250, xy + 625);
  // The long side rises 3 for every 4, which is about 36.87 degrees.
  EXPECT_THAT(Get(region, &RegionProperties::get_RotationAngle),
              IsNear(std::atan2(3, 4) * kDegreesPerRadian));

  double values[3] = {};
  ASSERT_OK(region->GetPrincipalMoments(&values[0], &values[1], &values[2]));
  EXPECT_THAT(values, ElementsAre(IsNear(along), IsNear(across), 0));
  ASSERT_OK(region->GetRadiusOfGyration(&values[0], &values[1], &values[2]));
  // A radius of gyration is the root of a moment over the area. The area cancels, which leaves
  // each side over the root of 12.
  EXPECT_THAT(values, ElementsAre(IsNear(10 / std::sqrt(12)), IsNear(5 / std::sqrt(12)), 0));

  CComPtr<Vector> first, second;
  ASSERT_OK(region->GetPrincipalAxes(&first, &second));
  EXPECT_THAT(first, IsPoint(0.8, 0.6, 0));
  // The second axis is the first turned a quarter counter-clockwise.
  EXPECT_THAT(second, IsPoint(-0.6, 0.8, 0));
  CComPtr<Point> center;
  // A rectangle is refused here, whereas the disc in the next test has torsional properties.
  EXPECT_HR(region->GetTorsionalProperties(&values[0], &values[1], &center, 0), E_FAIL);
}

TEST_F(ProfilesTest, DiscHasTorsionAndKeepsItsSettings) {
  AddCircle(7, 5, 2);
  const Late profile = profiles_(L"AddRegionProfile");
  const Late region = profile(L"RegionProperties");
  double constant = 0, modulus = 0;
  CComPtr<Point> center;
  ASSERT_OK(region.As<RegionProperties>()->GetTorsionalProperties(&constant, &modulus, &center, 0));
  // A disc's torsion constant is pi / 2 times the fourth power of its radius, 8 pi for a radius of
  // 2, and the modulus is that over the radius, 4 pi.
  EXPECT_THAT(constant, IsNear(8 * kPi));
  EXPECT_THAT(modulus, IsNear(4 * kPi));
  EXPECT_THAT(center, IsPoint(7, 5, 3));
  // The moments of a disc are the same in every direction, so no axis stands out and the angle is
  // 0.
  EXPECT_EQ(region(L"RotationAngle").Number(), 0);

  EXPECT_EQ(region(L"Accuracy").Integer(), kHighestRegionAccuracy);
  ASSERT_OK(region.Put(L"Accuracy", LONG{kLowRegionAccuracy}));
  EXPECT_HR(region.Put(L"Accuracy", kHighestRegionAccuracy + 1), E_INVALIDARG);
  // The setting is read through a newly fetched region object, so it has to be kept with the
  // profile; the refused value has not replaced it.
  EXPECT_EQ(profile(L"RegionProperties")(L"Accuracy").Integer(), kLowRegionAccuracy);

  ASSERT_OK(profile.Put(L"StateFlag", false));
  // Setting the value it already has adds no undo step: the single undo below brings back true.
  ASSERT_OK(profile.Put(L"StateFlag", false));
  EXPECT_FALSE(profile(L"StateFlag").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_TRUE(profile(L"StateFlag").Flag());
}

TEST_F(ProfilesTest, EachLevelHasAProxyThatLeadsBackAndAKeyThatBinds) {
  AddRectangle(0, 0, 4, 2);
  const TestDocument assembly = NewAssembly();
  const auto occurrence = assembly.Place(part_, 10, 0, 0);
  // Native and proxy go down side by side, from the profile to its first path and that path's
  // first step, so each pass compares the same level in the part and in the assembly.
  Late native = profiles_(L"AddRegionProfile");
  Late proxy(ProxyOf<Profile>(native.Object(), occurrence));

  for (const LONG type :
       {kProfileProxyObject, kProfilePathProxyObject, kProfileEntityProxyObject}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(proxy(L"Type").Integer(), type);
    EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), native.Object()));
    // A native object's key binds in the part and a proxy's in the assembly, each in the document
    // it was taken from.
    EXPECT_TRUE(IsSameObject(part_.Bind(KeyOf(native.Object())), native.Object()));
    EXPECT_TRUE(IsSameObject(assembly.Bind(KeyOf(proxy.Object())), proxy.Object()));
    // A step is the lowest level and has no items to go down to.
    if (type != kProfileEntityProxyObject) {
      native = native(L"Item", 1);
      proxy = proxy(L"Item", 1);
    }
  }
  // After the loop the proxy is the first step, and the line it stands for is also seen through
  // the occurrence.
  EXPECT_EQ(proxy(L"SketchEntity")(L"Type").Integer(), kSketchLineProxyObject);
}

}  // namespace
