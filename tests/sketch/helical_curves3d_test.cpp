// Helical curves of 3D sketches: the helices they follow, their definitions of constant and of
// variable shape, the stations of the latter, and how edits of them are refused and undone.

#include <cmath>
#include <numbers>
#include <vector>

#include "dsgmodel/sketch3d/helix3.h"
#include "dsgmodel/sketch3d/relations3.h"
#include "idl/geometry.h"
#include "idl/parameters/parameter.h"
#include "idl/sketch3d/helical_curves.h"
#include "idl/sketch3d/splines.h"
#include "modelquery/spring_values.h"
#include "sketch/placed_sketch_test.h"
#include "support/host_test.h"
#include "support/points.h"
#include "support/transients.h"

namespace {

// The type says which two values of pitch, revolutions and height are read; the third is derived.
// A height passed with this type is ignored, which is why the tests can leave it at 0.
constexpr LONG kPitchAndRevolutions = 0x1C401;
constexpr LONG kPitchAndHeight = 0x1C402;
constexpr LONG kRevolutionsAndHeight = 0x1C403;
// A spiral has no height: the pitch is the growth of the radius in one revolution. It exists for
// constant shapes only and is refused for variable ones.
constexpr LONG kSpiral = 0x1C404;
// Without a transition an end has no angles: reading or setting them fails. With one, both angles
// start at a quarter turn.
constexpr LONG kNoTransition = 0x1C501;
constexpr LONG kTransition = 0x1C502;
constexpr double kPi = std::numbers::pi;

// What a script passes for an object left out.
CComVariant Nothing() {
  // The variant is of the object type with a null pointer in it, which is not the same as the
  // empty variant that CComVariant() gives.
  return CComVariant(static_cast<IDispatch*>(nullptr));
}

CComVariant At(double x, double y, double z) {
  return CComVariant(static_cast<IDispatch*>(Transient<Point>(ZmGePoint3d(x, y, z)).p));
}

// The length of a helix of constant radius: each revolution a straight line on the unrolled
// cylinder.
double HelixLength(double radius, double pitch, double revolutions) {
  // One turn unrolls to a right triangle with the circumference and the pitch as its legs. For
  // radius 1, pitch 0.5 and 4 turns this is 4 * hypot(6.2832, 0.5) = 25.2122, the number that the
  // first test also checks literally.
  return revolutions * std::hypot(2 * kPi * radius, pitch);
}

// The length of a helix of constant radius whose pitch grows evenly from 0 to `pitch` over its
// revolutions: on the unrolled cylinder, the integral of sqrt(a^2 + (k t)^2) over the turns t.
double GrowingHelixLength(double radius, double pitch, double revolutions) {
  // Here a is the circumference and k the growth of the pitch per turn, so k times the revolutions
  // is the pitch again, which is why the closed form holds the pitch itself. Neither pitch nor
  // revolutions may be 0, as k is a quotient and a divisor.
  const double a = 2 * kPi * radius;
  const double k = pitch / revolutions;
  return (revolutions * std::hypot(a, pitch) + a * a / k * std::asinh(pitch / a)) / 2;
}

class HelicalCurves3DTest : public PartTest {
 protected:
  // Every definition made here has its axis on Z from the origin and starts on the X axis, so
  // after whole turns without taper the end lies straight above (1, 0, 0). The result is not
  // checked, because some tests pass values that must be refused.
  Late Constant(LONG type, double diameter, double pitch, double revolutions,
                double height = 0.0) const {
    return helices_(L"CreateConstantShapeDefinition", type, At(0, 0, 0), At(0, 0, 1), At(1, 0, 0),
                    diameter, pitch, revolutions, height);
  }

  // The road's coil: two across, half a centimetre a turn, four turns, without taper.
  Late Coil() const {
    // The taper has to be set to 0 because a new definition starts with a taper of its own, which
    // would widen the coil and spoil the closed form of its length.
    const Late definition = Constant(kPitchAndRevolutions, 2.0, 0.5, 4.0);
    EXPECT_OK(definition.Put(L"TaperAngle", 0.0));
    return helices_(L"Add", definition);
  }

  // The measures of a live definition are parameters, whose number is read through Value. A
  // definition yet to be used holds plain numbers or texts, so this helper does not fit it.
  static double ValueOf(const Late& parameter) { return parameter(L"Value").Number(); }

  // Must be declared before helices_, which is read from it during construction.
  const Late sketch_ = Late(part_.Script())(L"Sketches3D")(L"Add");
  const Late helices_ = sketch_(L"HelicalCurves");
};

TEST_F(HelicalCurves3DTest, AConstantDefinitionMakesACoilOfExactLength) {
  EXPECT_EQ(helices_(L"Type").Integer(), 0x502E400);
  EXPECT_EQ(helices_(L"Count").Integer(), 0);
  EXPECT_HR(helices_(L"Item", 1).Result(), E_INVALIDARG);
  // A spline through fit points, beside which the helix's own spline is counted.
  const Late list = Late(RunningHost())(L"NewCollection");
  ASSERT_OK(list(L"Add", At(0, 0, 0)).Result());
  ASSERT_OK(list(L"Add", At(1, 1, 0)).Result());
  ASSERT_OK(sketch_(L"SketchSplines3D")(L"Add", list, 0x6702).Result());

  // A definition made by the collection is a loose set of values: nothing is in the sketch until
  // Add takes it. Until then it has no parent and cannot be copied.
  const Late definition = Constant(kPitchAndRevolutions, 2.0, 0.5, 4.0);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), 0x502E000);
  EXPECT_EQ(definition(L"TaperAngle").Text(), L"1.0");
  EXPECT_EQ(definition(L"Diameter").Number(), 2.0);
  ASSERT_OK(definition.Put(L"TaperAngle", 0.0));
  // An empty text is refused and the earlier value of 0.5 stays, so a failed Put never leaves the
  // definition half changed.
  EXPECT_HR(definition.Put(L"Pitch", L""), E_INVALIDARG);
  EXPECT_EQ(definition(L"Pitch").Number(), 0.5);
  EXPECT_HR(definition(L"Parent").Result(), E_NOTIMPL);
  EXPECT_HR(definition(L"Copy").Result(), E_NOTIMPL);

  const Late curve = helices_(L"Add", definition);
  ASSERT_OK(curve.Result());
  EXPECT_EQ(curve(L"Type").Integer(), 0x502DE00);
  EXPECT_EQ(helices_(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(helices_(L"Item", 1).Object(), curve.Object()));
  // Once the helix is made, its definition answers a Parameter where the loose one answered the
  // number 0.5.
  const Late pitch = curve(L"Definition")(L"Pitch");
  EXPECT_TRUE(pitch.As<Parameter>());
  EXPECT_DOUBLE_EQ(ValueOf(pitch), 0.5);

  const Late spline = curve(L"DrivenEntities")(L"Item", 1);
  EXPECT_TRUE(spline.As<SketchSpline3D>());
  EXPECT_EQ(spline(L"Type").Integer(), 0x500CF00);
  EXPECT_NEAR(spline(L"Length").Number(), HelixLength(1, 0.5, 4), 1e-4);
  EXPECT_NEAR(spline(L"Length").Number(), 25.2122, 5e-5);
  EXPECT_THAT(spline(L"Geometry")(L"StartPoint"), IsPoint(1, 0, 0));
  // Four turns of 0.5 rise by 2, and whole turns bring the end back above the start.
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 2));
  // The count covers the spline through fit points and the one of the helix. The axis is kept as
  // points of the definition and leaves no line in the sketch.
  EXPECT_EQ(sketch_(L"SketchSplines3D")(L"Count").Integer(), 2);
  EXPECT_EQ(sketch_(L"SketchLines3D")(L"Count").Integer(), 0);
  EXPECT_EQ(sketch_(L"SketchPoints3D")(L"Count").Integer(), 2);

  // A live definition is not one yet to be used.
  EXPECT_HR(helices_(L"Add", curve(L"Definition")).Result(), E_INVALIDARG);

  // Making the helix is one step: a single Undo removes it and makes the held curve answer E_FAIL,
  // and a single Redo brings it back.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(helices_(L"Count").Integer(), 0);
  EXPECT_HR(curve(L"Name").Result(), E_FAIL);
  ASSERT_OK(part_->Redo());
  EXPECT_EQ(helices_(L"Count").Integer(), 1);
}

TEST_F(HelicalCurves3DTest, EveryTypeGivesItsHelixFromTheTwoValuesItTakes) {
  struct Case {
    LONG type;
    double pitch;
    double revolutions;
    double height;
    double radius;  // Where it ends across the axis, and how high.
    double top;
    double length;
  };
  // Set on each definition below, since the taper that a new one starts with would move the end
  // away from radius 1.
  const double taper = 0.0;
  const Case cases[] = {
      {kPitchAndRevolutions, 0.5, 3.0, 0.0, 1.0, 1.5, HelixLength(1, 0.5, 3)},
      {kPitchAndHeight, 0.5, 0.0, 2.5, 1.0, 2.5, HelixLength(1, 0.5, 5)},
      {kRevolutionsAndHeight, 0.0, 2.0, 3.0, 1.0, 3.0, HelixLength(1, 1.5, 2)},
  };
  for (const Case& each : cases) {
    // Unused values are passed as 0. Pitch 0.5 and height 2.5 give 5 turns; 2 turns and height 3
    // give a pitch of 1.5. The expected lengths are built from these derived values.
    const Late definition = Constant(each.type, 2.0, each.pitch, each.revolutions, each.height);
    ASSERT_OK(definition.Put(L"TaperAngle", taper));
    const Late spline = helices_(L"Add", definition)(L"DrivenEntities")(L"Item", 1);
    ASSERT_OK(spline.Result());
    EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(each.radius, 0, each.top));
    EXPECT_NEAR(spline(L"Length").Number(), each.length, 1e-4);
  }
  // A spiral stays in its plane and widens by its pitch each revolution.
  const Late spiral = helices_(L"Add", Constant(kSpiral, 2.0, 0.5, 2.0));
  // The radius grows from 1 by 2 * 0.5 to 2, and z stays 0. The taper is left as it was created,
  // and the exact end point shows that it plays no part in a spiral.
  EXPECT_THAT(spiral(L"DrivenEntities")(L"Item", 1)(L"Geometry")(L"EndPoint"), IsPoint(2, 0, 0));
  // A taper of 45 degrees widens the coil by its height.
  const Late tapered = Constant(kPitchAndRevolutions, 2.0, 0.5, 2.0);
  // Two turns of 0.5 rise by 1, and the tangent of 45 degrees is 1, so the radius grows from 1 to
  // 2.
  ASSERT_OK(tapered.Put(L"TaperAngle", kPi / 4));
  EXPECT_THAT(helices_(L"Add", tapered)(L"DrivenEntities")(L"Item", 1)(L"Geometry")(L"EndPoint"),
              IsPoint(2, 0, 1));
  // Clockwise turns the other way round the axis.
  const Late turning = Constant(kPitchAndRevolutions, 2.0, 0.5, 0.25);
  // A quarter turn is used because whole turns end at the same place in either direction.
  // Counterclockwise would end at y 1; clockwise ends at y -1, at the height 0.25 * 0.5 = 0.125.
  ASSERT_OK(turning.Put(L"TaperAngle", 0.0));
  ASSERT_OK(turning.Put(L"Clockwise", true));
  EXPECT_THAT(helices_(L"Add", turning)(L"DrivenEntities")(L"Item", 1)(L"Geometry")(L"EndPoint"),
              IsPoint(0, -1, 0.125));

  // An unknown type is refused when the definition is created. A diameter of 0 and an axis without
  // length are accepted there and refused only when Add has to build the helix from them.
  EXPECT_HR(Constant(0x1C405, 2.0, 0.5, 1.0).Result(), E_FAIL);
  EXPECT_HR(helices_(L"Add", Constant(kPitchAndRevolutions, 0.0, 0.5, 1.0)).Result(), E_INVALIDARG);
  EXPECT_HR(helices_(L"CreateConstantShapeDefinition", kPitchAndRevolutions, At(0, 0, 0),
                     At(0, 0, 0), At(1, 0, 0), 2.0, 0.5, 1.0)(L"Type")
                .Result(),
            S_OK);
  EXPECT_HR(helices_(L"Add", helices_(L"CreateConstantShapeDefinition", kPitchAndRevolutions,
                                      At(0, 0, 0), At(0, 0, 0), At(1, 0, 0), 2.0, 0.5, 1.0))
                .Result(),
            E_INVALIDARG);
}

TEST_F(HelicalCurves3DTest, TheHelixShapeHasClosedForms) {
  // This test calls the functions under the script interface directly. The axis is off the origin
  // so that a formula which forgets to add its start cannot pass.
  RDxHelixShape shape;
  shape.axisStart = {1, 2, 3};
  shape.axisEnd = {1, 2, 5};
  shape.start = {4, 2, 3};
  shape.stations = {{4.0, 0.25, 2.0, 0.0, 0.0}};
  ZmGeNurbCurve3d curve;
  ASSERT_OK(RDxSampleHelix(shape, curve));
  // The start point given is 3 from the axis, but the curve begins at distance 2, half the
  // diameter of 4. The start thus gives only the direction, and the station gives the size.
  EXPECT_THAT(curve.startPoint(), IsPoint(3, 2, 3));
  // Two turns of 0.25 rise by 0.5, from z 3 to 3.5. The axis length of 2 has no influence on the
  // height.
  EXPECT_THAT(curve.endPoint(), IsPoint(3, 2, 3.5));
  EXPECT_NEAR(curve.length(curve.getInterval()), HelixLength(2, 0.25, 2), 1e-4);
  ZmGePoint3d quarter;
  // The position is counted in revolutions: a quarter turn from the X side leads to the Y side and
  // rises by 0.25 * 0.25 = 0.0625.
  ASSERT_OK(RDxHelixPointAt(shape, 0.25, quarter));
  EXPECT_THAT(quarter, IsPoint(1, 4, 3.0625));

  // Flat ends: no rise over the flat angle, and the pitch's mean over the transition.
  shape.startEnd = {true, kPi, kPi};
  shape.endEnd = {true, kPi, kPi};
  ASSERT_OK(RDxSampleHelix(shape, curve));
  // Each end adds a flat half turn and a half turn of transition to the two turns of the helix.
  // The transition rises by half a turn times the mean pitch 0.125, that is 0.0625, so both ends
  // add 0.125 to the 0.5. Together they add two whole turns, and so the end stays above the start.
  EXPECT_THAT(curve.endPoint(), IsPoint(3, 2, 3.625));

  // Between stations the pitch changes linearly with the revolutions.
  RDxHelixShape variable = shape;
  // The end treatments are copied along with the shape, but the result shows no rise or turn from
  // them once the shape is variable.
  variable.variable = true;
  variable.stations = {{4.0, 0.0, 0.0, 0.0, 0.0}, {4.0, 1.0, 2.0, 1.0, 0.0}};
  ASSERT_OK(RDxSampleHelix(variable, curve));
  // The pitch grows from 0 to 1 over two turns, so its mean of 0.5 gives a rise of 1, from z 3 to
  // 4.
  EXPECT_THAT(curve.endPoint(), IsPoint(3, 2, 4));
  // And so does the diameter: half a revolution in, a quarter of the way, it is 5 across.
  variable.stations[1].diameter = 8.0;
  ASSERT_OK(RDxSampleHelix(variable, curve));
  EXPECT_THAT(curve.endPoint(), IsPoint(5, 2, 4));
  // The diameter has grown from 4 by a quarter of 4 to 5, so x is 1 - 2.5 = -1.5. The pitch has
  // reached 0.25, and its mean of 0.125 over half a turn gives a rise of 0.0625.
  const ZmGePoint3d halfway(-1.5, 2, 3.0625);
  EXPECT_NEAR(curve.nearestPoint(halfway).distanceTo(halfway), 0.0, 1e-6);
  // A station must lie beyond the one before it; with both at 0 revolutions there is no stretch
  // over which to interpolate.
  variable.stations[1].revolutions = 0.0;
  EXPECT_HR(RDxSampleHelix(variable, curve), E_INVALIDARG);
  shape.axisEnd = shape.axisStart;
  EXPECT_HR(RDxSampleHelix(shape, curve), E_INVALIDARG);

  // What a station derives from the one before it.
  double pitch = 1.0;
  double revolutions = 4.0;
  double height = 0.0;
  // The three numbers after the type are the pitch, revolutions and height of the station before.
  // The height is 1 + (0.5 + 1) / 2 * (4 - 2) = 2.5.
  ASSERT_TRUE(mix::get_variable_spring_values(0, 0.5, 2.0, 1.0, pitch, revolutions, height));
  EXPECT_DOUBLE_EQ(height, 2.5);
  // The same relation solved for the pitch: a rise of 1.5 over 2 turns needs a mean of 0.75, and 2
  // * 0.75 - 0.5 = 1.
  ASSERT_TRUE(mix::get_variable_spring_values(1, 0.5, 2.0, 1.0, pitch, revolutions, height));
  EXPECT_DOUBLE_EQ(pitch, 1.0);
  // Cleared so that the call has to derive it: a rise of 1.5 at the mean pitch 0.75 takes 2 turns
  // beyond the 2 before, which makes 4.
  revolutions = 0.0;
  ASSERT_TRUE(mix::get_variable_spring_values(2, 0.5, 2.0, 1.0, pitch, revolutions, height));
  EXPECT_DOUBLE_EQ(revolutions, 4.0);
  // The assignment in the argument puts the station at the same revolutions as the one before. The
  // rise would then have no turns to be spread over, so no pitch can be derived.
  EXPECT_FALSE(mix::get_variable_spring_values(1, 0.5, 2.0, 1.0, pitch, revolutions = 2.0, height));
  EXPECT_FALSE(mix::get_variable_spring_values(3, 0.5, 2.0, 1.0, pitch, revolutions, height));
}

TEST_F(HelicalCurves3DTest, CurvesAreFoundByNameRenamedAndDeletedWithTheirConstraint) {
  const Late curve = Coil();
  ASSERT_OK(curve.Result());
  const std::wstring name = curve(L"Name").Text();
  EXPECT_FALSE(name.empty());
  ASSERT_OK(curve.Put(L"Name", L"Coil"));
  EXPECT_EQ(curve(L"Name").Text(), L"Coil");
  // Names are compared without regard to case. Positions start at 1, so with one helix both 0 and
  // 2 are refused.
  EXPECT_TRUE(IsSameObject(helices_(L"Item", L"COIL").Object(), curve.Object()));
  EXPECT_HR(helices_(L"Item", L"Spring").Result(), E_INVALIDARG);
  EXPECT_HR(helices_(L"Item", 0).Result(), E_INVALIDARG);
  EXPECT_HR(helices_(L"Item", 2).Result(), E_INVALIDARG);
  EXPECT_HR(curve.Put(L"Name", L""), E_INVALIDARG);

  // The helix constraint stands among the sketch's constraints, of a kind of its own.
  const Late constraints = sketch_(L"GeometricConstraints3D");
  ASSERT_EQ(constraints(L"Count").Integer(), 1);
  EXPECT_EQ(constraints(L"Item", 1)(L"Type").Integer(), 0x501E100);
  EXPECT_EQ(curve(L"DrivenEntities")(L"Count").Integer(), 1);

  const Late definition = curve(L"Definition");
  // The deletion takes the helix, its constraint and the spline it drives together. The definition
  // is fetched beforehand to show that an object held by a client fails as well, and does not
  // answer old values.
  ASSERT_OK(curve(L"Delete").Result());
  EXPECT_EQ(helices_(L"Count").Integer(), 0);
  EXPECT_EQ(constraints(L"Count").Integer(), 0);
  EXPECT_EQ(sketch_(L"SketchSplines3D")(L"Count").Integer(), 0);
  for (const wchar_t* member : {L"Name", L"Definition", L"Delete", L"DrivenEntities"}) {
    EXPECT_HR(curve(member).Result(), E_FAIL) << member;
  }
  EXPECT_HR(definition(L"Pitch").Result(), E_FAIL);
  EXPECT_EQ(curve(L"Type").Integer(), 0x502DE00);
  // Undo revives the same objects with the name they had, so held references become usable again
  // without being fetched anew.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(curve(L"Name").Text(), L"Coil");
  EXPECT_DOUBLE_EQ(ValueOf(definition(L"Pitch")), 0.5);

  // The sketch takes its helices along.
  ASSERT_OK(sketch_(L"Delete").Result());
  EXPECT_HR(curve(L"Name").Result(), E_FAIL);
  EXPECT_HR(definition(L"Pitch").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(helices_(L"Count").Integer(), 1);
  EXPECT_EQ(curve(L"Name").Text(), L"Coil");
}

TEST_F(HelicalCurves3DTest, ADefinitionRedefinesItsCurveOnTheSameAxis) {
  const Late curve = Coil();
  EXPECT_HR(curve.Put(L"Definition", Constant(kPitchAndRevolutions, 2.0, 1.0, 4.0).Object()),
            E_FAIL);
  const Late live = curve(L"Definition");
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), curve.Object()));
  EXPECT_EQ(live(L"HelixType").Integer(), kPitchAndRevolutions);
  EXPECT_FALSE(live(L"Clockwise").Flag());
  EXPECT_THAT(live(L"AxisEndPoint"), IsPoint(0, 0, 1));
  EXPECT_THAT(live(L"StartPoint"), IsPoint(1, 0, 0));
  // A live measure is not set by a plain number on the definition; it changes through its
  // parameter's expression or through a copy that is handed back. The axis points are refused here
  // as well.
  EXPECT_HR(live.Put(L"Pitch", 1.0), E_FAIL);
  EXPECT_HR(live.Put(L"AxisEndPoint", At(0, 0, 2)), E_FAIL);
  EXPECT_EQ(live(L"StartTransitionType").Integer(), kNoTransition);
  EXPECT_HR(live(L"StartTransitionAngle").Result(), E_FAIL);

  // A copy names the helix's own parameters; handing it back means their values, not a loop.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"Type").Integer(), 0x502E000);
  EXPECT_EQ(copy(L"Pitch").Text(), live(L"Pitch")(L"Name").Text());
  // The edit touches only the loose copy. The curve changes when the copy is assigned, in one undo
  // step, and the live definition held from before then shows the new shape.
  ASSERT_OK(copy.Put(L"Revolutions", 2.0));
  ASSERT_OK(curve.Put(L"Definition", copy.Object()));
  const Late spline = curve(L"DrivenEntities")(L"Item", 1);
  EXPECT_NEAR(spline(L"Length").Number(), HelixLength(1, 0.5, 2), 1e-4);
  EXPECT_DOUBLE_EQ(ValueOf(live(L"Pitch")), 0.5);

  // Another axis is refused and changes nothing.
  const Late elsewhere = helices_(L"CreateConstantShapeDefinition", kPitchAndRevolutions,
                                  At(0, 0, 0), At(0, 0, 2), At(1, 0, 0), 2.0, 1.0, 1.0);
  // The axis end lies at z 2 and not at 1. Its direction is the same, so the points themselves are
  // compared, not just the line that they span.
  EXPECT_HR(curve.Put(L"Definition", elsewhere.Object()), E_FAIL);
  // The live definition cannot be assigned to its own curve; only a loose one, such as a copy,
  // can.
  EXPECT_HR(curve.Put(L"Definition", live.Object()), E_INVALIDARG);
  EXPECT_NEAR(spline(L"Length").Number(), HelixLength(1, 0.5, 2), 1e-4);

  ASSERT_OK(live.Put(L"Clockwise", true));
  EXPECT_TRUE(live(L"Clockwise").Flag());
  // Two turns of 0.5 end at z 1. The change of direction does not show here, because whole turns
  // end above the start either way.
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 1));
  ASSERT_OK(live.Put(L"HelixType", kPitchAndHeight));
  EXPECT_EQ(live(L"HelixType").Integer(), kPitchAndHeight);
  EXPECT_HR(live.Put(L"HelixType", 0x1C405), E_INVALIDARG);

  // A transition gains its angles; the ends then lie flat.
  ASSERT_OK(live.Put(L"HelixType", kPitchAndRevolutions));
  ASSERT_OK(live.Put(L"EndTransitionType", kTransition));
  EXPECT_EQ(live(L"EndTransitionType").Integer(), kTransition);
  EXPECT_NEAR(ValueOf(live(L"EndFlatAngle")), kPi / 2, 1e-12);
  // The end adds a quarter turn of transition and a flat quarter turn, together the half turn that
  // leads to x -1. The transition rises by 0.25 turns times the mean pitch 0.25, so 1 becomes
  // 1.0625.
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(-1, 0, 1.0625));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(live(L"EndTransitionType").Integer(), kNoTransition);
  // After the transition, three more steps go back: the type restored, the type changed and the
  // direction. One further Undo takes back the assigned copy and returns the coil to 4 turns.
  // Refused calls in between count for nothing, or these numbers would not fit.
  for (int step = 0; step < 3; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_FALSE(live(L"Clockwise").Flag());
  ASSERT_OK(part_->Undo());
  EXPECT_NEAR(spline(L"Length").Number(), HelixLength(1, 0.5, 4), 1e-4);
}

// What is measured of a helix's shape follows each new shape, and each undo and redo.
TEST_F(HelicalCurves3DTest, RangeBoxAndLengthFollowEditsUndoAndRedo) {
  const Late curve = Coil();
  const Late spline = curve(L"DrivenEntities")(L"Item", 1);
  // Curve and spline must answer the same box. The height is held to 1e-6 but the width only to
  // 1e-3, and the length is read after the boxes, so one measurement cannot disturb the other
  // unnoticed.
  const auto expectShape = [&](double height, double length) {
    for (const Late& entity : {curve, spline}) {
      const Late box = entity(L"RangeBox");
      EXPECT_NEAR(box(L"MinPoint")(L"Z").Number(), 0, 1e-6);
      EXPECT_NEAR(box(L"MaxPoint")(L"Z").Number(), height, 1e-6);
      EXPECT_NEAR(box(L"MinPoint")(L"X").Number(), -1, 1e-3);
      EXPECT_NEAR(box(L"MaxPoint")(L"X").Number(), 1, 1e-3);
    }
    EXPECT_NEAR(spline(L"Length").Number(), length, 1e-4);
  };
  expectShape(2, HelixLength(1, 0.5, 4));
  // The second call reads the same shape again without an edit between, so that a value kept from
  // the first reading is checked too.
  expectShape(2, HelixLength(1, 0.5, 4));

  const Late copy = curve(L"Definition")(L"Copy");
  ASSERT_OK(copy.Put(L"Revolutions", 2.0));
  ASSERT_OK(curve.Put(L"Definition", copy.Object()));
  // Two turns in place of four halve the height from 2 to 1, while the width stays.
  expectShape(1, HelixLength(1, 0.5, 2));
  ASSERT_OK(part_->Undo());
  expectShape(2, HelixLength(1, 0.5, 4));
  ASSERT_OK(part_->Redo());
  expectShape(1, HelixLength(1, 0.5, 2));
}

// Far from the origin a coil measures as it does at the origin, and as soon; its kept length is
// what a twin made afresh reads, after each edit, undo and redo, read between them or not.
TEST_F(HelicalCurves3DTest, ACoilFarFromTheOriginMeasuresAsOneMadeThereAfresh) {
  // Axis and start are moved together, so that the shape depends on the revolutions alone and x
  // only shifts it.
  const auto coilAt = [&](double x, double revolutions) {
    const Late definition =
        helices_(L"CreateConstantShapeDefinition", kPitchAndRevolutions, At(x, 0, 0), At(x, 0, 1),
                 At(x + 1, 0, 0), 2.0, 0.5, revolutions);
    EXPECT_OK(definition.Put(L"TaperAngle", 0.0));
    return helices_(L"Add", definition);
  };
  const auto lengthOf = [](const Late& curve) {
    return curve(L"DrivenEntities")(L"Item", 1)(L"Length").Number();
  };
  const double atOrigin = lengthOf(coilAt(0, 4));
  for (const double x : {30.0, 300.0, 3000.0}) {
    SCOPED_TRACE(x);
    const Late curve = coilAt(x, 4);
    // Twins of both shapes, each measured once, afresh.
    const double fourTurns = lengthOf(coilAt(x, 4));
    // The twins must be made before the edits below: an Add made later would be the step that Undo
    // takes back. They also stay unedited, so their lengths are fresh values to compare with.
    const double twoTurns = lengthOf(coilAt(x, 2));
    EXPECT_NEAR(fourTurns, atOrigin, 1e-9 * atOrigin);
    EXPECT_NEAR(twoTurns, HelixLength(1, 0.5, 2), 1e-4);
    // The first pass reads the length only after the redo and after the last undo, so a value kept
    // from an earlier shape has several steps in which to go stale. The second pass reads at every
    // step.
    for (const bool read : {false, true}) {
      const auto expectLength = [&](double length, bool always) {
        if (read || always) {
          // The comparison is exact, with no tolerance: a length that is kept and one that is
          // computed afresh must be the same number.
          EXPECT_EQ(lengthOf(curve), length);
        }
      };
      expectLength(fourTurns, false);
      const Late copy = curve(L"Definition")(L"Copy");
      ASSERT_OK(copy.Put(L"Revolutions", 2.0));
      ASSERT_OK(curve.Put(L"Definition", copy.Object()));
      expectLength(twoTurns, false);
      ASSERT_OK(part_->Undo());
      expectLength(fourTurns, false);
      ASSERT_OK(part_->Redo());
      expectLength(twoTurns, true);
      ASSERT_OK(part_->Undo());
      // The last Undo brings the curve back to four turns, which is the state that the second pass
      // starts from.
      expectLength(fourTurns, true);
    }
  }
}

TEST_F(HelicalCurves3DTest, TransientValuesKeepWhatARefusedCallFound) {
  const Late definition = Constant(kPitchAndRevolutions, 2.0, 0.5, 4.0);
  EXPECT_EQ(definition(L"StartTransitionType").Integer(), kNoTransition);
  EXPECT_HR(definition(L"StartTransitionAngle").Result(), E_FAIL);
  EXPECT_HR(definition.Put(L"EndFlatAngle", 1.0), E_FAIL);
  // The angles can be read from here on. They start at a quarter turn, answered as the text of an
  // expression in degrees.
  ASSERT_OK(definition.Put(L"StartTransitionType", kTransition));
  EXPECT_EQ(definition(L"StartTransitionAngle").Text(), L"90.0");
  // A value comes back in the form in which it was given, a number as a number and a text as the
  // same text with its unit.
  ASSERT_OK(definition.Put(L"Pitch", 2.5));
  EXPECT_EQ(definition(L"Pitch").Number(), 2.5);
  ASSERT_OK(definition.Put(L"Pitch", L"3 mm"));
  EXPECT_EQ(definition(L"Pitch").Text(), L"3 mm");
  // An angle is no length, so the text is refused, and the pitch keeps the expression set before.
  EXPECT_HR(definition.Put(L"Pitch", L"3 deg"), E_INVALIDARG);
  EXPECT_EQ(definition(L"Pitch").Text(), L"3 mm");
  // Unlike the live definition, the loose one stores a type that it does not know. The helix is
  // refused only when Add has to interpret it.
  ASSERT_OK(definition.Put(L"HelixType", 0x1C409));
  EXPECT_EQ(definition(L"HelixType").Integer(), 0x1C409);
  EXPECT_HR(helices_(L"Add", definition).Result(), E_INVALIDARG);

  const Late fresh = helices_(L"CreateConstantShapeDefinition", kPitchAndRevolutions, At(0, 0, 0),
                              At(0, 0, 1), Nothing(), 2.0, 0.5, 4.0);
  // The start point may be left out and is then answered as the origin. The axis start may not, as
  // the next call shows.
  EXPECT_THAT(fresh(L"StartPoint"), IsPoint(0, 0, 0));
  EXPECT_HR(helices_(L"CreateConstantShapeDefinition", kPitchAndRevolutions, Nothing(), At(0, 0, 1),
                     Nothing(), 2.0, 0.5, 4.0)
                .Result(),
            E_INVALIDARG);
  // The pitch is not read for a type that derives it.
  EXPECT_OK(helices_(L"CreateConstantShapeDefinition", kRevolutionsAndHeight, At(0, 0, 0),
                     At(0, 0, 1), Nothing(), 2.0, L"no measure", 4.0, 2.0)
                .Result());
}

TEST_F(HelicalCurves3DTest, StationsGrowAndDeriveTheValueTheirTypeLeavesOut) {
  // A spiral has no stations, so it is refused at creation and again when set as the type later.
  EXPECT_HR(helices_(L"CreateVariableShapeDefinition", kSpiral, At(0, 0, 0), At(0, 0, 1),
                     At(1, 0, 0), 2.0, 1.0, 2.0, 0.0)
                .Result(),
            E_INVALIDARG);
  const Late definition = helices_(L"CreateVariableShapeDefinition", kPitchAndRevolutions,
                                   At(0, 0, 0), At(0, 0, 1), At(1, 0, 0), 2.0, 1.0, 2.0, 0.0);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), 0x502E100);
  EXPECT_HR(definition.Put(L"HelixType", kSpiral), E_INVALIDARG);
  const Late rows = definition(L"Rows");
  EXPECT_EQ(rows(L"Type").Integer(), 0x502E200);
  // A variable definition begins with two rows: the start, at 0 revolutions, and the station
  // described by the arguments.
  ASSERT_EQ(rows(L"Count").Integer(), 2);
  const Late start = rows(L"Item", 1);
  const Late station = rows(L"Item", 2);
  EXPECT_EQ(station(L"Type").Integer(), 0x502E300);
  EXPECT_EQ(start(L"Revolutions").Number(), 0.0);
  // The height follows from the mean pitch over the revolutions.
  EXPECT_DOUBLE_EQ(station(L"Height").Number(), 1.0);
  EXPECT_EQ(station(L"Index").Integer(), 2);
  EXPECT_HR(rows(L"Item", L"2").Result(), E_INVALIDARG);
  EXPECT_HR(rows(L"Item", 3).Result(), E_INVALIDARG);

  EXPECT_HR(start(L"Delete").Result(), E_FAIL);
  // The height is derived for this type, so setting it fails with E_FAIL, as does moving the start
  // off 0 revolutions. The values refused next, all zeros, belong to settable members and give
  // E_INVALIDARG.
  EXPECT_HR(station.Put(L"Height", 5.0), E_FAIL);
  EXPECT_HR(start.Put(L"Revolutions", 1.0), E_FAIL);
  EXPECT_HR(station.Put(L"Revolutions", 0.0), E_INVALIDARG);
  EXPECT_HR(station.Put(L"Diameter", 0.0), E_INVALIDARG);
  EXPECT_HR(station.Put(L"Pitch", 0.0), E_INVALIDARG);
  ASSERT_OK(station.Put(L"Pitch", 2.0));
  // The new pitch raises the mean to 1, and the height follows at once to 2 without another call.
  EXPECT_DOUBLE_EQ(station(L"Height").Number(), 2.0);

  // Before the start nothing grows; a station must go beyond the one before it.
  EXPECT_HR(rows(L"Add", 2.0, 1.0, 1.0, 0.0, 1).Result(), E_INVALIDARG);
  // The index 0 means the end of the table, and 1 revolution lies before the 2 of the last row.
  EXPECT_HR(rows(L"Add", 2.0, 1.0, 1.0, 0.0, 0).Result(), E_INVALIDARG);
  const Late third = rows(L"Add", 4.0, 2.0, 4.0, 0.0, 0);
  ASSERT_OK(third.Result());
  EXPECT_EQ(third(L"Index").Integer(), 3);
  // The stretch from 2 to 4 revolutions has pitch 2 at both ends, so it rises by 4 on top of the 2
  // reached before.
  EXPECT_DOUBLE_EQ(third(L"Height").Number(), 6.0);
  // A string index goes before the last row.
  const Late between = rows(L"Add", 2.0, 2.0, 3.0, 0.0, L"x");
  ASSERT_OK(between.Result());
  EXPECT_EQ(between(L"Index").Integer(), 3);
  // One revolution at pitch 2 beyond the height of 2 gives 4. The row takes place 3 and pushes the
  // former third row to 4.
  EXPECT_DOUBLE_EQ(between(L"Height").Number(), 4.0);
  ASSERT_OK(between(L"Delete").Result());
  EXPECT_HR(between(L"Index").Result(), E_FAIL);
  // A deleted row has no place in the table, so its index fails, but it keeps its own values and
  // still answers them.
  EXPECT_EQ(between(L"Pitch").Number(), 2.0);
  EXPECT_EQ(rows(L"Count").Integer(), 3);
  EXPECT_DOUBLE_EQ(third(L"Height").Number(), 6.0);

  // Revolutions and height given, the pitch follows; the first row keeps its own.
  const Late other = helices_(L"CreateVariableShapeDefinition", kRevolutionsAndHeight, At(0, 0, 0),
                              At(0, 0, 1), At(1, 0, 0), 2.0, 0.0, 2.0, 2.0);
  const Late otherRows = other(L"Rows");
  // A height of 2 over 2 revolutions needs a mean pitch of 1, and from a start of 0 that makes 2 *
  // 1 - 0 = 2.
  EXPECT_DOUBLE_EQ(otherRows(L"Item", 2)(L"Pitch").Number(), 2.0);
  EXPECT_OK(otherRows(L"Item", 1).Put(L"Pitch", 1.0));
  EXPECT_HR(otherRows(L"Item", 2).Put(L"Pitch", 1.0), E_FAIL);
  // With the start at pitch 1 the same mean of 1 leaves 2 * 1 - 1 = 1 for the station: an edit of
  // one row changes what the next one derives.
  EXPECT_DOUBLE_EQ(otherRows(L"Item", 2)(L"Pitch").Number(), 1.0);
}

// Pitch and height given, a station's revolutions follow from its mean pitch, and the start,
// which does not rise, turns none: so the helix is made, read back, copied and redefined.
TEST_F(HelicalCurves3DTest, PitchAndHeightStationsDeriveTheirRevolutions) {
  // With pitch 0 at the start and at the station the mean is 0, and no number of turns would reach
  // the height.
  EXPECT_HR(helices_(L"CreateVariableShapeDefinition", kPitchAndHeight, At(0, 0, 0), At(0, 0, 1),
                     At(1, 0, 0), 2.0, 0.0, 0.0, 1.25)
                .Result(),
            E_INVALIDARG);
  const Late definition = helices_(L"CreateVariableShapeDefinition", kPitchAndHeight, At(0, 0, 0),
                                   At(0, 0, 1), At(1, 0, 0), 2.0, 1.0, 0.0, 1.25);
  ASSERT_OK(definition.Result());
  const Late rows = definition(L"Rows");
  ASSERT_EQ(rows(L"Count").Integer(), 2);
  EXPECT_EQ(rows(L"Item", 1)(L"Revolutions").Number(), 0.0);
  // From pitch 0 to 1 the mean is a half, so a rise of 1.25 takes 2.5 turns.
  EXPECT_DOUBLE_EQ(rows(L"Item", 2)(L"Revolutions").Number(), 2.5);

  const Late curve = helices_(L"Add", definition);
  ASSERT_OK(curve.Result());
  const Late spline = curve(L"DrivenEntities")(L"Item", 1);
  // Two and a half turns end opposite the start, at x -1. A mistake in the derived revolutions
  // would thus show in x even if the height were right.
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(-1, 0, 1.25));
  EXPECT_NEAR(spline(L"Length").Number(), GrowingHelixLength(1, 1, 2.5), 1e-4);
  const Late live = curve(L"Definition");
  EXPECT_EQ(live(L"HelixType").Integer(), kPitchAndHeight);
  EXPECT_DOUBLE_EQ(ValueOf(live(L"Rows")(L"Item", 2)(L"Revolutions")), 2.5);

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  const Late station = copy(L"Rows")(L"Item", 2);
  EXPECT_DOUBLE_EQ(station(L"Revolutions").Number(), 2.5);
  ASSERT_OK(station.Put(L"Height", 1.75));
  // The mean pitch is still 0.5, so a rise of 1.75 takes 3.5 turns, again ending at x -1.
  EXPECT_DOUBLE_EQ(station(L"Revolutions").Number(), 3.5);
  ASSERT_OK(curve.Put(L"Definition", copy.Object()));
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(-1, 0, 1.75));
  EXPECT_DOUBLE_EQ(ValueOf(live(L"Rows")(L"Item", 2)(L"Revolutions")), 3.5);
}

TEST_F(HelicalCurves3DTest, LiveStationsAreAddedAndDeletedThroughTheHelix) {
  const Late definition = helices_(L"CreateVariableShapeDefinition", kPitchAndRevolutions,
                                   At(0, 0, 0), At(0, 0, 1), At(1, 0, 0), 2.0, 1.0, 2.0, 0.0);
  const Late curve = helices_(L"Add", definition);
  ASSERT_OK(curve.Result());
  const Late spline = curve(L"DrivenEntities")(L"Item", 1);
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 1));

  const Late live = curve(L"Definition");
  EXPECT_EQ(live(L"Type").Integer(), 0x502E100);
  const Late rows = live(L"Rows");
  ASSERT_EQ(rows(L"Count").Integer(), 2);
  EXPECT_DOUBLE_EQ(ValueOf(rows(L"Item", 2)(L"Height")), 1.0);
  // As with constant shapes, a live station refuses a plain number for a measure. Rows can still
  // be added to it and deleted from it, which rebuilds the helix at once.
  EXPECT_HR(rows(L"Item", 2).Put(L"Pitch", 3.0), E_FAIL);
  EXPECT_HR(rows(L"Item", 1)(L"Delete").Result(), E_FAIL);

  const Late added = rows(L"Add", 2.0, 1.0, 4.0, 0.0, 0);
  ASSERT_OK(added.Result());
  EXPECT_EQ(added(L"Index").Integer(), 3);
  // From 2 to 4 revolutions the pitch is 1 at both ends, so the station rises by 2 above the
  // height 1 of the one before.
  EXPECT_DOUBLE_EQ(ValueOf(added(L"Height")), 3.0);
  EXPECT_EQ(rows(L"Count").Integer(), 3);
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 3));
  // The last station is now at 4 revolutions, so one at 3 cannot follow it.
  EXPECT_HR(rows(L"Add", 2.0, 1.0, 3.0, 0.0, 0).Result(), E_INVALIDARG);

  // The station after the deleted one takes its height anew from the start.
  const Late middle = rows(L"Item", 2);
  ASSERT_OK(middle(L"Delete").Result());
  EXPECT_HR(middle(L"Index").Result(), E_FAIL);
  EXPECT_EQ(rows(L"Count").Integer(), 2);
  // The remaining station has pitch 1 at 4 revolutions and now follows the start directly, so its
  // height is 0.5 * 4 = 2 and no longer 3.
  EXPECT_DOUBLE_EQ(ValueOf(rows(L"Item", 2)(L"Height")), 2.0);
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 2));

  // A copy of stations redefines the curve.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  ASSERT_OK(copy(L"Rows")(L"Item", 2).Put(L"Revolutions", 6.0));
  ASSERT_OK(curve.Put(L"Definition", copy.Object()));
  // Six revolutions at the mean pitch 0.5 rise by 3. That is also the height before the deletion,
  // so after the two Undo calls below the row count, and not the end point, tells the states
  // apart.
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 3));

  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(rows(L"Count").Integer(), 3);
  EXPECT_THAT(spline(L"Geometry")(L"EndPoint"), IsPoint(1, 0, 3));
}

TEST_F(HelicalCurves3DTest, AnOccurrenceShowsTheHelixInItsSpace) {
  const Late curve = Coil();
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late sketch(ProxyOf<IDispatch>(sketch_.Object(), occurrence));
  const Late proxy = sketch(L"HelicalCurves")(L"Item", 1);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), 0x502DE70);
  // The proxy answers the proxy interface and the native curve must not, so a client can tell by
  // it which of the two it holds.
  EXPECT_TRUE(proxy.As<HelicalCurveProxy>());
  EXPECT_FALSE(curve.As<HelicalCurveProxy>());
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), curve.Object()));
  const Late definition = proxy(L"Definition");
  EXPECT_THAT(definition(L"AxisStartPoint"), IsPoint(10, 0, 0));
  EXPECT_THAT(definition(L"StartPoint"), IsPoint(11, 0, 0));
  EXPECT_THAT(proxy(L"DrivenEntities")(L"Item", 1)(L"Geometry")(L"EndPoint"), IsPoint(11, 0, 2));
  // A copy holds the points as the proxy shows them, and so fits the curve seen through it; so
  // does a definition made of the points that the proxy shows, and not one in the part's space.
  const Late copy = definition(L"Copy");
  EXPECT_THAT(copy(L"AxisStartPoint"), IsPoint(10, 0, 0));
  ASSERT_OK(proxy.Put(L"Definition", copy.Object()));
  EXPECT_EQ(proxy(L"DrivenEntities")(L"Item", 1)(L"Type").Integer(), 0x500CF70);
  // The points come from the proxy's definition and so lie at x 10 and 11. Assigned through the
  // proxy, they match the axis as the assembly sees it.
  const Late shown = helices_(L"CreateConstantShapeDefinition", kPitchAndRevolutions,
                              definition(L"AxisStartPoint"), definition(L"AxisEndPoint"),
                              definition(L"StartPoint"), 2.0, 0.5, 2.0);
  ASSERT_OK(shown.Put(L"TaperAngle", 0.0));
  // This definition has its axis at x 0, in the part's space, and does not match the axis seen
  // through the occurrence at x 10.
  EXPECT_HR(proxy.Put(L"Definition", Constant(kPitchAndRevolutions, 2.0, 0.5, 2.0).Object()),
            E_FAIL);
  ASSERT_OK(proxy.Put(L"Definition", shown.Object()));
  // The length is read from the native curve to show that the assignment through the proxy
  // redefined the helix in the part, from four turns to two.
  EXPECT_NEAR(curve(L"DrivenEntities")(L"Item", 1)(L"Length").Number(), HelixLength(1, 0.5, 2),
              1e-4);
}

TEST_F(HelicalCurves3DTest, ConcentricConstraintsAreListedAsTheirKind) {
  const Late circles = sketch_(L"SketchCircles3D");
  const CComPtr<Vector> normal = Transient<Vector>(ZmGeVector3d(0, 0, 1));
  const Late first = circles(L"AddByCenterRadius", At(0, 0, 0), normal.p, 1.0);
  const Late second = circles(L"AddByCenterRadius", At(0, 0, 0), normal.p, 2.0);
  auto* sketch = NodeOf<RDxSketch3d>(sketch_.Object());
  auto* one = NodeOf<RDxGeometry3>(first.Object());
  auto* two = NodeOf<RDxGeometry3>(second.Object());
  ASSERT_TRUE(sketch && one && two);
  // The constraint is made directly in the model, which needs the native nodes and a transaction
  // of its own. The script side must then list it under its own type, both in the sketch and at
  // the circle, and be able to delete it.
  ASSERT_OK(sketch->Transact(L"Concentric", [&] {
    sketch->GetFragment()->Create<RDxConcentric3>(RDxGeometries3{one, two});
  }));
  const Late constraints = sketch_(L"GeometricConstraints3D");
  ASSERT_EQ(constraints(L"Count").Integer(), 1);
  const Late concentric = constraints(L"Item", 1);
  EXPECT_EQ(concentric(L"Type").Integer(), 0x501E000);
  EXPECT_EQ(first(L"Constraints")(L"Count").Integer(), 1);
  ASSERT_OK(concentric(L"Delete").Result());
  EXPECT_EQ(constraints(L"Count").Integer(), 0);
}

}  // namespace

namespace {

// A value that no helix can have, brought by a parameter, leaves the spline with no shape: its
// length fails until an undo, and a definition that gives the value is refused.
TEST_F(HelicalCurves3DTest, AParameterThatMakesNoHelixLeavesItsSplineWithoutLength) {
  const Late curve = Coil();
  ASSERT_OK(curve.Result());
  const Late live = curve(L"Definition");
  const Late spline = curve(L"DrivenEntities")(L"Item", 1);
  const struct {
    const wchar_t* parameter;
    const wchar_t* expression;
  } cases[] = {{L"Pitch", L"0"}, {L"Revolutions", L"0"}, {L"Revolutions", L"-2"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(testing::Message() << each.parameter << " " << each.expression);
    // The parameter accepts the expression, since by itself it is a valid value. The failure shows
    // only in what is read from the spline, for its length and its box alike.
    ASSERT_OK(live(each.parameter).Put(L"Expression", each.expression));
    EXPECT_HR(spline(L"Length").Result(), E_FAIL);
    EXPECT_HR(spline(L"RangeBox").Result(), E_FAIL);
    ASSERT_OK(part_->Undo());
    EXPECT_NEAR(spline(L"Length").Number(), HelixLength(1, 0.5, 4), 1e-4);
    // Redo must bring back the missing shape and not the length read just before. The Undo after
    // it restores the coil, so that the next case starts from a good shape.
    ASSERT_OK(part_->Redo());
    EXPECT_HR(spline(L"Length").Result(), E_FAIL);
    ASSERT_OK(part_->Undo());

    const Late copy = live(L"Copy");
    // The copy gets 0 whatever expression the case has, so the negative value is tried through the
    // parameter only. Here the bad value is known before anything changes, so the assignment is
    // refused and the coil keeps its length.
    ASSERT_OK(copy.Put(each.parameter, 0.0));
    EXPECT_HR(curve.Put(L"Definition", copy.Object()), E_INVALIDARG);
    EXPECT_NEAR(spline(L"Length").Number(), HelixLength(1, 0.5, 4), 1e-4);
  }
}

}  // namespace
