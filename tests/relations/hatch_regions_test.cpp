// Hatch regions of drawing sketches, as a script uses them.

#include <numbers>

#include "idl/color.h"
#include "idl/sketch/hatch_regions.h"
#include "sketch/sketch_test.h"

namespace {

// Sets up a drawing with one sketch, a profile of its circle and the sketch's hatch collection.
// The members initialize in the order they are declared, and each needs an earlier one: sketch_
// uses drawing_, profile_ and hatches_ use sketch_. Reordering them would use a member before it
// exists.
class HatchRegionsTest : public HostTest {
 protected:
  // Adds a view of its own on each call, so a test can call it again for a second sketch that is
  // unrelated to profile_.
  Late AddSketch() const {
    const Late sketch = Late(drawing_.Script())(L"AddView", 0, 0)(L"Sketches")(L"Add");
    EXPECT_OK(sketch(L"SketchCircles")(L"AddByCenterRadius", At(0, 0), 1).Result());
    return sketch;
  }

  Late Blue() const { return Late(host_)(L"Color", 0, 0, 255); }

  const TestDocument drawing_ = NewDrawing();
  const Late sketch_ = AddSketch();
  const Late profile_ = sketch_(L"Profiles")(L"AddRegionProfile");
  const Late hatches_ = sketch_(L"SketchHatchRegions");
};

TEST_F(HatchRegionsTest, HatchesAProfileWithTheValuesGivenOrTheDefaults) {
  const Late plain = hatches_(L"AddHatchRegion", profile_);
  EXPECT_EQ(plain(L"Type").Integer(), kSketchHatchRegionObject);
  EXPECT_DOUBLE_EQ(plain(L"Angle").Number(), std::numbers::pi / 4);
  EXPECT_DOUBLE_EQ(plain(L"Scale").Number(), 1.0);
  EXPECT_EQ(plain(L"Pattern").Integer(), 1);
  EXPECT_FALSE(plain(L"HatchFlag").Flag());
  EXPECT_EQ(plain(L"Color")(L"ColorSourceType").Integer(), kInheritedColorSource);
  EXPECT_TRUE(IsSameObject(plain(L"Profile").Object(), profile_.Object()));
  EXPECT_TRUE(IsSameObject(plain(L"Parent").Object(), sketch_.Object()));

  // Only a double and a Boolean count; other kinds leave the defaults.
  const Late given =
      hatches_(L"AddHatchRegion", profile_, CComVariant(), 0.5, 2.0, 0.25, 0.125, true, Blue());
  // The angle 30 arrives as an integer and the flag as a text. Neither is converted or refused:
  // the angle stays at π / 4 and the flag stays false.
  const Late ignored = hatches_(L"AddHatchRegion", profile_, CComVariant(), 30, CComVariant(),
                                CComVariant(), CComVariant(), CComBSTR(L"yes"));
  EXPECT_DOUBLE_EQ(given(L"Angle").Number(), 0.5);
  EXPECT_DOUBLE_EQ(given(L"Scale").Number(), 2.0);
  EXPECT_DOUBLE_EQ(given(L"ThirdValue").Number(), 0.25);
  EXPECT_DOUBLE_EQ(given(L"FourthValue").Number(), 0.125);
  EXPECT_TRUE(given(L"HatchFlag").Flag());
  EXPECT_EQ(given(L"Color")(L"Blue").Integer(), 255);
  EXPECT_DOUBLE_EQ(ignored(L"Angle").Number(), std::numbers::pi / 4);
  EXPECT_FALSE(ignored(L"HatchFlag").Flag());

  EXPECT_EQ(hatches_(L"Count").Integer(), 3);
  // Items count from 1 in the order they were added, so the second is the one with given values.
  EXPECT_TRUE(IsSameObject(hatches_(L"Item", 2).Object(), given.Object()));
}

TEST_F(HatchRegionsTest, RefusesWhatIsNoProfileOrNoPatternWithNothingCreated) {
  // The calls run while the array is built, and each Late keeps its result for the loop. In turn
  // they pass an open profile, a profile of another sketch, a profile and then a color as the
  // pattern, a negative scale, and a sketch as the profile. The color alone gives E_FAIL.
  const std::pair<Late, HRESULT> refusals[] = {
      {hatches_(L"AddHatchRegion", sketch_(L"Profiles")(L"AddOpenProfile")), E_INVALIDARG},
      {AddSketch()(L"SketchHatchRegions")(L"AddHatchRegion", profile_), E_INVALIDARG},
      {hatches_(L"AddHatchRegion", profile_, profile_), E_INVALIDARG},
      {hatches_(L"AddHatchRegion", profile_, Blue()), E_FAIL},
      {hatches_(L"AddHatchRegion", profile_, CComVariant(), CComVariant(), -1.0), E_INVALIDARG},
      {hatches_(L"AddHatchRegion", sketch_), E_INVALIDARG},
  };
  for (const auto& [answer, expected] : refusals) {
    EXPECT_HR(answer.Result(), expected);
  }
  EXPECT_EQ(hatches_(L"Count").Integer(), 0);
}

TEST_F(HatchRegionsTest, EditsAreKeptAndUndone) {
  const Late region = hatches_(L"AddHatchRegion", profile_);
  ASSERT_OK(region.Put(L"Angle", 1.0));
  ASSERT_OK(region.Put(L"Scale", 3.0));
  ASSERT_OK(region.Put(L"HatchOption", LONG{4}));
  ASSERT_OK(region.Put(L"Color", Blue()));
  // Zero is refused as a scale, and the 3.0 written before stays.
  EXPECT_HR(region.Put(L"Scale", 0.0), E_INVALIDARG);
  EXPECT_DOUBLE_EQ(region(L"Scale").Number(), 3.0);
  EXPECT_EQ(region(L"HatchOption").Integer(), 4);
  EXPECT_EQ(region(L"Color")(L"ColorSourceType").Integer(), kExplicitColorSource);

  // One undo takes back the color, the last edit that succeeded. The refused scale left no undo
  // step of its own, and the earlier angle stays at 1.0.
  ASSERT_OK(drawing_->Undo());
  EXPECT_EQ(region(L"Color")(L"ColorSourceType").Integer(), kInheritedColorSource);
  EXPECT_DOUBLE_EQ(region(L"Angle").Number(), 1.0);

  ASSERT_OK(region(L"Delete").Result());
  EXPECT_EQ(hatches_(L"Count").Integer(), 0);
  // The object is still held after the delete, but its properties now fail.
  EXPECT_HR(region(L"Angle").Result(), E_FAIL);
}

}  // namespace
