/*
 * Drives circular patterns of an extruded pin through late-bound automation calls and checks them
 * by property reads, by the transforms of the occurrences and by mass properties. The fixture
 * builds the sketch, circle and pin first. A test then makes a pattern either from a definition
 * held in memory, by CreateDefinition and AddByDefinition, or directly by Add. A definition read
 * from a pattern is live and edits that pattern, while one from CreateDefinition or Copy stands
 * apart from it. Volume is the main probe: copies that stay clear of each other add up to a whole
 * number of pins, and overlapping copies or a boundary make the reading fail.
 */
#include <numbers>

#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "features/feature_test.h"
#include "features/patterns/element_indices.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/sketched/extrude.h"
#include "idl/topology.h"
#include "platform/atl/com_safe_array.h"
#include "support/refusals.h"

namespace {

// A part with a sketch on the XY plane holding a circle of radius 0.5 at (5, 0), and "Pin", a new
// solid extruded 2 cm from it.
class CircularPatternTest : public FeaturePartTest {
 protected:
  Late Patterns() const { return features_(L"CircularPatternFeatures"); }
  // Item counts from 1, and the third work axis serves as Z: the turns checked below move X and Y
  // and leave Z alone.
  Late ZAxis() const { return Part()(L"WorkAxes")(L"Item", 3); }

  // The defaults give four pins a quarter turn apart. A helper that returns a value cannot use a
  // fatal assertion, so a failed definition is only recorded here, and callers check the pattern's
  // own result.
  Late AddPattern(LONG count = 4, const wchar_t* angle = L"360 deg") const {
    const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(),
                                       VARIANT_TRUE, count, angle, VARIANT_TRUE);
    EXPECT_OK(definition.Result());
    return Patterns()(L"AddByDefinition", definition);
  }

  // Coordinates are in centimetres. The fatal assertion ends only this helper; the calling test
  // runs on after it.
  void ExpectCentre(double x, double y, double z) const {
    const Late centre = Mass()(L"CenterOfMass");
    ASSERT_OK(centre.Result());
    EXPECT_NEAR(centre(L"X").Number(), x, 1e-6);
    EXPECT_NEAR(centre(L"Y").Number(), y, 1e-6);
    EXPECT_NEAR(centre(L"Z").Number(), z, 1e-6);
  }

  // The members are initialised in the order they are declared, and each needs the one before: the
  // circle must be in the sketch before pin_ asks for the region profile. Moving one of them
  // breaks the setup of all the tests.
  const Late sketch_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 0), 0.5);
  // The pin's volume is pi * 0.5 * 0.5 * 2, about 1.5708, and its centre lies at (5, 0, 1). The
  // expected volumes and centres below follow from these.
  const Late pin_ = Extrusions()(L"AddByDistance", sketch_(L"Profiles")(L"AddRegionProfile"),
                                 L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
};

// The first road, steps 1 to 11.
TEST_F(CircularPatternTest, CopiesOfAPinTurnAboutAnAxisAndJoinItsBody) {
  // The fixture's initialisers check nothing, so a pin that could not be made shows up here first.
  ASSERT_OK(pin_.Result());
  EXPECT_NEAR(Mass()(L"Volume").Number(), kPin, 1e-6);

  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(), VARIANT_TRUE,
                                     LONG{4}, L"360 deg", VARIANT_TRUE);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kCircularPatternFeatureDefinitionObject);
  // A definition in memory keeps the count and angle in the form they were given: a LONG stays
  // VT_I4 and a text stays text, with no parameter made yet.
  EXPECT_EQ(definition(L"OccurrenceCount").Value().vt, VT_I4);
  EXPECT_EQ(definition(L"OccurrenceCount").Integer(), 4);
  EXPECT_EQ(definition(L"Angle").Text(), L"360 deg");
  // The last argument of CreateDefinition chooses the positioning: true fits the occurrences
  // within the angle, false makes the angle the step between neighbours.
  EXPECT_EQ(definition(L"PositioningMethod").Integer(), kFittedPatternPositioning);

  // A text of the wrong measure is stored all the same, and refused.
  EXPECT_HR(definition.Put(L"OccurrenceCount", L"4 mm"), E_INVALIDARG);
  EXPECT_EQ(definition(L"OccurrenceCount").Text(), L"4 mm");
  // The refused text is still in the definition, so a good count has to go back before the
  // definition is used for the pattern below.
  ASSERT_OK(definition.Put(L"OccurrenceCount", LONG{4}));
  EXPECT_EQ(definition(L"OccurrenceCount").Value().vt, VT_I4);

  const Late pattern = Patterns()(L"AddByDefinition", definition);
  ASSERT_OK(pattern.Result());
  EXPECT_EQ(pattern(L"Type").Integer(), kCircularPatternFeatureObject);
  EXPECT_EQ(Patterns()(L"Type").Integer(), kCircularPatternFeaturesObject);
  EXPECT_EQ(Patterns()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(pattern(L"RotationAxis").Object(), ZAxis().Object()));
  // The text was in degrees, but the parameter's value is in radians: 360 deg reads as 2 pi.
  EXPECT_NEAR(pattern(L"Angle")(L"Value").Number(), 2 * std::numbers::pi, 1e-6);
  EXPECT_EQ(pattern(L"PatternedFeatures")(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(pattern(L"PatternedFeatures")(L"Item", 1).Object(), pin_.Object()));

  // This collection is held through the edits below and follows them: its count goes from 4 to 6
  // without being fetched again.
  const Late elements = pattern(L"PatternElements");
  ASSERT_OK(elements.Result());
  EXPECT_EQ(elements(L"Count").Integer(), 4);
  // For a turn about Z, cell (1, 1) is the cosine and cell (2, 1) the sine. The first element is
  // the pin where it stands, so its cells are compared exactly.
  const Late first = elements(L"Item", 1)(L"Transform");
  EXPECT_EQ(first(L"Cell", 1, 1).Number(), 1);
  EXPECT_EQ(first(L"Cell", 2, 1).Number(), 0);
  // Four occurrences over 360 degrees step by 90, so the cosine is 0 and the sine is 1.
  const Late second = elements(L"Item", 2)(L"Transform");
  EXPECT_NEAR(second(L"Cell", 1, 1).Number(), 0, 1e-12);
  EXPECT_NEAR(second(L"Cell", 2, 1).Number(), 1, 1e-12);
  // An index past the count is an error, not an empty element.
  EXPECT_HR(elements(L"Item", 5).Result(), E_FAIL);

  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);
  // Four pins spaced evenly about the axis cancel out in X and Y, and half of the 2 cm height is
  // left in Z.
  ExpectCentre(0, 0, 1);
  // The copies do not touch each other, yet they count as one body, because the pattern joins them
  // to the pin's.
  EXPECT_EQ(Part()(L"SurfaceBodies")(L"Count").Integer(), 1);

  // An existing pattern takes a new count through the expression of its parameter. Six occurrences
  // step by 60 degrees and still stand clear of each other.
  ASSERT_OK(pattern(L"OccurrenceCount").Put(L"Expression", L"6"));
  EXPECT_EQ(elements(L"Count").Integer(), 6);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 6 * kPin, 1e-6);

  const Late third = elements(L"Item", 3);
  // The third of six stands at 120 degrees. Suppressing it takes one pin from the volume, while
  // the other elements keep their places.
  ASSERT_OK(third.Put(L"Suppressed", VARIANT_TRUE));
  EXPECT_TRUE(third(L"Suppressed").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5 * kPin, 1e-6);
  // Six pins would balance at the origin. Without the one at (-2.5, 4.3301) the sum over the other
  // five is (2.5, -4.3301), and a fifth of that is (0.5, -0.866025).
  ExpectCentre(0.5, -0.866025, 1);
  // The first element stands for the pin itself, which the pattern cannot suppress.
  EXPECT_HR(elements(L"Item", 1).Put(L"Suppressed", VARIANT_TRUE), E_FAIL);

  const Late set = pattern(L"Definition")(L"IrregularDistributionSet");
  ASSERT_OK(set.Result());
  // Index 2 sets the step that leads to the second occurrence: 10 degrees in place of 60, or
  // 0.174533 radians.
  const Late item = set(L"Add", Indices({2}), L"10 deg");
  ASSERT_OK(item.Result());
  EXPECT_NEAR(item(L"Value")(L"Value").Number(), 0.174533, 1e-6);
  EXPECT_EQ(set(L"Count").Integer(), 1);
  const Late turned = elements(L"Item", 2)(L"Transform");
  EXPECT_NEAR(turned(L"Cell", 1, 1).Number(), std::cos(std::numbers::pi / 18), 1e-12);
  EXPECT_NEAR(turned(L"Cell", 2, 1).Number(), std::sin(std::numbers::pi / 18), 1e-12);
  // At 10 degrees the centres are 2 * 5 * sin(5 deg), about 0.87 cm, apart, less than the pin's
  // diameter of 1 cm. The two overlap, and the volume is refused rather than counted twice.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // One undo takes back the irregular step alone. The third element stays suppressed, so five pins
  // are measured and not six.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(set(L"Count").Integer(), 0);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5 * kPin, 1e-6);

  // Taken while the pattern still exists, to show below what a reference does once its pattern is
  // gone.
  const Late held = elements(L"Item", 2);
  // With all three flags false the call removes the pattern and leaves the pin, so the volume
  // falls back to a single pin. References held to the pattern and its element remain objects, but
  // reading through them fails.
  ASSERT_OK(
      pattern(L"ApplyThreeFlagOperation", VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE).Result());
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);
  EXPECT_HR(held(L"Faces").Result(), E_FAIL);
  EXPECT_HR(pattern(L"OccurrenceCount").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), kPin, 1e-6);
}

// An irregular distribution made in memory goes with the definition into the pattern, and a copy
// of the pattern's definition holds it again.
TEST_F(CircularPatternTest, AnIrregularDistributionInMemoryIsMadeWithThePattern) {
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(), VARIANT_TRUE,
                                     LONG{4}, L"360 deg", VARIANT_TRUE);
  const Late set = definition(L"IrregularDistributionSet");
  ASSERT_OK(set.Result());
  // Index 3 replaces the step from the second occurrence to the third. The other steps keep the 90
  // degrees they get from 360 over four.
  ASSERT_OK(set(L"Add", Indices({3}), L"60 deg").Result());
  const Late pattern = Patterns()(L"AddByDefinition", definition);
  ASSERT_OK(pattern.Result());
  const auto* polar = NodeOf<RDxPolarPattern>(pattern.Object());
  ASSERT_TRUE(polar);
  // The steps are 90, 60 and 90 degrees.
  const auto last = polar->GetOccurrenceTransform(4);
  ASSERT_TRUE(last);
  // The steps add up to 240 degrees, or 4 pi / 3, for the fourth occurrence. The remaining 120
  // degrees before the pin are simply left open, and nothing overlaps.
  const ZmGePoint3d moved = *last * ZmGePoint3d(5, 0, 0);
  EXPECT_NEAR(moved.x, 5 * std::cos(4 * std::numbers::pi / 3), 1e-9);
  EXPECT_NEAR(moved.y, 5 * std::sin(4 * std::numbers::pi / 3), 1e-9);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);
  EXPECT_EQ(pattern(L"Definition")(L"IrregularDistributionSet")(L"Count").Integer(), 1);
  // The distribution has to survive both ways: from memory into the pattern, and from the live
  // definition back into a copy in memory.
  EXPECT_EQ(pattern(L"Definition")(L"Copy")(L"IrregularDistributionSet")(L"Count").Integer(), 1);
}

// The occurrences of four counts and angles, spread or stepping, as the element motions place
// them: the pin at (5, 0) lands on the angle of its last occurrence.
TEST_F(CircularPatternTest, OccurrencesTurnInEqualStepsOfTheAngle) {
  struct Case {
    LONG count;
    const wchar_t* angle;
    bool spread;
    double last;  // In degrees.
  };
  // A full turn is divided by the count, since its end falls on the pin: 360 / 4 gives 90, and the
  // last stands at 3 * 90 = 270. A smaller angle is divided by one less, so that the last stands
  // on its end: 90 / 2 gives 45 and 2 * 45 = 90. Stepping takes the angle as it is, 2 * 30 = 60. A
  // negative angle turns the other way: -360 / 5 gives -72, and 4 * -72 = -288.
  const Case cases[] = {{4, L"360 deg", true, 270},
                        {3, L"90 deg", true, 90},
                        {3, L"30 deg", false, 60},
                        {5, L"-360 deg", true, -288}};
  for (const Case& given : cases) {
    const Late pattern =
        Patterns()(L"Add", Collection({pin_}), ZAxis(), VARIANT_TRUE, given.count, given.angle,
                   given.spread ? VARIANT_TRUE : VARIANT_FALSE, LONG{kIdenticalPatternCreation});
    ASSERT_OK(pattern.Result());
    const auto* polar = NodeOf<RDxPolarPattern>(pattern.Object());
    ASSERT_TRUE(polar);
    ASSERT_EQ(polar->GetOccurrenceCount(), static_cast<std::size_t>(given.count));
    // Occurrences count from 1, and the first is exactly the identity whatever the count or angle.
    EXPECT_EQ(polar->GetOccurrenceTransform(1), ZmGeMatrix3d::kIdentity);
    const auto last = polar->GetOccurrenceTransform(given.count);
    ASSERT_TRUE(last);
    const double turned = given.last * std::numbers::pi / 180;
    const ZmGePoint3d moved = *last * ZmGePoint3d(5, 0, 0);
    EXPECT_NEAR(moved.x, 5 * std::cos(turned), 1e-9) << given.angle;
    EXPECT_NEAR(moved.y, 5 * std::sin(turned), 1e-9) << given.angle;
    // Past the last occurrence there is no transform at all, so a caller has to test the result
    // before using it.
    EXPECT_FALSE(polar->GetOccurrenceTransform(given.count + 1));
    // Each case starts from the bare pin, so its pattern is removed before the next one is made.
    ASSERT_OK(
        pattern(L"ApplyThreeFlagOperation", VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE).Result());
  }
}

// Over 20 degrees four occurrences step by 6.67 degrees, which puts neighbouring centres about
// 0.58 cm apart, less than the 1 cm diameter. Over 180 degrees the step is 60 and the centres are
// 5 cm apart, so the same pattern can be measured again after the edit.
TEST_F(CircularPatternTest, OverlappingCopiesLeaveTheVolumeUnknown) {
  const Late pattern = AddPattern(4, L"20 deg");
  ASSERT_OK(pattern.Result());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  ASSERT_OK(pattern(L"Angle").Put(L"Expression", L"180 deg"));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);
}

// Centred, the occurrences stand either side of the pin, which stays the first of them; an even
// count has one more after it than before.
TEST_F(CircularPatternTest, ACentredPatternStandsEitherSideOfThePin) {
  const Late pattern = AddPattern(3, L"180 deg");
  ASSERT_OK(pattern.Put(L"MidPlane", VARIANT_TRUE));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3 * kPin, 1e-6);
  // The step is 180 / 2 = 90, so the pins stand at -90, 0 and 90 degrees. Y cancels out, and in X
  // only the pin itself counts: 5 / 3.
  ExpectCentre(5.0 / 3, 0, 1);
  const Late elements = pattern(L"PatternElements");
  const auto* polar = NodeOf<RDxPolarPattern>(pattern.Object());
  ASSERT_TRUE(polar);
  EXPECT_EQ(polar->GetOccurrenceTransform(1), ZmGeMatrix3d::kIdentity);
  // Elements are numbered from the pin, then through those before it, then those after it: the
  // second is at -90 degrees and the third at 90.
  EXPECT_NEAR(elements(L"Item", 2)(L"Transform")(L"Cell", 2, 1).Number(), -1, 1e-12);
  EXPECT_NEAR(elements(L"Item", 3)(L"Transform")(L"Cell", 2, 1).Number(), 1, 1e-12);

  ASSERT_OK(pattern(L"OccurrenceCount").Put(L"Expression", L"4"));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);
  const double half = std::sqrt(3.0) / 2;
  // Four over 180 degrees step by 60: one before the pin at -60, two after it at 60 and 120. The
  // cosines 1 + 0.5 + 0.5 - 0.5 add up to 1.5, and the sines leave one half * sqrt(3).
  ExpectCentre(5 * 1.5 / 4, 5 * half / 4, 1);
  EXPECT_NEAR(elements(L"Item", 2)(L"Transform")(L"Cell", 2, 1).Number(), -half, 1e-12);
}

// A round face turns the copies about its own axis, as the Z axis would.
TEST_F(CircularPatternTest, ARoundFaceServesAsTheAxis) {
  // The hub gets a sketch of its own, so that its region profile does not take in the pin's
  // circle. With a radius of 1 it stays clear of the pins, which begin 4.5 cm from the axis.
  const Late hubSketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  ASSERT_OK(hubSketch(L"SketchCircles")(L"AddByCenterRadius", Point2(0, 0), 1.0).Result());
  const Late hub = Extrusions()(L"AddByDistance", hubSketch(L"Profiles")(L"AddRegionProfile"),
                                L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  ASSERT_OK(hub.Result());
  const Late faces = hub(L"Faces");
  CComPtr<IDispatch> side;
  // The side is found by its surface type, not by an index, so the test does not rest on the order
  // in which the extrusion lists its faces.
  for (LONG index = 1; index <= faces(L"Count").Integer(); ++index) {
    if (faces(L"Item", index)(L"SurfaceType").Integer() == kCylinderSurface) {
      side = faces(L"Item", index).Object();
    }
  }
  ASSERT_TRUE(side);
  const Late pattern = Patterns()(L"Add", Collection({pin_}), side, VARIANT_TRUE, LONG{4},
                                  L"360 deg", VARIANT_TRUE, LONG{kIdenticalPatternCreation});
  ASSERT_OK(pattern.Result());
  const Late second = pattern(L"PatternElements")(L"Item", 2)(L"Transform");
  // The face's axis may point up or down, so the quarter turn may go either way; only the size of
  // the sine is checked.
  EXPECT_NEAR(std::abs(second(L"Cell", 2, 1).Number()), 1, 1e-12);
  // The hub adds pi * 1 * 1 * 2 = 2 pi to the four pins.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 2 * std::numbers::pi + 4 * kPin, 1e-6);

  // A sketch line along X turns the copies about X: the second of four turns Y onto Z.
  const Late line = hubSketch(L"SketchLines")(L"AddByTwoPoints", Point2(-3, 0), Point2(-2, 0));
  ASSERT_OK(line.Result());
  ASSERT_OK(pattern.Put(L"RotationAxis", line));
  // The elements are read again after the axis changes. X now stays put, so cell (1, 1) is 1, and
  // Y goes onto Z with either sign.
  const Late turned = pattern(L"PatternElements")(L"Item", 2)(L"Transform");
  EXPECT_NEAR(turned(L"Cell", 1, 1).Number(), 1, 1e-12);
  EXPECT_NEAR(std::abs(turned(L"Cell", 3, 2).Number()), 1, 1e-12);
}

// The same pattern is edited first through the feature, then through its live definition, and last
// read from a copy in memory. The steps build on each other: MidPlane set on the feature must show
// in both the definition and the copy.
TEST_F(CircularPatternTest, TheFeatureReadsAndEditsItsPattern) {
  const Late pattern = AddPattern();
  ASSERT_OK(pattern.Result());
  EXPECT_TRUE(pattern(L"DefaultAxisDirection").Flag());
  EXPECT_TRUE(pattern(L"SpreadWithinAngle").Flag());
  EXPECT_FALSE(pattern(L"MidPlane").Flag());
  EXPECT_FALSE(pattern(L"IsPatternOfPart").Flag());
  EXPECT_FALSE(pattern(L"AlternateCreationMethod").Flag());
  EXPECT_EQ(pattern(L"CreationMethod").Integer(), kIdenticalPatternCreation);
  EXPECT_TRUE(pattern(L"SurfaceBodiesFlag").Flag());
  EXPECT_TRUE(pattern(L"SurfaceFeaturesFlag").Flag());
  // CreateNewSolids belongs to a pattern of solids. On a pattern of features both reading and
  // writing it fail.
  EXPECT_HR(pattern(L"CreateNewSolids").Result(), E_FAIL);
  EXPECT_HR(pattern.Put(L"CreateNewSolids", VARIANT_TRUE), E_FAIL);
  EXPECT_EQ(pattern(L"OccurrenceCount")(L"Value").Number(), 4);

  ASSERT_OK(pattern.Put(L"CreationMethod", LONG{kOptimizedPatternCreation}));
  EXPECT_EQ(pattern(L"CreationMethod").Integer(), kOptimizedPatternCreation);
  // The flag follows the creation method: false under the identical one, true under the optimized
  // one.
  EXPECT_TRUE(pattern(L"AlternateCreationMethod").Flag());
  // A live pattern refuses a creation method it does not know, while a definition in memory stores
  // such a number unchecked.
  EXPECT_HR(pattern.Put(L"CreationMethod", LONG{0xB904}), E_INVALIDARG);

  ASSERT_OK(pattern.Put(L"DefaultAxisDirection", VARIANT_FALSE));
  EXPECT_FALSE(pattern(L"DefaultAxisDirection").Flag());
  // Turning the other way puts the four pins on the same four places, so the volume stays.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);
  // Four steps of a full turn would bring every copy back onto the pin.
  EXPECT_HR(pattern.Put(L"SpreadWithinAngle", VARIANT_FALSE), E_INVALIDARG);
  // The refused edit must leave both the flag and the geometry as they were.
  EXPECT_TRUE(pattern(L"SpreadWithinAngle").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);
  ASSERT_OK(pattern.Put(L"MidPlane", VARIANT_TRUE));
  EXPECT_TRUE(pattern(L"MidPlane").Flag());
  // Centred on the pin, a full turn places the same four: the pin stays, no copy lands on it.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);

  const Late definition = pattern(L"Definition");
  ASSERT_OK(definition.Result());
  // The pattern hands out one and the same definition object each time it is asked.
  EXPECT_TRUE(IsSameObject(definition.Object(), pattern(L"Definition").Object()));
  EXPECT_TRUE(definition(L"MidPlane").Flag());
  // Here the angle is a parameter object with a value in radians, unlike the plain text that a
  // definition in memory returns.
  EXPECT_NEAR(definition(L"Angle")(L"Value").Number(), 2 * std::numbers::pi, 1e-6);
  // The live definition reads the angle and count but does not take new ones; the other tests
  // change them through the expressions of the feature's parameters.
  EXPECT_HR(definition.Put(L"Angle", L"90 deg"), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"OccurrenceCount", 3.0), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"PositioningMethod", LONG{0x1BB03}), E_INVALIDARG);
  EXPECT_HR(definition.Put(L"Operation", LONG{kIntersectOperation}), E_INVALIDARG);
  EXPECT_OK(definition.Put(L"Operation", LONG{kJoinOperation}));
  // A boundary cannot be switched on by the flag alone. It comes with a profile put into the
  // boundary setting, and the flag can only take it away.
  EXPECT_HR(definition.Put(L"HasBoundary", VARIANT_TRUE), E_FAIL);
  EXPECT_FALSE(definition(L"HasBoundary").Flag());
  // Steps of a full turn would bring every copy back onto the pin.
  EXPECT_HR(definition.Put(L"PositioningMethod", LONG{kIncrementalPatternPositioning}),
            E_INVALIDARG);
  EXPECT_TRUE(pattern(L"SpreadWithinAngle").Flag());

  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  // The copy holds texts again instead of parameters. The count comes back with its unit, as 4 ul,
  // although it was given as a plain number.
  EXPECT_EQ(copy(L"Angle").Text(), L"360 deg");
  EXPECT_EQ(copy(L"OccurrenceCount").Text(), L"4 ul");
  EXPECT_TRUE(copy(L"MidPlane").Flag());
  EXPECT_EQ(copy(L"PositioningMethod").Integer(), kFittedPatternPositioning);
  EXPECT_TRUE(IsSameObject(copy(L"RotationAxis").Object(), ZAxis().Object()));
  EXPECT_EQ(copy(L"PatternedFeatures")(L"Count").Integer(), 1);
  EXPECT_HR(copy(L"Copy").Result(), E_NOTIMPL);
}

// A count of 8.9 reads as 8, cut off and not rounded, while the angle 1.5 stays a double with no
// unit text. The two false flags give the reversed direction and the stepping position.
TEST_F(CircularPatternTest, ATransientDefinitionHoldsWhatItIsGiven) {
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(),
                                     VARIANT_FALSE, 8.9, 1.5, VARIANT_FALSE);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"OccurrenceCount").Integer(), 8);
  EXPECT_EQ(definition(L"Angle").Value().vt, VT_R8);
  EXPECT_EQ(definition(L"Angle").Number(), 1.5);
  EXPECT_EQ(definition(L"PositioningMethod").Integer(), kIncrementalPatternPositioning);
  EXPECT_FALSE(definition(L"DefaultAxisDirection").Flag());
  EXPECT_FALSE(definition(L"HasBoundary").Flag());
  EXPECT_EQ(definition(L"Operation").Integer(), kJoinOperation);
  EXPECT_EQ(definition(L"CreationMethod").Integer(), kIdenticalPatternCreation);
  EXPECT_OK(definition.Put(L"CreationMethod", LONG{0xB9FF}));
  EXPECT_EQ(definition(L"CreationMethod").Integer(), 0xB9FF);

  // A refused text is stored all the same; a value that is no text leaves what was there.
  ASSERT_OK(definition.Put(L"OccurrenceCount", L"8"));
  EXPECT_EQ(definition(L"OccurrenceCount").Text(), L"8");
  EXPECT_HR(definition.Put(L"OccurrenceCount", Late(host_)(L"NewCollection")), E_INVALIDARG);
  EXPECT_EQ(definition(L"OccurrenceCount").Text(), L"8");
  EXPECT_HR(definition.Put(L"Angle", L"3 mm"), E_INVALIDARG);
  EXPECT_EQ(definition(L"Angle").Text(), L"3 mm");
  // The positioning method is checked even in memory, unlike the creation method above.
  EXPECT_HR(definition.Put(L"PositioningMethod", LONG{0}), E_INVALIDARG);

  // Solids: an empty collection keeps those held; a body of the part replaces them.
  const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
  ASSERT_OK(definition.Put(L"ParticipatingSolids", Collection({body})));
  ASSERT_OK(definition.Put(L"ParticipatingSolids", Collection({})));
  EXPECT_EQ(definition(L"ParticipatingSolids")(L"Count").Integer(), 1);
  EXPECT_HR(definition.Put(L"ParticipatingSolids", Collection({pin_})), E_INVALIDARG);

  // A refused count is the creation's answer, and no definition is made.
  const Late refused = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(), VARIANT_TRUE,
                                  L"2 cm", L"360 deg", VARIANT_TRUE);
  EXPECT_HR(refused.Result(), E_INVALIDARG);

  // A live definition already belongs to a pattern and cannot be used to make another.
  const Late live = AddPattern()(L"Definition");
  EXPECT_HR(Patterns()(L"AddByDefinition", live).Result(), E_FAIL);
}

TEST_F(CircularPatternTest, CreationRefusesWhatItCannotTake) {
  const Late pins = Collection({pin_});
  const Late plane = Part()(L"WorkPlanes")(L"Item", 1);
  // Each call here changes one argument of an otherwise good call, so the refusal can be laid to
  // that argument. The first gives a plane where an axis is needed.
  EXPECT_HR(Patterns()(L"Add", pins, plane, VARIANT_TRUE, LONG{4}, L"360 deg", VARIANT_TRUE,
                       LONG{kIdenticalPatternCreation})
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(Patterns()(L"Add", pins, ZAxis(), VARIANT_TRUE, LONG{0}, L"360 deg", VARIANT_TRUE,
                       LONG{kIdenticalPatternCreation})
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(Patterns()(L"Add", pins, ZAxis(), VARIANT_TRUE, LONG{4}, L"360 deg", VARIANT_TRUE,
                       LONG{0xB904})
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(Patterns()(L"Add", Collection({}), ZAxis(), VARIANT_TRUE, LONG{4}, L"360 deg",
                       VARIANT_TRUE, LONG{kIdenticalPatternCreation})
                .Result(),
            E_INVALIDARG);
  // The axis is a good one, but of another part, and a pattern takes its inputs only from its own.
  const TestDocument other = NewPart();
  const Late otherAxis = Late(other.Script())(L"WorkAxes")(L"Item", 3);
  EXPECT_HR(Patterns()(L"Add", pins, otherAxis, VARIANT_TRUE, LONG{4}, L"360 deg", VARIANT_TRUE,
                       LONG{kIdenticalPatternCreation})
                .Result(),
            E_INVALIDARG);
  // A refused creation must leave no half-made pattern behind.
  EXPECT_EQ(Patterns()(L"Count").Integer(), 0);

  // The flag is passed as 1, not as VARIANT_TRUE, which is -1: a value other than zero counts as
  // true.
  const Late alternate = Patterns()(L"AddWithFlag", pins, ZAxis(), VARIANT_TRUE, LONG{4},
                                    L"360 deg", VARIANT_TRUE, VARIANT_BOOL{1});
  ASSERT_OK(alternate.Result());
  EXPECT_EQ(alternate(L"CreationMethod").Integer(), kAdjustToModelPatternCreation);
}

TEST_F(CircularPatternTest, APatternOfThePartCopiesItsSolids) {
  // The input is the body and not the pin feature, and that alone makes this a pattern of the
  // part. Three copies 120 degrees apart do not touch.
  const Late body = Part()(L"SurfaceBodies")(L"Item", 1);
  const Late pattern = Patterns()(L"Add", Collection({body}), ZAxis(), VARIANT_TRUE, LONG{3},
                                  L"360 deg", VARIANT_TRUE, LONG{kIdenticalPatternCreation});
  ASSERT_OK(pattern.Result());
  EXPECT_TRUE(pattern(L"IsPatternOfPart").Flag());
  EXPECT_FALSE(pattern(L"CreateNewSolids").Flag());
  // Writing the value the pattern already has is accepted.
  EXPECT_OK(pattern.Put(L"CreateNewSolids", VARIANT_FALSE));
  EXPECT_NEAR(Mass()(L"Volume").Number(), 3 * kPin, 1e-6);
  EXPECT_EQ(pattern(L"Definition")(L"Operation").Integer(), kJoinOperation);
  const Late live = pattern(L"Definition");
  // A live definition refuses an empty collection, where one in memory keeps the solids it has.
  // The message is checked along with the code, since both refusals return E_INVALIDARG.
  ExpectRefusals({
      {"no solids", [&] { return live.Assign(L"ParticipatingSolids", Collection({})); },
       E_INVALIDARG,
       L"CircularPatternFeatureDefinition.ParticipatingSolids failed: ParticipatingSolids is "
       L"empty"},
      {"a feature for a solid",
       [&] { return live.Assign(L"ParticipatingSolids", Collection({pin_})); }, E_INVALIDARG,
       L"CircularPatternFeatureDefinition.ParticipatingSolids failed: ParticipatingSolids is of "
       L"the wrong kind"},
  });
  // A pin and a pattern of it cannot be patterned together.
  EXPECT_HR(Patterns()(L"Add", Collection({body, pin_}), ZAxis(), VARIANT_TRUE, LONG{3}, L"360 deg",
                       VARIANT_TRUE, LONG{kIdenticalPatternCreation})
                .Result(),
            E_INVALIDARG);
}

// The point and both flags are set before the pattern exists, so reading them from the live
// definition shows that AddByDefinition carries them over.
TEST_F(CircularPatternTest, APointEntityAndFlagsGoIntoThePattern) {
  const Late point = Part()(L"WorkPoints")(L"Item", 1);
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(), VARIANT_TRUE,
                                     LONG{4}, L"360 deg", VARIANT_TRUE);
  ASSERT_OK(definition.Put(L"PointEntity", point));
  ASSERT_OK(definition.Put(L"UsePointEntity", VARIANT_TRUE));
  ASSERT_OK(definition.Put(L"MidPlane", VARIANT_TRUE));
  const Late pattern = Patterns()(L"AddByDefinition", definition);
  ASSERT_OK(pattern.Result());
  const Late live = pattern(L"Definition");
  EXPECT_TRUE(live(L"UsePointEntity").Flag());
  EXPECT_TRUE(IsSameObject(live(L"PointEntity").Object(), point.Object()));
  EXPECT_TRUE(live(L"MidPlane").Flag());
  // Setting the flag to what it already is succeeds; the next line makes the real change, which is
  // read back through the pattern.
  EXPECT_OK(live.Put(L"UsePointEntity", VARIANT_TRUE));
  ASSERT_OK(live.Put(L"UsePointEntity", VARIANT_FALSE));
  EXPECT_FALSE(pattern(L"Definition")(L"UsePointEntity").Flag());
  EXPECT_HR(live.Put(L"PointEntity", Part()(L"WorkPlanes")(L"Item", 1)), E_INVALIDARG);
  ASSERT_OK(pattern.Put(L"SurfaceBodiesFlag", VARIANT_FALSE));
  ASSERT_OK(pattern.Put(L"SurfaceFeaturesFlag", VARIANT_FALSE));
  // Neither flag counts for a pattern without surface features.
  EXPECT_TRUE(pattern(L"SurfaceBodiesFlag").Flag());
  EXPECT_TRUE(pattern(L"SurfaceFeaturesFlag").Flag());
}

TEST_F(CircularPatternTest, DeletingThePinEmptiesThePatternUntilUndone) {
  const Late pattern = AddPattern();
  ASSERT_OK(pattern.Result());
  // Removing the pin does not remove the pattern, which stays as a feature with nothing to copy. A
  // single undo has to bring back both the pin and its place in the pattern.
  ASSERT_OK(pin_(L"ApplyThreeFlagOperation", VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE).Result());
  EXPECT_EQ(pattern(L"PatternedFeatures")(L"Count").Integer(), 0);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(pattern(L"PatternedFeatures")(L"Count").Integer(), 1);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);
}

// A boundary is kept and not applied, so the copies cannot be measured while there is one.
TEST_F(CircularPatternTest, ABoundaryIsKeptAndLeavesTheVolumeUnknown) {
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(), VARIANT_TRUE,
                                     LONG{4}, L"360 deg", VARIANT_TRUE);
  // The profile is the pin's own circle. Since a boundary is not applied, its shape has no effect
  // on what is checked here.
  const Late boundary = sketch_(L"Profiles")(L"AddRegionProfile");
  ASSERT_OK(definition(L"BoundarySetting").Put(L"Boundary", boundary));
  EXPECT_TRUE(definition(L"HasBoundary").Flag());
  const Late pattern = Patterns()(L"AddByDefinition", definition);
  ASSERT_OK(pattern.Result());
  const Late live = pattern(L"Definition");
  EXPECT_TRUE(live(L"HasBoundary").Flag());
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);
  // Clearing the flag on the live definition drops the boundary, and the four pins can be measured
  // again.
  ASSERT_OK(live.Put(L"HasBoundary", VARIANT_FALSE));
  EXPECT_FALSE(live(L"HasBoundary").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * kPin, 1e-6);
  // The definition in memory keeps its own boundary after making the pattern, so clearing the live
  // one does not touch it and it is cleared separately.
  ASSERT_OK(definition.Put(L"HasBoundary", VARIANT_FALSE));
  EXPECT_FALSE(definition(L"HasBoundary").Flag());
}

// A setting that cannot be read is refused, and the definition keeps its own boundary.
TEST_F(CircularPatternTest, ASettingThatCannotBeReadLeavesTheBoundary) {
  const Late definition = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(), VARIANT_TRUE,
                                     LONG{4}, L"360 deg", VARIANT_TRUE);
  const Late boundary = sketch_(L"Profiles")(L"AddRegionProfile");
  ASSERT_OK(definition(L"BoundarySetting").Put(L"Boundary", boundary));
  const Late pattern = AddPattern();
  // The setting is taken while its pattern exists, and the pattern is removed before the setting
  // is used, so every read through it fails.
  const Late gone = pattern(L"Definition")(L"BoundarySetting");
  ASSERT_OK(gone.Result());
  ASSERT_OK(
      pattern(L"ApplyThreeFlagOperation", VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE).Result());
  // The assignment must fail before anything is replaced: the old boundary is still there, and not
  // just the flag.
  EXPECT_HR(definition.Put(L"BoundarySetting", gone), E_FAIL);
  EXPECT_TRUE(definition(L"HasBoundary").Flag());
  EXPECT_TRUE(
      IsSameObject(definition(L"BoundarySetting")(L"Boundary").Object(), boundary.Object()));

  // A setting without a point takes the point away.
  const Late point = Part()(L"WorkPoints")(L"Item", 1);
  ASSERT_OK(definition(L"BoundarySetting").Put(L"BoundaryPoint", point));
  const Late other = Patterns()(L"CreateDefinition", Collection({pin_}), ZAxis(), VARIANT_TRUE,
                                LONG{4}, L"360 deg", VARIANT_TRUE);
  ASSERT_OK(other(L"BoundarySetting").Put(L"Boundary", boundary));
  // Assigning a setting replaces the whole of it. The other one has the same boundary but no
  // point, so the point put in above must go.
  ASSERT_OK(definition.Put(L"BoundarySetting", other(L"BoundarySetting")));
  const Late kept = definition(L"BoundarySetting")(L"BoundaryPoint");
  // Having no point is a success with a null object, not an error, so both the result and the
  // object are checked.
  ASSERT_OK(kept.Result());
  EXPECT_FALSE(kept.Object());
}

TEST_F(CircularPatternTest, ThroughAnOccurrence) {
  const Late pattern = AddPattern();
  ASSERT_OK(pattern.Result());
  const TestDocument assembly = NewAssembly();
  // The pattern is seen through an occurrence of its part placed in an assembly. The proxy reads
  // the same values, and NativeObject leads back to the pattern itself.
  const Late proxy(ProxyOf<IDispatch>(pattern.Object(), assembly.Place(part_)));
  EXPECT_EQ(proxy(L"Type").Integer(), kCircularPatternFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(proxy(L"NativeObject").Object(), pattern.Object()));
  EXPECT_EQ(proxy(L"OccurrenceCount")(L"Value").Number(), 4);
  EXPECT_TRUE(proxy(L"Definition")(L"DefaultAxisDirection").Flag());
  const Late features = proxy(L"PatternedFeatures");
  ASSERT_OK(features.Result());
  // What is reached through the proxy is a proxy in turn: the pin appears as the occurrence shows
  // it, not as the feature of the part.
  EXPECT_EQ(features(L"Item", 1)(L"Type").Integer(), kExtrudeFeatureProxyObject);
  EXPECT_HR(proxy(L"AddParticipantOccurrence", assembly.Place(part_)).Result(), E_NOTIMPL);
  // The answer is the same for a null occurrence, so the argument makes no difference to it.
  EXPECT_HR(proxy(L"AddParticipantOccurrence", CComPtr<IDispatch>()).Result(), E_NOTIMPL);
}

// An axis that is a face of the model is the face that the occurrence shows.
TEST_F(CircularPatternTest, AFaceAxisIsSeenThroughTheOccurrence) {
  // Finds the cylindrical face of a feature, whether native or seen through an occurrence, and
  // returns null if there is none, which the callers check.
  const auto sideOf = [](const Late& feature) {
    const Late faces = feature(L"Faces");
    CComPtr<IDispatch> side;
    for (LONG index = 1; index <= faces(L"Count").Integer(); ++index) {
      if (faces(L"Item", index)(L"SurfaceType").Integer() == kCylinderSurface) {
        side = faces(L"Item", index).Object();
      }
    }
    return side;
  };
  const CComPtr<IDispatch> side = sideOf(pin_);
  ASSERT_TRUE(side);
  // Copies of the pin itself about its own side would lie on it.
  const Late postSketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  // The post stands at (8, 0), 3 cm from the pin's axis at (5, 0). Its three copies, 120 degrees
  // apart, lie about 5.2 cm from each other and clear of the pin.
  ASSERT_OK(postSketch(L"SketchCircles")(L"AddByCenterRadius", Point2(8, 0), 0.5).Result());
  const Late post = Extrusions()(L"AddByDistance", postSketch(L"Profiles")(L"AddRegionProfile"),
                                 L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late pattern = Patterns()(L"Add", Collection({post}), side, VARIANT_TRUE, LONG{3},
                                  L"360 deg", VARIANT_TRUE, LONG{kIdenticalPatternCreation});
  ASSERT_OK(pattern.Result());
  EXPECT_TRUE(IsSameObject(pattern(L"RotationAxis").Object(), side));
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_);
  const Late proxy(ProxyOf<IDispatch>(pattern.Object(), occurrence));
  // The expected face is found by another way, through the proxy of the pin, so that the pattern's
  // answer is not compared with itself.
  const CComPtr<IDispatch> seenSide = sideOf(Late(ProxyOf<IDispatch>(pin_.Object(), occurrence)));
  ASSERT_TRUE(seenSide);
  EXPECT_TRUE(IsSameObject(proxy(L"RotationAxis").Object(), seenSide));
  // The native face must not leak out of the proxy: it belongs to the part, not to the occurrence
  // in the assembly.
  EXPECT_FALSE(IsSameObject(proxy(L"RotationAxis").Object(), side));
}

}  // namespace
