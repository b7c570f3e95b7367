#include <numbers>

#include "features/feature_test.h"
#include "idl/features/pattern_boundary.h"
#include "idl/features/patterns/circular.h"

namespace {

// A part with "Pin", a new solid extruded 2 cm from a circle of radius 0.5 at (5, 0), turned four
// times about the Z axis, and the profile of a square of another sketch.
class PatternBoundaryTest : public FeaturePartTest {
 protected:
  Late AddSketch() const {
    return Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  }
  Late AddPattern() const {
    const Late patterns = features_(L"CircularPatternFeatures");
    return patterns(L"AddByDefinition", patterns(L"CreateDefinition", Collection({pin_}),
                                                 Part()(L"WorkAxes")(L"Item", 3), VARIANT_TRUE,
                                                 LONG{4}, L"360 deg", VARIANT_TRUE));
  }
  // The offset as GetBoundaryData reads it.
  static double OffsetOf(const Late& setting) {
    CComPtr<IDispatch> boundary;
    double offset = -1;
    EXPECT_OK(setting.As<PatternBoundarySetting>()->GetBoundaryData(&boundary, nullptr, nullptr,
                                                                    &offset, nullptr));
    return offset;
  }

  const Late sketch_ = AddSketch();
  const Late circle_ = sketch_(L"SketchCircles")(L"AddByCenterRadius", Point2(5, 0), 0.5);
  const Late pin_ = Extrusions()(L"AddByDistance", sketch_(L"Profiles")(L"AddRegionProfile"),
                                 L"2 cm", LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  const Late square_ = AddSketch();
  const Late lines_ =
      square_(L"SketchLines")(L"AddAsTwoPointRectangle", Point2(-8, -8), Point2(8, 8));
  const Late profile_ = square_(L"Profiles")(L"AddRegionProfile");
};

TEST_F(PatternBoundaryTest, ALiveSettingEditsThePattern) {
  const Late pattern = AddPattern();
  const Late setting = pattern(L"Definition")(L"BoundarySetting");
  ASSERT_OK(setting.Result());
  EXPECT_EQ(setting(L"Type").Integer(), kPatternBoundarySettingObject);
  EXPECT_TRUE(IsSameObject(setting.Object(), pattern(L"Definition")(L"BoundarySetting").Object()));
  EXPECT_FALSE(setting(L"Boundary").Object());
  EXPECT_HR(setting(L"BoundaryInclusionType").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * std::numbers::pi * 0.5, 1e-9);

  ASSERT_OK(setting.Put(L"Boundary", profile_));
  EXPECT_TRUE(IsSameObject(setting(L"Boundary").Object(), profile_.Object()));
  EXPECT_TRUE(pattern(L"Definition")(L"HasBoundary").Flag());
  // The boundary is kept, not applied: what the pattern leaves cannot be told, and the mass says
  // which feature leaves it unknown.
  const Late volume = Mass()(L"Volume");
  EXPECT_HR(volume.Result(), E_FAIL);
  EXPECT_THAT(volume.Description(),
              testing::StartsWith(L"MassProperties.Volume failed: the measure is unknown: the "
                                  L"shape that "));
  EXPECT_THAT(volume.Description(), testing::EndsWith(L" leaves is beyond this modeler"));

  ASSERT_OK(setting.Put(L"BoundaryInclusionType", LONG{kPointSideOfBoundary}));
  EXPECT_EQ(setting(L"BoundaryInclusionType").Integer(), kPointSideOfBoundary);
  ASSERT_OK(setting.Put(L"BoundaryOffset", L"2 mm"));
  EXPECT_NEAR(setting(L"BoundaryOffset")(L"Value").Number(), 0.2, 1e-12);
  EXPECT_NEAR(OffsetOf(setting), 0.2, 1e-12);
  ASSERT_OK(setting.Put(L"FlipBoundaryOffset", true));
  EXPECT_TRUE(setting(L"FlipBoundaryOffset").Flag());
  EXPECT_HR(setting.Put(L"BoundaryOffset", L"3 deg"), E_INVALIDARG);
  EXPECT_NEAR(OffsetOf(setting), 0.2, 1e-12);
  // Unchecked here; the pattern keeps it, and reads it as no inclusion type.
  ASSERT_OK(setting.Put(L"BoundaryInclusionType", LONG{7}));
  EXPECT_HR(setting(L"BoundaryInclusionType").Result(), E_FAIL);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(setting(L"BoundaryInclusionType").Integer(), kPointSideOfBoundary);

  const Late copy = setting(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(IsSameObject(copy(L"Boundary").Object(), profile_.Object()));
  EXPECT_EQ(copy(L"BoundaryInclusionType").Integer(), kPointSideOfBoundary);
  EXPECT_TRUE(copy(L"FlipBoundaryOffset").Flag());
  EXPECT_NEAR(OffsetOf(copy), 0.2, 1e-12);
  EXPECT_FALSE(copy(L"BoundaryPoint").Object());
  EXPECT_HR(copy(L"Copy").Result(), E_NOTIMPL);
}

TEST_F(PatternBoundaryTest, BoundaryDataGoesInAtOnce) {
  const Late pattern = AddPattern();
  const Late setting = pattern(L"Definition")(L"BoundarySetting");
  ASSERT_OK(setting(L"SetBoundaryData", profile_, LONG{kCentroidInsideBoundary}, CComVariant(),
                    L"1 mm", true)
                .Result());
  EXPECT_TRUE(IsSameObject(setting(L"Boundary").Object(), profile_.Object()));
  EXPECT_EQ(setting(L"BoundaryInclusionType").Integer(), kCentroidInsideBoundary);
  EXPECT_NEAR(OffsetOf(setting), 0.1, 1e-12);
  EXPECT_TRUE(setting(L"FlipBoundaryOffset").Flag());
  EXPECT_HR(
      setting(L"SetBoundaryData", profile_, CComVariant(), CComVariant(), CComVariant(), L"maybe")
          .Result(),
      E_INVALIDARG);
  ASSERT_OK(setting(L"SetBoundaryData", profile_).Result());
  EXPECT_EQ(setting(L"BoundaryInclusionType").Integer(), kCentroidInsideBoundary);
  EXPECT_NEAR(OffsetOf(setting), 0.1, 1e-12);
}

// What a boundary holds has no place on a pattern without one: no value is taken for it.
TEST_F(PatternBoundaryTest, AValueWithoutABoundaryIsRefused) {
  const Late pattern = AddPattern();
  const Late setting = pattern(L"Definition")(L"BoundarySetting");
  const Late origin = Part()(L"WorkPoints")(L"Item", 1);
  const struct {
    const wchar_t* member;
    CComVariant value;
  } puts[] = {
      {L"BoundaryInclusionType", LONG{kPointSideOfBoundary}},
      {L"BoundaryPoint", CComVariant(origin.Object())},
      {L"BoundaryOffset", L"2 mm"},
      {L"FlipBoundaryOffset", true},
  };
  for (const auto& put : puts) {
    EXPECT_HR(setting.Put(put.member, put.value), E_FAIL) << put.member;
  }
  EXPECT_FALSE(setting(L"Boundary").Object());
  EXPECT_FALSE(pattern(L"Definition")(L"HasBoundary").Flag());
  EXPECT_NEAR(Mass()(L"Volume").Number(), 4 * std::numbers::pi * 0.5, 1e-9);

  // An inclusion type that the pattern keeps unread stays through an edit of another value.
  ASSERT_OK(setting.Put(L"Boundary", profile_));
  ASSERT_OK(setting.Put(L"BoundaryInclusionType", LONG{7}));
  ASSERT_OK(setting.Put(L"FlipBoundaryOffset", true));
  EXPECT_HR(setting(L"BoundaryInclusionType").Result(), E_FAIL);
}

// A boundary given alone lies at no offset from the pattern, and a copy of the setting says so.
TEST_F(PatternBoundaryTest, ABoundaryGivenAloneHasNoOffset) {
  const Late pattern = AddPattern();
  const Late setting = pattern(L"Definition")(L"BoundarySetting");
  ASSERT_OK(setting.Put(L"Boundary", profile_));
  ASSERT_OK(setting.Put(L"FlipBoundaryOffset", true));
  EXPECT_NEAR(setting(L"BoundaryOffset")(L"Value").Number(), 0, 1e-12);
  EXPECT_NEAR(OffsetOf(setting), 0, 1e-12);
  const Late copy = setting(L"Copy");
  EXPECT_EQ(copy(L"BoundaryOffset").Text(), L"0 mm");
  EXPECT_TRUE(copy(L"FlipBoundaryOffset").Flag());
}

}  // namespace
