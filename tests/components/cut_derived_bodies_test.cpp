// An assembly's cut acts on the bodies that an occurrence shows, whether the part owns them or
// derives them, and a part derived from the assembly weighs what the assembly's cut leaves.

#include <numbers>

#include "idl/components/derived_assemblies.h"
#include "idl/components/derived_parts.h"
#include "idl/features/extents.h"
#include "idl/features/sketched/extrude.h"
#include "idl/mass.h"
#include "objpaths/path.h"
#include "support/host_test.h"
#include "support/late.h"

namespace {

using std::numbers::pi;

// A part "block" of 4 by 4 by 2, an assembly "cell" and a part "cover" that derives nothing yet.
class CutDerivedBodiesTest : public HostTest {
 protected:
  CutDerivedBodiesTest() {
    EXPECT_OK(block_->put_FullFileName(CComBSTR(L"block")));
    EXPECT_OK(Late(block_.Script())(L"AddBlock", 4.0, 4.0, 2.0).Result());
    EXPECT_OK(cell_->put_FullFileName(CComBSTR(L"cell")));
  }

  static double Volume(const TestDocument& document) {
    return Late(document.Script())(L"MassProperties")(L"Volume").Number();
  }
  double OccurrenceVolume(const Late& occurrence) const {
    FBxPath path;
    EXPECT_OK(occurrence.As<IKxComponentOccurrence>()->GetPath(&path));
    const auto properties =
        GetAs<MassProperties>(cell_.Factory(), &_IKxCalvoraPvtFactory::CreateMassProperties,
                              &path.PassiveOccurrencePath(), false);
    return Late(properties)(L"Volume").Number();
  }
  // A bore of radius 0.5 through all at (1, 2), across the block wherever it stands at the origin.
  Late Bore() const {
    const Late cell(cell_.Script());
    const Late sketch = cell(L"Sketches")(L"Add", cell(L"WorkPlanes")(L"Item", 3));
    sketch(L"SketchCircles")(L"AddByCenterRadius", Late(host_)(L"Point2d", 1.0, 2.0), 0.5);
    return cell(L"Features")(L"ExtrudeFeatures")(
        L"AddThroughAll", sketch(L"Profiles")(L"AddRegionProfile"), LONG{kDefaultExtentDirection},
        LONG{kCutOperation});
  }

  static constexpr double kBored = 32 - pi * 0.25 * 2;

  const TestDocument block_ = NewPart();
  const TestDocument cell_ = NewAssembly();
};

// The occurrence of a part that derives the block is met by the bore and cut, as the block's own
// occurrence is.
TEST_F(CutDerivedBodiesTest, ABoreCutsTheBodiesThatAnOccurrenceDerives) {
  const TestDocument derived = NewPart();
  const Late components = Late(derived.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
  ASSERT_OK(components(L"Add", components(L"CreateDefinition", L"block")).Result());
  ASSERT_NEAR(Volume(derived), 32, kTestTolerance);
  const Late occurrence{cell_.Place(derived, 0, 0, 0)};

  const Late bore = Bore();
  ASSERT_OK(bore.Result());
  const Late participants = bore(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(participants(L"Item", 1).Object(), occurrence.Object()));
  EXPECT_EQ(bore(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_NEAR(OccurrenceVolume(occurrence), kBored, kTestTolerance);
  EXPECT_NEAR(Volume(cell_), kBored, kTestTolerance);
  EXPECT_NEAR(Volume(derived), 32, kTestTolerance);
  // The faces that it cuts lie on a body that the part derives, no body of its own to name them
  // on: its faces and their box cannot be told, and say so by failing.
  EXPECT_HR(bore(L"Faces").Result(), E_FAIL);
  EXPECT_HR(bore(L"RangeBox").Result(), E_FAIL);

  ASSERT_OK(bore(L"RemoveParticipant", occurrence).Result());
  EXPECT_NEAR(Volume(cell_), 32, kTestTolerance);
  EXPECT_EQ(bore(L"Faces")(L"Count").Integer(), 0);
  ASSERT_OK(bore(L"AddParticipant", occurrence).Result());
  EXPECT_NEAR(Volume(cell_), kBored, kTestTolerance);
  EXPECT_NEAR(OccurrenceVolume(occurrence), kBored, kTestTolerance);
  ASSERT_OK(cell_->Undo());
  EXPECT_NEAR(Volume(cell_), 32, kTestTolerance);
  ASSERT_OK(cell_->Redo());
  EXPECT_NEAR(Volume(cell_), kBored, kTestTolerance);
}

// The assembly, its occurrence and a part derived from the assembly weigh one body alike.
TEST_F(CutDerivedBodiesTest, APartDerivedFromTheAssemblyWeighsWhatItsCutLeaves) {
  const Late occurrence{cell_.Place(block_, 0, 0, 0)};
  const TestDocument cover = NewPart();
  const Late components =
      Late(cover.Script())(L"ReferenceComponents")(L"DerivedAssemblyComponents");
  ASSERT_OK(components(L"Add", components(L"CreateDefinition", L"cell")).Result());
  ASSERT_NEAR(Volume(cover), 32, kTestTolerance);

  ASSERT_OK(Bore().Result());
  EXPECT_NEAR(Volume(cell_), kBored, kTestTolerance);
  EXPECT_NEAR(OccurrenceVolume(occurrence), kBored, kTestTolerance);
  EXPECT_NEAR(Volume(cover), kBored, kTestTolerance);
  ASSERT_OK(cell_->Undo());
  EXPECT_NEAR(Volume(cover), 32, kTestTolerance);
  ASSERT_OK(cell_->Redo());
  EXPECT_NEAR(Volume(cover), kBored, kTestTolerance);
}

// What derives a source whose bodies are derived in turn cannot be computed: the component reads
// sick, and the mass says which component it is, for a part and for an assembly as the source.
TEST_F(CutDerivedBodiesTest, AMassThatADerivedSourceLeavesUnknownNamesTheComponent) {
  const TestDocument middle = NewPart();
  ASSERT_OK(middle->put_FullFileName(CComBSTR(L"middle")));
  const Late parts = Late(middle.Script())(L"ReferenceComponents")(L"DerivedPartComponents");
  ASSERT_OK(parts(L"Add", parts(L"CreateDefinition", L"block")).Result());
  cell_.Place(middle, 0, 0, 0);
  EXPECT_NEAR(Volume(cell_), 32, kTestTolerance);
  struct Case {
    const char* what;
    const wchar_t* collection;
    const wchar_t* source;
  };
  const Case cases[] = {
      {"a part that derives", L"DerivedPartComponents", L"middle"},
      {"an assembly that places such a part", L"DerivedAssemblyComponents", L"cell"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const TestDocument last = NewPart();
    const Late components = Late(last.Script())(L"ReferenceComponents")(each.collection);
    const Late component = components(L"Add", components(L"CreateDefinition", each.source));
    ASSERT_OK(component.Result());
    EXPECT_EQ(component(L"HealthStatus").Integer(), kSickHealth);
    const Late volume = Late(last.Script())(L"MassProperties")(L"Volume");
    EXPECT_HR(volume.Result(), E_FAIL);
    EXPECT_EQ(volume.Description(), L"MassProperties.Volume failed: the measure is unknown: what " +
                                        component(L"Name").Text() +
                                        L" takes from its source cannot be computed there");
  }
}

}  // namespace
