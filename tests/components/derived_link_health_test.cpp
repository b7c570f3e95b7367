#include "idl/common.h"
#include "idl/components/derived_assemblies.h"
#include "idl/components/derived_parts.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "support/host_test.h"

namespace {

constexpr double kTolerance = 1e-9;

// A part "source" with two bodies, a plate of 2 by 3 extruded 4 cm by its parameter "Depth" (24)
// and a boss of 2 by 2 by 2 at x = 5 (8); a part "target" and an assembly "pump".
class DerivedLinkHealthTest : public HostTest {
 protected:
  DerivedLinkHealthTest() {
    EXPECT_OK(source_->put_FullFileName(CComBSTR(L"source")));
    EXPECT_OK(target_->put_FullFileName(CComBSTR(L"target")));
    EXPECT_OK(pump_->put_FullFileName(CComBSTR(L"pump")));
  }

  static Late Script(const TestDocument& document) { return Late(document.Script()); }
  Late Source() const { return Script(source_); }
  Late Target() const { return Script(target_); }
  static Late Volume(const TestDocument& document) {
    return Script(document)(L"MassProperties")(L"Volume");
  }
  static Late Parts(const TestDocument& document) {
    return Script(document)(L"ReferenceComponents")(L"DerivedPartComponents");
  }
  static Late Assemblies(const TestDocument& document) {
    return Script(document)(L"ReferenceComponents")(L"DerivedAssemblyComponents");
  }
  static Late DerivePart(const TestDocument& document, const wchar_t* source) {
    return Parts(document)(L"Add", Parts(document)(L"CreateDefinition", source));
  }

  Late AddBox(double x, double dx, double dy, const wchar_t* height) const {
    const Late sketch =
        Source()(L"Sketches")(L"Add", Source()(L"WorkPlanes")(L"Item", L"XY Plane"));
    EXPECT_OK(sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", x, 0.0),
                                     Late(host_)(L"Point2d", x + dx, dy))
                  .Result());
    return Source()(L"PartFeatures")(L"ExtrudeFeatures")(
        L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), height,
        LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation});
  }

  const TestDocument source_ = NewPart();
  const TestDocument target_ = NewPart();
  const TestDocument pump_ = NewAssembly();
  const Late depth_ =
      Source()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"4 cm", L"cm");
  const Late plate_ = AddBox(0, 2, 3, L"Depth");
  const Late boss_ = AddBox(5, 2, 2, L"2 cm");
};

// A body that the source deletes or suppresses is no longer brought, at once; its undo brings it.
TEST_F(DerivedLinkHealthTest, ADerivedPartFollowsABodyThatItsSourceTakesAway) {
  const Late component = DerivePart(target_, L"source");
  ASSERT_OK(component.Result());
  EXPECT_NEAR(Volume(target_).Number(), 32, kTolerance);
  struct Row {
    const wchar_t* member;
    bool put;
  };
  for (const Row row : {Row{L"Suppressed", true}, Row{L"ApplyThreeFlagOperation", false}}) {
    SCOPED_TRACE(row.member);
    ASSERT_OK(row.put ? boss_.Put(row.member, true) : boss_(row.member).Result());
    EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
    EXPECT_NEAR(Volume(target_).Number(), 24, kTolerance);
    ASSERT_OK(Source()(L"Undo").Result());
    EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
    EXPECT_NEAR(Volume(target_).Number(), 32, kTolerance);
  }
}

// The bodies that a part or an assembly has only through what it derives are not offered to what
// derives it in turn, which says that it cannot weigh them rather than weigh nothing.
TEST_F(DerivedLinkHealthTest, WhatDerivesADerivedPartFailsToWeighIt) {
  ASSERT_OK(DerivePart(target_, L"source").Result());
  EXPECT_NEAR(Volume(target_).Number(), 32, kTolerance);
  pump_.Place(target_, 0, 0, 0);
  EXPECT_NEAR(Volume(pump_).Number(), 32, kTolerance);

  const TestDocument again = NewPart();
  const Late ofPart = DerivePart(again, L"target");
  ASSERT_OK(ofPart.Result());
  EXPECT_EQ(ofPart(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_HR(Volume(again).Result(), E_FAIL);

  const TestDocument cover = NewPart();
  const Late ofAssembly =
      Assemblies(cover)(L"Add", Assemblies(cover)(L"CreateDefinition", L"pump"));
  ASSERT_OK(ofAssembly.Result());
  EXPECT_EQ(ofAssembly(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_HR(Volume(cover).Result(), E_FAIL);

  // Once the target derives nothing, it truly weighs nothing.
  ASSERT_OK(Parts(target_)(L"Item", LONG{1})(L"Delete").Result());
  EXPECT_EQ(ofPart(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(Volume(again).Number(), 0, kTolerance);
  EXPECT_EQ(ofAssembly(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(Volume(cover).Number(), 0, kTolerance);
}

// A derived assembly follows the health of the parts that it places: a part that falls sick or
// is closed leaves it sick and unmeasured.
TEST_F(DerivedLinkHealthTest, ADerivedAssemblyIsSickWhileAPlacedPartIsSickOrClosed) {
  pump_.Place(source_, 0, 0, 0);
  const TestDocument cover = NewPart();
  const Late component = Assemblies(cover)(L"Add", Assemblies(cover)(L"CreateDefinition", L"pump"));
  ASSERT_OK(component.Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(Volume(cover).Number(), 32, kTolerance);

  ASSERT_OK(depth_.Put(L"Expression", L"0 cm"));
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_HR(Volume(cover).Result(), E_FAIL);
  ASSERT_OK(Source()(L"Undo").Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(Volume(cover).Number(), 32, kTolerance);

  ASSERT_OK(Source()(L"Close").Result());
  EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
  EXPECT_HR(Volume(cover).Result(), E_FAIL);
}

}  // namespace
