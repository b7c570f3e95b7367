/*
 * Tests a circular pattern of a pin through late-bound calls: where its elements stand, what
 * suppressing one does to the mass, and how irregular steps are added, refused, copied and
 * deleted. The fixture builds sketch, circle, pin and pattern in its member initialisers, so a
 * test starts with a finished pattern of four. Objects fetched early, such as the element
 * collection and the irregular set, are kept across edits and an undo to show that they follow the
 * pattern.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "features/feature_test.h"
#include "features/patterns/element_indices.h"
#include "idl/features/patterns/circular.h"
#include "idl/features/patterns/elements.h"
#include "idl/features/patterns/irregular.h"
#include "platform/atl/com_safe_array.h"

namespace {

// A pin of radius 0.5 at (5, 0), 2 high, copied four times about the Z axis.
class PatternElementsTest : public FeaturePartTest {
 protected:
  // The members have already built the pattern when SetUp runs. A fatal failure here keeps the
  // test body from running against a pattern that was not made.
  void SetUp() override { ASSERT_OK(pattern_.Result()); }

  Late AddPattern() const {
    const Late patterns = features_(L"CircularPatternFeatures");
    const Late definition = patterns(L"CreateDefinition", Collection({pin_}), Axis(), VARIANT_TRUE,
                                     LONG{4}, L"360 deg", VARIANT_TRUE);
    EXPECT_OK(definition.Result());
    return patterns(L"AddByDefinition", definition);
  }

  Late Axis() const { return Part()(L"WorkAxes")(L"Item", 3); }
  Late Elements() const { return pattern_(L"PatternElements"); }

  void ExpectCentre(double x, double y, double z) const {
    const Late centre = Mass()(L"CenterOfMass");
    ASSERT_OK(centre.Result());
    EXPECT_NEAR(centre(L"X").Number(), x, 1e-6);
    EXPECT_NEAR(centre(L"Y").Number(), y, 1e-6);
    EXPECT_NEAR(centre(L"Z").Number(), z, 1e-6);
  }

  // Members are initialised in the order they stand: the circle needs the sketch, the profile
  // needs the circle, and AddPattern reads pin_. Moving pattern_ above pin_ would use a pin that
  // is not yet constructed.
  const Late sketch_ = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", 3));
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 0), 0.5);
  const Late pin_ = Extrusions()(L"AddByDistance", sketch_(L"Profiles")(L"AddRegionProfile"),
                                 L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late pattern_ = AddPattern();
};

// Steps 5, 8 and 9 of the first road.
TEST_F(PatternElementsTest, ElementsTurnAboutTheAxisAndLeaveOneOut) {
  const Late elements = Elements();
  EXPECT_EQ(elements(L"Count").Integer(), 4);
  const Late first = elements(L"Item", 1)(L"Transform");
  // Element 1 is the pin itself, so its transform is exactly the identity and is compared without
  // a tolerance.
  for (LONG row = 1; row <= 4; ++row) {
    for (LONG column = 1; column <= 4; ++column) {
      EXPECT_EQ(first(L"Cell", row, column).Number(), row == column ? 1 : 0);
    }
  }
  const Late second = elements(L"Item", 2)(L"Transform");
  // Four elements over 360 degrees stand 90 apart: cell (1, 1) is cos 90 = 0 and cell (2, 1) is
  // sin 90 = 1.
  EXPECT_NEAR(second(L"Cell", 1, 1).Number(), 0, 1e-12);
  EXPECT_NEAR(second(L"Cell", 2, 1).Number(), 1, 1e-12);
  EXPECT_HR(elements(L"Item", 5).Result(), E_FAIL);

  ASSERT_OK(pattern_(L"OccurrenceCount").Put(L"Expression", L"6"));
  EXPECT_EQ(elements(L"Count").Integer(), 6);
  const Late third = elements(L"Item", 3);
  ASSERT_OK(third.Put(L"Suppressed", VARIANT_TRUE));
  EXPECT_TRUE(third(L"Suppressed").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5 * kPin, 1e-6);
  // Six pins 60 degrees apart balance about the axis. The third stands at 120 degrees, at (-2.5,
  // 4.330127), so the other five sum to (2.5, -4.330127), and a fifth of that is (0.5, -0.866025).
  // Z is half the height of 2.
  ExpectCentre(0.5, -0.866025, 1);
  EXPECT_HR(elements(L"Item", 1).Put(L"Suppressed", VARIANT_TRUE), E_FAIL);

  const Late set = pattern_(L"Definition")(L"IrregularDistributionSet");
  // The step that leads to element 2 becomes 10 degrees instead of 60. The value reads back in
  // radians: 10 * pi / 180 = 0.174533.
  const Late item = set(L"Add", Indices({2}), L"10 deg");
  ASSERT_OK(item.Result());
  EXPECT_NEAR(item(L"Value")(L"Value").Number(), 0.174533, 1e-6);
  EXPECT_EQ(set(L"Count").Integer(), 1);
  // At 10 degrees the centres of pins 1 and 2 are 2 * 5 * sin 5 = 0.87 apart, less than the pin
  // diameter of 1.
  const Late turned = elements(L"Item", 2)(L"Transform");
  EXPECT_NEAR(turned(L"Cell", 1, 1).Number(), std::cos(std::numbers::pi / 18), 1e-12);
  EXPECT_NEAR(turned(L"Cell", 2, 1).Number(), std::sin(std::numbers::pi / 18), 1e-12);
  // Pins 1 and 2 now overlap.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // One undo takes back the irregular step alone: the count of six and the suppressed third
  // element stay, hence five pins. The set is still usable, while the item it gave out now fails.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(set(L"Count").Integer(), 0);
  EXPECT_HR(item(L"Value").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5 * kPin, 1e-6);
}

// A script passes its indices as an array of VARIANT.
TEST_F(PatternElementsTest, AScriptsArrayNamesTheElements) {
  CComSafeArray<VARIANT> array(1);
  array[0] = CComVariant(LONG{3});
  CComVariant indices;
  indices.vt = VT_ARRAY | VT_VARIANT;
  // Detach hands the array over to the variant, which frees it when it is destroyed. Without it
  // both owners would destroy the same array.
  indices.parray = array.Detach();
  // A bare number is taken in radians and so reads back as it was given.
  const Late item = pattern_(L"Definition")(L"IrregularDistributionSet")(L"Add", indices, 0.5);
  ASSERT_OK(item.Result());
  EXPECT_NEAR(item(L"Value")(L"Value").Number(), 0.5, 1e-12);
}

TEST_F(PatternElementsTest, AnIrregularStepIsRefusedOutsideTheCopies) {
  const Late set = pattern_(L"Definition")(L"IrregularDistributionSet");
  // Element 1 has no step before it and there is no element 5, so the indices run from 2 to 4. A
  // negative angle is a bad argument too, while a length in place of an angle fails with the other
  // code.
  EXPECT_HR(set(L"Add", Indices({1}), L"10 deg").Result(), E_INVALIDARG);
  EXPECT_HR(set(L"Add", Indices({5}), L"10 deg").Result(), E_INVALIDARG);
  EXPECT_HR(set(L"Add", Indices({4}), L"-10 deg").Result(), E_INVALIDARG);
  EXPECT_HR(set(L"Add", Indices({4}), L"10 mm").Result(), E_FAIL);
  EXPECT_EQ(set(L"Count").Integer(), 0);
  const Late item = set(L"Add", Indices({4}), L"30 deg");
  ASSERT_OK(item.Result());
  // A copy of the definition carries the item as its expression.
  const Late copy = pattern_(L"Definition")(L"Copy");
  const Late copied = copy(L"IrregularDistributionSet")(L"Item", 1);
  ASSERT_OK(copied.Result());
  EXPECT_EQ(copied(L"Value").Text(), L"30 deg");
  // The item takes itself out of the set, and the handle to it fails from then on.
  ASSERT_OK(item(L"Delete").Result());
  EXPECT_EQ(set(L"Count").Integer(), 0);
  EXPECT_HR(item(L"Elements").Result(), E_FAIL);
}

}  // namespace
