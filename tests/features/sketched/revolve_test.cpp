#include <array>
#include <cmath>
#include <numbers>

#include "dsgmodel/features/sketched/revolve.h"
#include "features/feature_test.h"
#include "features/sketched/revolve_scene.h"
#include "idl/features/extents.h"
#include "idl/features/sketched/revolve.h"
#include "idl/mass.h"
#include "idl/topology.h"
#include "support/points.h"
#include "support/refusals.h"

namespace {

using std::numbers::pi;

Late PointOf(const Late& host, double x, double y) {
  return host(L"Point2d", x, y);
}

// A sketch on the XY plane with a rectangle from (2, 0) to (4, 3), its profile, and a line along
// the Y axis from (0, 0) to (0, 5); another with a circle of radius 1 at (0, 8) and its profile.
class RevolveTest : public FeaturePartTest {
 protected:
  Late Revolutions() const { return features_(L"RevolveFeatures"); }
  Late NewSketch() const {
    return Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  }

  double Volume() const { return Mass()(L"Volume").Number(); }
  double Area() const { return Mass()(L"Area").Number(); }

  const Late sketch_ = NewSketch();
  const Late rectangle_ =
      sketch_(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(2, 0), Point2(4, 3));
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late axis_ = sketch_(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(0, 5));
  const Late circleSketch_ = NewSketch();
  const Late circle_ = circleSketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 8), 1.0);
  const Late circleProfile_ = circleSketch_(L"Profiles")(L"AddRegionProfile");
};

// What a revolution refuses names the argument and says why.
TEST_F(RevolveTest, RefusalsNameTheArgument) {
  const CComPtr<IDispatch> nothing;
  const Late plane = Part()(L"WorkPlanes")(L"Item", 1);
  const Late point = Part()(L"WorkPoints")(L"Item", 1);
  const Late made = Revolutions()(L"AddFullSweep", profile_, axis_, kNewBodyOperation);
  ASSERT_OK(made.Result());
  const RefusalCase cases[] = {
      {"no axis", [&] { return Revolutions()(L"AddFullSweep", profile_, nothing, kJoinOperation); },
       E_INVALIDARG, L"RevolveFeatures.AddFullSweep failed: axis is not given"},
      {"an angle in no direction",
       [&] { return Revolutions()(L"AddByAngle", profile_, axis_, 1.0, LONG{0}, kJoinOperation); },
       E_INVALIDARG, L"RevolveFeatures.AddByAngle failed: direction is an unknown code"},
      {"to a work point",
       [&] {
         return Revolutions()(L"AddTo", profile_, axis_, point, false, kDefaultExtentDirection,
                              false, kJoinOperation);
       },
       E_INVALIDARG,
       L"RevolveFeatures.AddTo failed: toEntity is of the wrong kind (a face or a work plane)"},
      {"to a plane both ways",
       [&] {
         return Revolutions()(L"AddTo", profile_, axis_, plane, false, kSymmetricExtentDirection,
                              false, kJoinOperation);
       },
       E_INVALIDARG, L"RevolveFeatures.AddTo failed: option is an unknown code"},
      {"from nothing",
       [&] { return made(L"SetFromToExtent", nothing, false, plane, false, LONG{0}, false); },
       E_INVALIDARG, L"RevolveFeature.SetFromToExtent failed: fromEntity is not given"},
      {"to the next face of a plane",
       [&] { return made(L"SetToNextExtent", kDefaultExtentDirection, plane); }, E_INVALIDARG,
       L"RevolveFeature.SetToNextExtent failed: terminator is of the wrong kind (a body)"},
      {"about no axis", [&] { return made.Assign(L"Axis", nothing); }, E_INVALIDARG,
       L"RevolveFeature.Axis failed: Axis is not given"},
  };
  ExpectRefusals(cases);
  EXPECT_EQ(Revolutions()(L"Count").Integer(), 1);
  EXPECT_EQ(made(L"ExtentType").Integer(), kFullSweepExtent);
}

TEST_F(RevolveTest, TheClientsRoad) {
  const Late feature = Revolutions()(L"AddByAngle", profile_, axis_, L"90 deg",
                                     kDefaultExtentDirection, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(Revolutions()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Revolutions()(L"Item", 1).Object(), feature.Object()));
  EXPECT_EQ(feature(L"Type").Integer(), kRevolveFeatureObject);

  EXPECT_EQ(feature(L"ExtentType").Integer(), kAngleExtent);
  const Late angle = feature(L"Extent");
  EXPECT_EQ(angle(L"Type").Integer(), kAngleExtentObject);
  EXPECT_NEAR(angle(L"Angle")(L"Value").Number(), pi / 2, kTestTolerance);
  EXPECT_EQ(angle(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(IsSameObject(feature(L"AxisSketchLine").Object(), axis_.Object()));
  EXPECT_EQ(feature(L"Operation").Integer(), kNewBodyOperation);
  const Late second = feature(L"SecondExtent");
  EXPECT_OK(second.Result());
  EXPECT_FALSE(second.Object());
  EXPECT_FALSE(feature(L"HasSecondExtent").Flag());

  EXPECT_NEAR(Volume(), 9 * pi, kTestTolerance);
  EXPECT_NEAR(Area(), 15 * pi + 12, kTestTolerance);
  EXPECT_EQ(feature(L"FacesOfKind0")(L"Count").Integer(), 1);
  EXPECT_EQ(feature(L"FacesOfKind1")(L"Count").Integer(), 1);
  EXPECT_EQ(feature(L"FacesOfKind2")(L"Count").Integer(), 4);

  ASSERT_OK(feature(L"SetFullSweepExtent").Result());
  EXPECT_EQ(feature(L"ExtentType").Integer(), kFullSweepExtent);
  EXPECT_EQ(feature(L"Extent")(L"Type").Integer(), kFullSweepExtentObject);
  EXPECT_HR(angle(L"Angle").Result(), E_FAIL);
  EXPECT_NEAR(Volume(), 36 * pi, kTestTolerance);
  EXPECT_NEAR(Area(), 60 * pi, kTestTolerance);
  const Late center = Mass()(L"CenterOfMass");
  EXPECT_NEAR(center(L"X").Number(), 0, kTestTolerance);
  EXPECT_NEAR(center(L"Y").Number(), 1.5, kTestTolerance);
  EXPECT_NEAR(center(L"Z").Number(), 0, kTestTolerance);
  EXPECT_EQ(feature(L"FacesOfKind0")(L"Count").Integer(), 0);

  // The circle reaches across the line that the axis lies on.
  EXPECT_HR(Revolutions()(L"AddFullSweep", circleProfile_, axis_, kNewBodyOperation).Result(),
            E_FAIL);
  EXPECT_EQ(Revolutions()(L"Count").Integer(), 1);

  ASSERT_OK(feature(L"ApplyThreeFlagOperation").Result());
  EXPECT_EQ(Revolutions()(L"Count").Integer(), 0);
  EXPECT_HR(feature(L"ExtentType").Result(), E_FAIL);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_TRUE(IsSameObject(Revolutions()(L"Item", 1).Object(), feature.Object()));
  EXPECT_EQ(feature(L"ExtentType").Integer(), kFullSweepExtent);
  EXPECT_NEAR(Volume(), 36 * pi, kTestTolerance);
}

// Profiles of lines and arcs, holes included, against the closed forms of rings, tori and balls.
TEST_F(RevolveTest, VolumeAndAreaAreThoseOfTheSolidOfRevolution) {
  struct Case {
    const wchar_t* name;
    void (*draw)(const Late& sketch, const Late& host);
    const wchar_t* angle;  // A full turn when null.
    LONG direction;
    double volume;
    double area;
    double centerX;
    double centerY;
    double centerZ;
    // The axis line's two ends; the Y axis when not given.
    std::array<double, 4> axis = {0, -2, 0, 2};
  };
  const Case cases[] = {
      // A disc of radius 1 at 3 from the axis: a torus.
      {L"torus",
       [](const Late& sketch, const Late& host) {
         sketch(L"SketchCircles")(L"AddByCenterRadius", PointOf(host, 3, 1), 1.0);
       },
       nullptr, kDefaultExtentDirection, 6 * pi * pi, 12 * pi * pi, 0, 1, 0},
      // Half of that torus, turned symmetrically about the profile's plane.
      {L"half torus",
       [](const Late& sketch, const Late& host) {
         sketch(L"SketchCircles")(L"AddByCenterRadius", PointOf(host, 3, 1), 1.0);
       },
       L"180 deg", kSymmetricExtentDirection, 3 * pi * pi, 6 * pi * pi + 2 * pi,
       // Pappus's centroid for the moment of r squared: the disc's 9.25 pi, over 3 pi squared.
       2 * 9.25 / (3 * pi), 1, 0},
      // A half disc on the axis: a ball, and a quarter of one turned the other way.
      {L"ball",
       [](const Late& sketch, const Late& host) {
         sketch(L"SketchArcs")(L"AddByThreePoints", PointOf(host, 0, -1), PointOf(host, 1, 0),
                               PointOf(host, 0, 1));
         sketch(L"SketchLines")(L"AddByTwoPoints", PointOf(host, 0, 1), PointOf(host, 0, -1));
       },
       nullptr, kDefaultExtentDirection, 4 * pi / 3, 4 * pi, 0, 0, 0},
      {L"quarter ball",
       [](const Late& sketch, const Late& host) {
         sketch(L"SketchArcs")(L"AddByThreePoints", PointOf(host, 0, -1), PointOf(host, 1, 0),
                               PointOf(host, 0, 1));
         sketch(L"SketchLines")(L"AddByTwoPoints", PointOf(host, 0, 1), PointOf(host, 0, -1));
       },
       L"90 deg", kReversedExtentDirection, pi / 3, 2 * pi, 3.0 / 8, 0, 3.0 / 8},
      // A square of side 2 with a hole of radius 0.5, at 2 from the axis.
      {L"holed ring",
       [](const Late& sketch, const Late& host) {
         sketch(L"SketchLines")(L"AddAsTwoPointRectangle", PointOf(host, 2, 0),
                                PointOf(host, 4, 2));
         sketch(L"SketchCircles")(L"AddByCenterRadius", PointOf(host, 3, 1), 0.5);
       },
       nullptr, kDefaultExtentDirection, 2 * pi * 3 * (4 - pi / 4),
       2 * pi * (2 * 2 + 4 * 2 + 3 * 2 + 3 * 2) + 2 * pi * 3 * pi, 0, 1, 0},
      // A half disc of radius 1 whose diameter runs along the axis at 3 from it, bulging outwards:
      // by Pappus its area pi / 2 goes round its centroid at 3 + 4 / (3 pi), and the half circle's
      // length pi round its own at 3 + 2 / pi.
      {L"half disc",
       [](const Late& sketch, const Late& host) {
         sketch(L"SketchArcs")(L"AddByThreePoints", PointOf(host, 3, -1), PointOf(host, 4, 0),
                               PointOf(host, 3, 1));
         sketch(L"SketchLines")(L"AddByTwoPoints", PointOf(host, 3, 1), PointOf(host, 3, -1));
       },
       nullptr, kDefaultExtentDirection, 2 * pi * (pi / 2) * (3 + 4 / (3 * pi)),
       2 * pi * (3 * 2) + 2 * pi * pi * (3 + 2 / pi), 0, 0, 0},
      // The rectangle on the other side of the axis, turned half way round each way of its plane:
      // its centroid stays on its side, at twice the moment of r squared (56) over the volume.
      {L"left half tube",
       [](const Late& sketch, const Late& host) {
         sketch(L"SketchLines")(L"AddAsTwoPointRectangle", PointOf(host, -4, 0),
                                PointOf(host, -2, 3));
       },
       L"180 deg", kSymmetricExtentDirection, 18 * pi, 30 * pi + 12, -2 * 56 / (18 * pi), 1.5, 0},
      // The same rectangle about a line along X at y = -1, drawn backwards: radii 1 and 4 over
      // a length of 2.
      {L"tube about X",
       [](const Late& sketch, const Late& host) {
         sketch(L"SketchLines")(L"AddAsTwoPointRectangle", PointOf(host, 2, 0),
                                PointOf(host, 4, 3));
       },
       nullptr,
       kDefaultExtentDirection,
       pi * (16 - 1) * 2,
       2 * pi * (4 + 1) * 2 + 2 * pi * 15,
       3,
       -1,
       0,
       {5, -1, -5, -1}},
      // A right triangle with a leg on the axis: a quarter of a cone of radius 2 and height 3,
      // whose moment of r squared is 2 and whose centroid is a quarter of the height up.
      {L"quarter cone",
       [](const Late& sketch, const Late& host) {
         const Late lines = sketch(L"SketchLines");
         lines(L"AddByTwoPoints", PointOf(host, 0, 3), PointOf(host, 2, 3));
         lines(L"AddByTwoPoints", PointOf(host, 2, 3), PointOf(host, 0, 6));
         lines(L"AddByTwoPoints", PointOf(host, 0, 6), PointOf(host, 0, 3));
       },
       L"90 deg",
       kReversedExtentDirection,
       pi,
       (2 * pi * std::sqrt(13.0) + 4 * pi) / 4 + 2 * 3,
       2 / pi,
       3.75,
       2 / pi,
       {0, 0, 0, 7}},
      // A square of side 2 at 2 from the axis with a half disc of radius 1/2 notched into its
      // outer side: the notch takes pi / 8 round its centroid at 4 - 2 / (3 pi), and its half
      // circle sweeps its length pi / 2 round its own centroid at 4 - 1 / pi.
      {L"notched ring",
       [](const Late& sketch, const Late& host) {
         const Late lines = sketch(L"SketchLines");
         lines(L"AddByTwoPoints", PointOf(host, 2, 0), PointOf(host, 4, 0));
         lines(L"AddByTwoPoints", PointOf(host, 4, 0), PointOf(host, 4, 0.5));
         sketch(L"SketchArcs")(L"AddByThreePoints", PointOf(host, 4, 0.5), PointOf(host, 3.5, 1),
                               PointOf(host, 4, 1.5));
         lines(L"AddByTwoPoints", PointOf(host, 4, 1.5), PointOf(host, 4, 2));
         lines(L"AddByTwoPoints", PointOf(host, 4, 2), PointOf(host, 2, 2));
         lines(L"AddByTwoPoints", PointOf(host, 2, 2), PointOf(host, 2, 0));
       },
       nullptr, kDefaultExtentDirection, 2 * pi * (12 - (pi / 8) * (4 - 2 / (3 * pi))),
       2 * pi * (4 * 1 + 2 * 2) + 2 * pi * 12 + 2 * pi * (pi / 2) * (4 - 1 / pi), 0, 1, 0},
  };
  const Late host(host_);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Late sketch = NewSketch();
    test.draw(sketch, host);
    const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
    const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", Point2(test.axis[0], test.axis[1]),
                                             Point2(test.axis[2], test.axis[3]));
    const Late feature = test.angle
                             ? Revolutions()(L"AddByAngle", profile, line, test.angle,
                                             test.direction, kNewBodyOperation)
                             : Revolutions()(L"AddFullSweep", profile, line, kNewBodyOperation);
    ASSERT_OK(feature.Result());
    EXPECT_NEAR(Volume(), test.volume, kTestTolerance);
    EXPECT_NEAR(Area(), test.area, kTestTolerance);
    const Late center = Mass()(L"CenterOfMass");
    EXPECT_NEAR(center(L"X").Number(), test.centerX, kTestTolerance);
    EXPECT_NEAR(center(L"Y").Number(), test.centerY, kTestTolerance);
    EXPECT_NEAR(center(L"Z").Number(), test.centerZ, kTestTolerance);
    ASSERT_OK(Part()(L"Undo").Result());
  }
}

// A part of a torus or of a ball is boxed as far as it reaches, not as the whole would be.
TEST_F(RevolveTest, TheBodysBoxIsThatOfWhatWasTurned) {
  struct Case {
    const wchar_t* name;
    const wchar_t* angle;
    LONG direction;
    std::array<double, 6> box;  // The least and the greatest X, Y and Z.
  };
  // The circle of radius 1 at (3, 1); the turn runs from X towards -Z.
  const Case cases[] = {
      {L"quarter torus", L"90 deg", kDefaultExtentDirection, {0, 0, -4, 4, 2, 0}},
      {L"half torus", L"180 deg", kSymmetricExtentDirection, {0, 0, -4, 4, 2, 4}},
      {L"three quarters", L"270 deg", kReversedExtentDirection, {-4, 0, -4, 4, 2, 4}},
      {L"torus", nullptr, kDefaultExtentDirection, {-4, 0, -4, 4, 2, 4}},
  };
  const Late sketch = NewSketch();
  sketch(L"SketchCircles")(L"AddByCenterRadius", Point2(3, 1), 1.0);
  const Late profile = sketch(L"Profiles")(L"AddRegionProfile");
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, -2), Point2(0, 2));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const Late feature = test.angle
                             ? Revolutions()(L"AddByAngle", profile, line, test.angle,
                                             test.direction, kNewBodyOperation)
                             : Revolutions()(L"AddFullSweep", profile, line, kNewBodyOperation);
    ASSERT_OK(feature.Result());
    const Late box = Part()(L"SurfaceBodies")(L"Item", 1)(L"RangeBox");
    const Late low = box(L"MinPoint");
    const Late high = box(L"MaxPoint");
    const double found[] = {low(L"X").Number(),  low(L"Y").Number(),  low(L"Z").Number(),
                            high(L"X").Number(), high(L"Y").Number(), high(L"Z").Number()};
    for (int at = 0; at < 6; ++at) {
      EXPECT_NEAR(found[at], test.box[at], 1e-9) << at;
    }
    ASSERT_OK(Part()(L"Undo").Result());
  }
}

// The rectangle turned all the way round is a thick tube of radii 2 and 4 and height 3.
// Each face of a tube turned full circle is bounded by two circles, as the faces of a washer
// extruded are: a loop of its own for each, the outer first, then the hole.
TEST_F(RevolveTest, TheFacesOfATubeHaveALoopForEachCircle) {
  const Late tube = Revolutions()(L"AddFullSweep", profile_, axis_, kNewBodyOperation);
  ASSERT_OK(tube.Result());
  const Late faces = Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces");
  ASSERT_EQ(faces(L"Count").Integer(), 4);
  const auto radiusOf = [](const Late& loop) {
    const Late edges = loop(L"Edges");
    EXPECT_EQ(edges(L"Count").Integer(), 1);
    return edges(L"Item", 1)(L"Geometry")(L"Radius").Number();
  };
  int ends = 0;
  for (LONG index = 1; index <= 4; ++index) {
    SCOPED_TRACE(index);
    const Late face = faces(L"Item", index);
    const Late loops = face(L"EdgeLoops");
    ASSERT_EQ(loops(L"Count").Integer(), 2);
    if (face(L"SurfaceType").Integer() == kPlaneSurface) {
      ++ends;
      EXPECT_NEAR(radiusOf(loops(L"Item", 1)), 4, kTestTolerance);
      EXPECT_NEAR(radiusOf(loops(L"Item", 2)), 2, kTestTolerance);
    } else {
      EXPECT_NEAR(radiusOf(loops(L"Item", 1)), radiusOf(loops(L"Item", 2)), kTestTolerance);
    }
  }
  EXPECT_EQ(ends, 2);
  // A quarter turn keeps one loop for each face, round its four edges.
  ASSERT_OK(tube(L"SetAngleExtent", L"90 deg", LONG{kDefaultExtentDirection}).Result());
  const Late quarter = Part()(L"SurfaceBodies")(L"Item", 1)(L"Faces");
  for (LONG index = 1; index <= quarter(L"Count").Integer(); ++index) {
    EXPECT_EQ(quarter(L"Item", index)(L"EdgeLoops")(L"Count").Integer(), 1) << index;
  }
}

TEST_F(RevolveTest, MomentsOfInertiaAreThoseOfTheTube) {
  ASSERT_OK(Revolutions()(L"AddFullSweep", profile_, axis_, kNewBodyOperation).Result());
  const double mass = 36 * pi;
  const double across = mass * (3 * (4 + 16) + 9) / 12;
  const double along = mass * (4 + 16) / 2;
  const double expected[] = {across, along, across, 0, 0, 0};
  const CComPtr<MassProperties> properties = Mass().As<MassProperties>();
  double tensor[6] = {};
  ASSERT_OK(properties->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2], &tensor[3],
                                            &tensor[4], &tensor[5]));
  for (int at = 0; at < 6; ++at) {
    // Grams make kilograms.
    EXPECT_NEAR(tensor[at], expected[at] / 1000, kTestTolerance) << at;
  }
  ASSERT_OK(Part()(L"Undo").Result());

  // A tube of radii 1 and 4 and length 2 about a line at 45 degrees: about its own axis the
  // moment is m (1 + 16) / 2, across it m (3 (1 + 16) + 4) / 12, turned onto the model's axes.
  {
    const double root = std::sqrt(0.5);
    const Late sketch = NewSketch();
    sketch(L"SketchLines")(L"AddAsThreePointRectangle", Point2(3 * root, root),
                           Point2(6 * root, -2 * root), Point2(8 * root, 0));
    const Late tilted = sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(5, 5));
    ASSERT_OK(Revolutions()(L"AddFullSweep", sketch(L"Profiles")(L"AddRegionProfile"), tilted,
                            kNewBodyOperation)
                  .Result());
    const double tube = 30 * pi;
    EXPECT_NEAR(Volume(), tube, kTestTolerance);
    EXPECT_NEAR(Area(), 50 * pi, kTestTolerance);
    const Late center = Mass()(L"CenterOfMass");
    EXPECT_NEAR(center(L"X").Number(), 3 * root, kTestTolerance);
    EXPECT_NEAR(center(L"Y").Number(), 3 * root, kTestTolerance);
    const double own = tube * 17 / 2;
    const double crosswise = tube * 55 / 12;
    const double turned[] = {
        (own + crosswise) / 2, (own + crosswise) / 2, crosswise, (own - crosswise) / 2, 0, 0};
    ASSERT_OK(properties->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2], &tensor[3],
                                              &tensor[4], &tensor[5]));
    for (int at = 0; at < 6; ++at) {
      EXPECT_NEAR(tensor[at], turned[at] / 1000, kTestTolerance) << at;
    }
    ASSERT_OK(Part()(L"Undo").Result());
  }

  // A quarter of it, turned from X towards -Z: the moments of r, r squared and r cubed over the
  // rectangle are 18, 56 and 180, of rz 27, of r squared z 84 and of r z squared 54.
  ASSERT_OK(Revolutions()(L"AddByAngle", profile_, axis_, L"90 deg", kDefaultExtentDirection,
                          kNewBodyOperation)
                .Result());
  const double volume = 9 * pi;
  const double shiftX = 56 * 56 / volume;
  const double shiftY = (27 * pi / 2) * (27 * pi / 2) / volume;
  const double quarter[] = {(27 * pi + 45 * pi) - (shiftY + shiftX),
                            (45 * pi + 45 * pi) - (shiftX + shiftX),
                            (45 * pi + 27 * pi) - (shiftX + shiftY)};
  ASSERT_OK(properties->XYZMomentsOfInertia(&tensor[0], &tensor[1], &tensor[2], &tensor[3],
                                            &tensor[4], &tensor[5]));
  for (int at = 0; at < 3; ++at) {
    EXPECT_NEAR(tensor[at], quarter[at] / 1000, kTestTolerance) << at;
  }
}

TEST_F(RevolveTest, FollowsItsAngleAndItsSketchAndRefusesToCrossItsAxis) {
  const Late feature = Revolutions()(L"AddByAngle", profile_, axis_, L"90 deg",
                                     kDefaultExtentDirection, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  ASSERT_OK(feature(L"Extent")(L"Angle").Put(L"Expression", L"180 deg"));
  EXPECT_NEAR(Volume(), 18 * pi, kTestTolerance);
  ASSERT_OK(feature(L"SetAngleExtent", L"45 deg", kReversedExtentDirection).Result());
  EXPECT_NEAR(Volume(), 4.5 * pi, kTestTolerance);
  EXPECT_EQ(feature(L"Extent")(L"Direction").Integer(), kReversedExtentDirection);
  ASSERT_OK(feature(L"Extent").Put(L"Direction", kSymmetricExtentDirection));
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), 0, kTestTolerance);

  // An axis out of the profile's plane, or one that the profile crosses, is refused.
  const Late z = Part()(L"WorkAxes")(L"Item", 3);
  EXPECT_HR(feature.Put(L"Axis", z), E_FAIL);
  EXPECT_HR(Revolutions()(L"AddFullSweep", profile_, z, kNewBodyOperation).Result(), E_FAIL);
  const Late across = sketch_(L"SketchLines")(L"AddByTwoPoints", Point2(3, 0), Point2(3, 5));
  EXPECT_HR(feature.Put(L"Axis", across), E_FAIL);
  EXPECT_TRUE(IsSameObject(feature(L"AxisSketchLine").Object(), axis_.Object()));
  // So is a profile that crosses the axis, or one of another plane.
  EXPECT_HR(feature.Put(L"Profile", circleProfile_), E_FAIL);
  const Late upright = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XZ Plane"));
  upright(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(2, 0), Point2(4, 3));
  EXPECT_HR(feature.Put(L"Profile", upright(L"Profiles")(L"AddRegionProfile")), E_FAIL);
  EXPECT_TRUE(IsSameObject(feature(L"Profile").Object(), profile_.Object()));
  EXPECT_EQ(Revolutions()(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 4.5 * pi, kTestTolerance);

  // Moving the axis line into the profile leaves nothing to measure, until it is undone.
  ASSERT_OK(axis_(L"StartSketchPoint")(L"MoveTo", Point2(3, 0)).Result());
  ASSERT_OK(axis_(L"EndSketchPoint")(L"MoveTo", Point2(3, 5)).Result());
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 4.5 * pi, kTestTolerance);

  // Turned about a work axis in its plane, which it takes and does not hand back.
  ASSERT_OK(feature.Put(L"Axis", Part()(L"WorkAxes")(L"Item", 2)));
  EXPECT_HR(feature(L"Axis").Result(), E_FAIL);
  EXPECT_HR(feature(L"AxisSketchLine").Result(), E_FAIL);
  EXPECT_NEAR(Volume(), 4.5 * pi, kTestTolerance);
}

// An angle of one radian, set as a value, is shown in degrees and stays one radian.
TEST_F(RevolveTest, AnAngleSetAsAValueStaysThatValue) {
  const Late feature = Revolutions()(L"AddByAngle", profile_, axis_, L"90 deg",
                                     kDefaultExtentDirection, kNewBodyOperation);
  const Late angle = feature(L"Extent")(L"Angle");
  ASSERT_OK(angle.Put(L"Value", 1.0));
  EXPECT_EQ(angle(L"Value").Number(), 1);
  EXPECT_DOUBLE_EQ(Volume(), 18);
  ASSERT_OK(angle.Put(L"Expression", angle(L"Expression").Text().c_str()));
  EXPECT_EQ(angle(L"Value").Number(), 1);
}

// A join of a solid whose box lies apart from the body's adds it, and a cut by one leaves the body
// as it is; anything else leaves it without a measure.
TEST_F(RevolveTest, JoinsAndCutsOfSolidsApartAreMeasured) {
  const auto plate = [&](double x0, double x1) {
    const Late sketch = NewSketch();
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(x0, 0), Point2(x1, 2));
    return sketch(L"Profiles")(L"AddRegionProfile");
  };
  const auto extrude = [&](const Late& profile, LONG operation) {
    return Extrusions()(L"AddByDistance", profile, 1.0, kDefaultExtentDirection, operation);
  };
  const Late apart = plate(10, 12);
  const Late overlapping = plate(3, 5);
  ASSERT_OK(Revolutions()(L"AddFullSweep", profile_, axis_, kNewBodyOperation).Result());
  ASSERT_OK(extrude(apart, kJoinOperation).Result());
  EXPECT_EQ(Part()(L"SurfaceBodies")(L"Count").Integer(), 1);
  EXPECT_NEAR(Volume(), 36 * pi + 4, kTestTolerance);
  EXPECT_NEAR(Area(), 60 * pi + 2 * 4 + 8, kTestTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"X").Number(), 4 * 11 / (36 * pi + 4), kTestTolerance);
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(extrude(apart, kCutOperation).Result());
  EXPECT_NEAR(Volume(), 36 * pi, kTestTolerance);
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(extrude(overlapping, kJoinOperation).Result());
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(Part()(L"Undo").Result());

  // The same with the revolution as the tool.
  ASSERT_OK(extrude(apart, kNewBodyOperation).Result());
  ASSERT_OK(Revolutions()(L"AddByAngle", profile_, axis_, L"90 deg", kDefaultExtentDirection,
                          kJoinOperation)
                .Result());
  EXPECT_NEAR(Volume(), 9 * pi + 4, kTestTolerance);
  ASSERT_OK(Revolutions()(L"AddFullSweep", profile_, axis_, kCutOperation).Result());
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));
}

// The model may keep a second angle, the other way from the profile.
TEST_F(RevolveTest, TurnsBothWaysWithASecondAngle) {
  const Late feature = Revolutions()(L"AddByAngle", profile_, axis_, L"90 deg",
                                     kDefaultExtentDirection, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  RDxFeature* node = FeatureBehind(feature);
  ASSERT_OK(node->Transact(L"Second Angle", [&]() -> HRESULT {
    node->SetValue(RDxRevolution::kSecondTermination, RDxTerminationEnum::kAngle);
    return node->SetParameter(RDxRevolution::kSecondAngle, RDxParameterInput(pi / 4),
                              RDxUnitKind::kAngle);
  }));
  EXPECT_TRUE(feature(L"HasSecondExtent").Flag());
  EXPECT_EQ(feature(L"SecondExtentType").Integer(), kAngleExtent);
  const Late second = feature(L"SecondExtent");
  EXPECT_EQ(second(L"Type").Integer(), kAngleExtentObject);
  EXPECT_NEAR(second(L"Angle")(L"Value").Number(), pi / 4, kTestTolerance);
  EXPECT_EQ(second(L"Direction").Integer(), kReversedExtentDirection);
  EXPECT_EQ(feature(L"Extent")(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_TRUE(IsSameObject(feature(L"SecondExtent").Object(), second.Object()));
  EXPECT_NEAR(Volume(), 36 * pi * 3 / 8, kTestTolerance);
  EXPECT_HR(second.Put(L"Direction", kSymmetricExtentDirection), E_FAIL);

  // From -45 to 90 degrees the moment of r squared (56) gives X its 1 + 1 / root 2 and Z its
  // -1 / root 2; turned the other way the solid mirrors through the profile's plane.
  const double lever = 56 / (36 * pi * 3 / 8);
  const Late center = Mass()(L"CenterOfMass");
  EXPECT_NEAR(center(L"X").Number(), lever * (1 + std::sqrt(0.5)), kTestTolerance);
  EXPECT_NEAR(center(L"Z").Number(), -lever * std::sqrt(0.5), kTestTolerance);
  ASSERT_OK(feature(L"Extent").Put(L"Direction", kReversedExtentDirection));
  EXPECT_EQ(second(L"Direction").Integer(), kDefaultExtentDirection);
  EXPECT_NEAR(Volume(), 36 * pi * 3 / 8, kTestTolerance);
  const Late mirrored = Mass()(L"CenterOfMass");
  EXPECT_NEAR(mirrored(L"X").Number(), lever * (1 + std::sqrt(0.5)), kTestTolerance);
  EXPECT_NEAR(mirrored(L"Z").Number(), lever * std::sqrt(0.5), kTestTolerance);
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_HR(second(L"Angle").Result(), E_FAIL);
  EXPECT_NEAR(Volume(), 9 * pi, kTestTolerance);
}

// Ends on work planes and on a body are kept and read back; such a revolution shapes nothing.
TEST_F(RevolveTest, KeepsItsEndsAndShapesNothingWithThem) {
  const Late feature = Revolutions()(L"AddFullSweep", profile_, axis_, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  const Late planes = Part()(L"WorkPlanes");
  const Late yz = planes(L"Item", L"YZ Plane");
  const Late xz = planes(L"Item", L"XZ Plane");

  ASSERT_OK(feature(L"SetToExtent", yz, VARIANT_TRUE, LONG{kReversedExtentDirection}, VARIANT_FALSE)
                .Result());
  EXPECT_EQ(feature(L"ExtentType").Integer(), kToExtent);
  const Late to = feature(L"Extent");
  EXPECT_EQ(to(L"Type").Integer(), kToExtentObject);
  EXPECT_TRUE(IsSameObject(to(L"ToEntity").Object(), yz.Object()));
  EXPECT_TRUE(to(L"TerminationFlag").Flag());
  EXPECT_FALSE(to(L"ToSurface").Flag());
  EXPECT_EQ(to(L"Direction").Integer(), kReversedExtentDirection);
  ASSERT_OK(to.Put(L"TerminationFlag", false));
  EXPECT_FALSE(to(L"TerminationFlag").Flag());
  EXPECT_HR(to.Put(L"ToEntity", axis_), E_INVALIDARG);
  EXPECT_TRUE(FAILED(Mass()(L"Volume").Result()));

  ASSERT_OK(
      feature(L"SetFromToExtent", xz, VARIANT_FALSE, yz, VARIANT_TRUE, 0, VARIANT_FALSE).Result());
  const Late fromTo = feature(L"Extent");
  EXPECT_EQ(fromTo(L"Type").Integer(), kFromToExtentObject);
  EXPECT_TRUE(IsSameObject(fromTo(L"FromEntity").Object(), xz.Object()));
  EXPECT_TRUE(IsSameObject(fromTo(L"ToEntity").Object(), yz.Object()));
  EXPECT_HR(to(L"ToEntity").Result(), E_FAIL);

  const Late plate = NewSketch();
  plate(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(10, 0), Point2(12, 2));
  const Late extrusion = Extrusions()(L"AddByDistance", plate(L"Profiles")(L"AddRegionProfile"),
                                      1.0, kDefaultExtentDirection, kNewBodyOperation);
  const Late body = extrusion(L"SurfaceBody");
  ASSERT_OK(body.Result());
  ASSERT_OK(feature(L"SetToNextExtent", kDefaultExtentDirection, body).Result());
  EXPECT_EQ(feature(L"Extent")(L"Type").Integer(), kToNextExtentObject);
  EXPECT_TRUE(IsSameObject(feature(L"Extent")(L"TerminatingBody").Object(), body.Object()));

  // Three edits of the extent, the flag, and the plate with its sketch and its extent.
  for (int edit = 0; edit < 8; ++edit) {
    ASSERT_OK(Part()(L"Undo").Result());
  }
  EXPECT_EQ(feature(L"ExtentType").Integer(), kFullSweepExtent);
  EXPECT_NEAR(Volume(), 36 * pi, kTestTolerance);
}

// The ring of the examples: turned by a parameter, which it follows through an edit and its undo.
TEST_F(RevolveTest, FollowsAParameter) {
  const Late users = Part()(L"Parameters")(L"UserParameters");
  ASSERT_OK(users(L"AddByExpression", L"Turn", L"270 deg", L"deg").Result());
  ASSERT_OK(Revolutions()(L"AddByAngle", profile_, axis_, L"Turn", kDefaultExtentDirection,
                          kNewBodyOperation)
                .Result());
  // The moment of r squared over the rectangle is 56; the turn runs from X towards -Z.
  EXPECT_NEAR(Volume(), 27 * pi, kTestTolerance);
  const Late center = Mass()(L"CenterOfMass");
  EXPECT_NEAR(center(L"X").Number(), -56 / (27 * pi), kTestTolerance);
  EXPECT_NEAR(center(L"Y").Number(), 1.5, kTestTolerance);
  EXPECT_NEAR(center(L"Z").Number(), -56 / (27 * pi), kTestTolerance);
  ASSERT_OK(users(L"Item", L"Turn").Put(L"Expression", L"180 deg"));
  EXPECT_NEAR(Volume(), 18 * pi, kTestTolerance);
  EXPECT_NEAR(Mass()(L"CenterOfMass")(L"Z").Number(), -112 / (18 * pi), kTestTolerance);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_NEAR(Volume(), 27 * pi, kTestTolerance);
}

TEST_F(RevolveTest, ArgumentsAreChecked) {
  EXPECT_HR(
      Revolutions()(L"AddFullSweep", static_cast<IDispatch*>(nullptr), axis_, kNewBodyOperation)
          .Result(),
      E_INVALIDARG);
  EXPECT_HR(Revolutions()(L"AddToNext", profile_, axis_, kDefaultExtentDirection,
                          static_cast<IDispatch*>(nullptr), kNewBodyOperation)
                .Result(),
            E_INVALIDARG);
  const Late feature = Revolutions()(L"Add", profile_, axis_, kNewBodyOperation);
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"ExtentType").Integer(), kFullSweepExtent);
  EXPECT_HR(feature(L"AddParticipant", static_cast<IDispatch*>(nullptr)).Result(), E_FAIL);
  EXPECT_HR(feature.Put(L"Axis", profile_), E_INVALIDARG);
  EXPECT_HR(feature(L"SetToNextExtent", kDefaultExtentDirection, profile_).Result(), E_INVALIDARG);
  EXPECT_HR(feature(L"SetAngleExtent", L"3 cm", kDefaultExtentDirection).Result(), E_INVALIDARG);
  EXPECT_EQ(feature(L"ExtentType").Integer(), kFullSweepExtent);

  // A line of another part is no axis of this one's.
  const TestDocument other = NewPart();
  const Late otherPart(other.Script());
  const Late otherSketch =
      otherPart(L"Sketches")(L"Add", otherPart(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late foreign = otherSketch(L"SketchLines")(L"AddByTwoPoints", Point2(-1, 0), Point2(-1, 5));
  EXPECT_HR(feature.Put(L"Axis", foreign), E_INVALIDARG);
  EXPECT_HR(Revolutions()(L"AddFullSweep", profile_, foreign, kNewBodyOperation).Result(),
            E_INVALIDARG);
  EXPECT_TRUE(IsSameObject(feature(L"AxisSketchLine").Object(), axis_.Object()));
  EXPECT_EQ(Revolutions()(L"Count").Integer(), 1);
}

// Seen through the occurrence, a revolution is a twin that hands out its native object and sees
// its axis and profile through the occurrence too.
TEST(RevolveSceneTest, ShowsEachRevolutionThroughTheOccurrence) {
  const Scene scene = RevolveScene();
  const Late revolutions = Late(scene.documents[0].Script())(L"PartFeatures")(L"RevolveFeatures");
  const auto occurrence = As<ComponentOccurrence>(scene.objects[0]);
  ASSERT_EQ(revolutions(L"Count").Integer(), 3);
  EXPECT_EQ(revolutions(L"Type").Integer(), kRevolveFeaturesObject);
  const Late feature = revolutions(L"Item", 1);
  const Late proxy(ProxyOf<IDispatch>(feature.Object(), occurrence));
  EXPECT_EQ(feature(L"Type").Integer(), kRevolveFeatureObject);
  EXPECT_EQ(proxy(L"Type").Integer(), kRevolveFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), feature.Object()));
  EXPECT_TRUE(IsSameObject(proxy(L"AxisSketchLine")(L"NativeObject").Object(),
                           feature(L"AxisSketchLine").Object()));
  EXPECT_TRUE(
      IsSameObject(proxy(L"Profile")(L"NativeObject").Object(), feature(L"Profile").Object()));
  EXPECT_EQ(proxy(L"ExtentType").Integer(), kAngleExtent);
  EXPECT_NEAR(proxy(L"Extent")(L"Angle")(L"Value").Number(), std::numbers::pi / 2, kTestTolerance);
  EXPECT_EQ(proxy(L"FacesOfKind2")(L"Count").Integer(), 4);
}

}  // namespace
