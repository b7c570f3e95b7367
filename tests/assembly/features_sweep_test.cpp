#include "asmmodel/features/body_modifying.h"
#include "assembly/feature_blocks.h"
#include "idl/features/assembly/features.h"
#include "idl/features/swept/sweep.h"
#include "idl/mass.h"

namespace {

constexpr double kTolerance = 1e-9;

// The assembly's sketch on its XY plane holds a circle of radius 0.5 at (1, 2), swept along a line
// of 6 on a sketch of another plane: a prism up through both blocks.
class AssemblySweepTest : public AssemblyBlocksTest {
 protected:
  Late Sweeps() const { return Features()(L"SweepFeatures"); }
  Late Path() const { return Sweeps()(L"CreatePath", line_); }

  const Late circleSketch_ = Sketch(3);
  const Late circle_ = circleSketch_(L"SketchCircles")(L"AddByCenterRadius", Point(1, 2), 0.5);
  const Late profile_ = circleSketch_(L"Profiles")(L"AddRegionProfile");
  const Late lineSketch_ = Sketch(1);
  const Late line_ = lineSketch_(L"SketchLines")(L"AddByTwoPoints", Point(0, 0), Point(0, 6));
};

TEST_F(AssemblySweepTest, SweepAlongAPathCutsWhatItMeetsAndLeavesItUnmeasured) {
  EXPECT_EQ(Sweeps()(L"Type").Integer(), kSweepFeaturesObject);
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 0);
  const Late path = Path();
  ASSERT_OK(path.Result());
  EXPECT_HR(Sweeps()(L"Add", profile_, path, LONG{kJoinOperation}).Result(), E_INVALIDARG);
  // A taper that is no angle is refused, not taken for none.
  EXPECT_HR(Sweeps()(L"Add", profile_, path, LONG{kCutOperation}, block_).Result(),
            DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Features()(L"Count").Integer(), 0);

  const Late sweep = Sweeps()(L"Add", profile_, path, LONG{kCutOperation});
  ASSERT_OK(sweep.Result());
  EXPECT_EQ(sweep(L"Type").Integer(), kSweepFeatureObject);
  EXPECT_TRUE(Same(Features()(L"Item", 1), sweep));
  EXPECT_TRUE(Same(Sweeps()(L"Item", 1), sweep));
  EXPECT_EQ(sweep(L"Operation").Integer(), kCutOperation);
  EXPECT_EQ(sweep(L"SweepType").Integer(), kPathSweepType);
  EXPECT_TRUE(Same(sweep(L"Path")(L"Item", 1)(L"SketchEntity"), line_));
  EXPECT_TRUE(Same(sweep(L"Profile"), profile_));
  EXPECT_NEAR(sweep(L"TaperAngle")(L"Value").Number(), 0, kTolerance);
  EXPECT_EQ(sweep(L"Definition")(L"Type").Integer(), kPathSweepDefObject);
  EXPECT_EQ(sweep(L"SweepDefinition")(L"Type").Integer(), kSweepDefinitionObject);
  EXPECT_FALSE(sweep(L"IsSolidSweep").Flag());
  EXPECT_HR(sweep(L"SolidSweepDefinition").Result(), E_FAIL);
  EXPECT_HR(sweep.Put(L"Path", path), E_NOTIMPL);
  EXPECT_HR(sweep.Put(L"Operation", LONG{kJoinOperation}), E_NOTIMPL);
  // Its definitions read it; an edit through them is refused.
  EXPECT_EQ(sweep(L"SweepDefinition")(L"Operation").Integer(), kCutOperation);
  EXPECT_HR(sweep(L"SweepDefinition").Put(L"Operation", LONG{kJoinOperation}), E_NOTIMPL);

  const Late participants = sweep(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(participants(L"Item", 1), a_));
  EXPECT_TRUE(Same(participants(L"Item", 2), b_));
  EXPECT_HR(VolumeResult(), E_FAIL);
  EXPECT_HR(sweep(L"RangeBox").Result(), E_FAIL);
  EXPECT_HR(sweep(L"FacesOfKind0").Result(), E_FAIL);
  ASSERT_OK(sweep.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), 64, kTolerance);

  // Only cuts along paths and guide rails; the other roads are the part's alone.
  EXPECT_HR(Sweeps()(L"AddUsingPathAndGuideRail", profile_, path, path, LONG{kJoinOperation},
                     LONG{kXSweepScaling})
                .Result(),
            E_INVALIDARG);
  EXPECT_HR(Sweeps()(L"AddUsingPathAndGuideSurface", profile_, path, block_, LONG{kCutOperation})
                .Result(),
            E_NOTIMPL);
  EXPECT_HR(Sweeps()(L"CreateSolidSweepDefinition", block_, path, LONG{kCutOperation},
                     Late(host_)(L"NewCollection"), false)
                .Result(),
            E_NOTIMPL);
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 1);
}

TEST_F(AssemblySweepTest, DefinitionNamesTheOccurrencesThatItCuts) {
  const Late path = Path();
  const Late definition = Sweeps()(L"CreateSweepDefinition", LONG{kPathSweepDefinition}, profile_,
                                   path, LONG{kCutOperation});
  ASSERT_OK(definition.Result());
  // Guided by surfaces, an assembly does not sweep.
  const Late guided = Sweeps()(L"CreateSweepDefinition", LONG{kPathAndGuideSurfaceSweepDefinition},
                               profile_, path, LONG{kCutOperation});
  ASSERT_OK(guided.Result());
  EXPECT_HR(Sweeps()(L"AddByDefinition", guided).Result(), E_FAIL);

  EXPECT_EQ(definition(L"AffectedOccurrences")(L"Count").Integer(), 0);
  const Late chosen = Late(host_)(L"NewCollection");
  ASSERT_OK(chosen(L"Add", b_).Result());
  ASSERT_OK(definition.Put(L"AffectedOccurrences", chosen));
  EXPECT_TRUE(Same(definition(L"AffectedOccurrences")(L"Item", 1), b_));
  // A refused put has emptied the held list first, and holds those before its first item that
  // is no occurrence: the sweep that it makes cuts those alone.
  const Late refused = Late(host_)(L"NewCollection");
  for (const Late& item : {a_, profile_, b_}) {
    ASSERT_OK(refused(L"Add", item).Result());
  }
  EXPECT_HR(definition.Put(L"AffectedOccurrences", refused), E_INVALIDARG);
  ASSERT_EQ(definition(L"AffectedOccurrences")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(definition(L"AffectedOccurrences")(L"Item", 1), a_));
  // Solids are a part's bodies: a definition in an assembly takes none, and says why.
  const Late solids = Late(host_)(L"NewCollection");
  ASSERT_OK(solids(L"Add", profile_).Result());
  const Late noSolids = definition.Assign(L"ParticipatingSolids", solids);
  EXPECT_HR(noSolids.Result(), E_FAIL);
  EXPECT_EQ(noSolids.Description(),
            L"SweepDefinition.ParticipatingSolids failed: the document is no part, and only a "
            L"part has the bodies that this takes");

  const Late sweep = Sweeps()(L"AddByDefinition", definition);
  ASSERT_OK(sweep.Result());
  ASSERT_EQ(sweep(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(sweep(L"Participants")(L"Item", 1), a_));
  EXPECT_EQ(Sweeps()(L"Count").Integer(), 1);
}

// An assembly's sweep starts no body of its own: a stored join reads as a join and a stored new
// body as one, whatever body its primitive holds; it names no solids of its own either.
TEST_F(AssemblySweepTest, LiveDefinitionReadsTheStoredOperationAsAnAssemblysOwn) {
  const Late sweep = Sweeps()(L"Add", profile_, Path(), LONG{kCutOperation});
  auto* feature = NodeOf<RDxBodyModifyingFeature>(sweep.Object());
  ASSERT_TRUE(feature && feature->GetPrimitive());
  const Late definition = sweep(L"SweepDefinition");
  EXPECT_HR(definition(L"ParticipatingSolids").Result(), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"ParticipatingSolids", Late(host_)(L"NewCollection")), E_NOTIMPL);
  EXPECT_EQ(definition(L"Operation").Integer(), kCutOperation);

  const struct {
    LONG stored;
    LONG read;
  } cases[] = {
      {kJoinOperation, kJoinOperation},
      {kNewBodyOperation, kNewBodyOperation},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stored);
    assembly_.Edit([&] { ASSERT_OK(feature->GetPrimitive()->SetOperation(each.stored)); });
    EXPECT_EQ(definition(L"Operation").Integer(), each.read);
    EXPECT_EQ(sweep(L"Operation").Integer(), each.read);
  }
}

// The live definition lists and changes the occurrences that the sweep cuts, in one edit each.
TEST_F(AssemblySweepTest, LiveDefinitionChangesTheParticipants) {
  const Late sweep = Sweeps()(L"Add", profile_, Path(), LONG{kCutOperation});
  const Late definition = sweep(L"SweepDefinition");
  const Late affected = definition(L"AffectedOccurrences");
  ASSERT_EQ(affected(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(affected(L"Item", 1), a_));
  EXPECT_TRUE(Same(affected(L"Item", 2), b_));

  const Late chosen = Late(host_)(L"NewCollection");
  EXPECT_HR(definition.Put(L"AffectedOccurrences", chosen), E_FAIL);
  ASSERT_OK(chosen(L"Add", b_).Result());
  ASSERT_OK(definition.Put(L"AffectedOccurrences", chosen));
  ASSERT_EQ(sweep(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(definition(L"AffectedOccurrences")(L"Item", 1), b_));
  ASSERT_OK(chosen(L"Add", profile_).Result());
  EXPECT_HR(definition.Put(L"AffectedOccurrences", chosen), E_INVALIDARG);
  EXPECT_EQ(sweep(L"Participants")(L"Count").Integer(), 1);
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(definition(L"AffectedOccurrences")(L"Count").Integer(), 2);
}

// Through an occurrence of an assembly that places this one, the sweep is its Proxy.
TEST_F(AssemblySweepTest, SweepThroughAnOccurrenceIsItsProxy) {
  const Late sweep = Sweeps()(L"Add", profile_, Path(), LONG{kCutOperation});
  const TestDocument top = NewAssembly();
  const Late placed(top.Place(assembly_, 10, 0, 0));
  const Late proxy = placed(L"CreateGeometryProxy", sweep);
  ASSERT_OK(proxy.Result());
  EXPECT_EQ(proxy(L"Type").Integer(), kSweepFeatureProxyObject);
  EXPECT_TRUE(Same(proxy(L"NativeObject"), sweep));
  EXPECT_EQ(proxy(L"SweepType").Integer(), kPathSweepType);
  EXPECT_TRUE(Same(proxy(L"Profile")(L"Parent"), placed(L"CreateGeometryProxy", circleSketch_)));
  EXPECT_EQ(proxy(L"Participants")(L"Count").Integer(), 2);
}

}  // namespace
