/*
 * Takes the seam between two sheet edges through its life: a client's definition is checked as it
 * is filled, Add makes a corner feature, and the feature's live definition reads and edits the
 * model until undo takes it back. Rules are enforced at different points: some values are refused
 * by the setter, others only by Add. Bend and corner options travel with the definition into the
 * seam and out again in a copy. Two tests change the feature's stored state directly through
 * part_.Edit and then look at how the live definition answers.
 */
#include <numbers>

#include "features/sheetmetal/corner_fixture.h"
#include "geomlib/circ_arc.h"
#include "geomlib/line_seg.h"
#include "idl/features/sheetmetal/corner.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/options.h"
#include "modelquery/blend.h"
#include "modelquery/primitives.h"
#include "sheetmodel/corners.h"
#include "sheetmodel/options.h"

namespace {

// Lengths go through unit conversion, 0.5 mm to 0.05 cm for one, so they are compared within
// rounding error; numbers that are kept as given are compared exactly.
constexpr double kCornerTolerance = 1e-12;

class CornerTest : public SheetCornerTest {
 protected:
  Late Corners() const { return features_(L"CornerFeatures"); }
  // Takes the edges at the two ends of the side along y = 0, without leave for a single edge.
  // Tests call it again when they need a second definition beside the first.
  Late NewDefinition() const {
    return Corners()(L"CreateCornerDefinition", Edges({CornerEdge(), OtherCornerEdge()}), false);
  }
  // Gets a circular edge in the same part as the sheet by adding a cylinder to part_, so each call
  // adds another body. If no circle is found the failure is recorded and a null object returned,
  // as a helper that returns a value cannot use ASSERT.
  Late ArcEdge() const {
    RDxBody* cylinder = AddSolid(part_, MIxMakeCylinder(ZmGePlane(), 1, 2));
    for (const MIxEDGE& edge : PartsOf<MIxEDGE>(cylinder)) {
      if (edge.IsCircular()) {
        return Late(ObjectOf<IDispatch>(part_, edge).p);
      }
    }
    ADD_FAILURE() << "no circle";
    return Late(static_cast<IDispatch*>(nullptr));
  }
};

TEST_F(CornerTest, NewDefinitionTakesTwoEdgesOrOneWhereAllowed) {
  EXPECT_EQ(Corners()(L"Type").Integer(), kCornerFeaturesObject);
  // The count is checked against the flag: one edge without leave fails, and so do three edges
  // with it. These give E_FAIL, while an object of the wrong kind gives E_INVALIDARG.
  EXPECT_EQ(Corners()(L"CreateCornerDefinition", Edges({CornerEdge()}), false).Result(), E_FAIL);
  EXPECT_EQ(Corners()(L"CreateCornerDefinition",
                      Edges({CornerEdge(), OtherCornerEdge(), TopFrontEdge()}), true)
                .Result(),
            E_FAIL);
  // What is no edge closes no corner.
  EXPECT_EQ(Corners()(L"CreateCornerDefinition", Edges({TopFace(), CornerEdge()}), false).Result(),
            E_INVALIDARG);
  const Late single = Corners()(L"CreateCornerDefinition", Edges({CornerEdge()}), true);
  ASSERT_OK(single.Result());
  EXPECT_EQ(single(L"SeamType").Integer(), kSingleEdgeCornerSeam);
  EXPECT_TRUE(single(L"AllowSingleEdge").Flag());

  const Late definition = NewDefinition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kCornerDefinitionObject);
  EXPECT_EQ(definition(L"SeamType").Integer(), kBothEdgesCornerSeam);
  EXPECT_EQ(definition(L"OverlapType").Integer(), kNoOverlapCorner);
  // The overlap is a fraction of 1, not a number out of a hundred.
  EXPECT_EQ(definition(L"PercentOverlap").Number(), 1.0);
  EXPECT_TRUE(definition(L"ExtendAligned").Flag());
  EXPECT_EQ(definition(L"GapSize").Text(), L"1 mm");
  EXPECT_FALSE(definition(L"Parent").Object());
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 2);
  EXPECT_EQ(definition(L"BendOptions")(L"Type").Integer(), kBendOptionsObject);
  EXPECT_EQ(definition(L"CornerOptions")(L"Type").Integer(), kCornerOptionsObject);
  EXPECT_TRUE(IsSameObject(definition(L"CornerOptions")(L"Parent").Object(), definition.Object()));
  EXPECT_EQ(definition(L"Copy").Result(), E_NOTIMPL);
}

// Where two faces meet without a crease there is no corner to close.
TEST_F(CornerTest, SmoothEdgesMakeNoSeam) {
  // A plate whose outline runs from a straight side into a half circle without a corner.
  MIxProfileLoop outline;
  // The arc has its centre at (2, 1) and radius 1 and runs from -90 to 90 degrees, so from (2, 0)
  // to (2, 2). It leaves the first line and meets the next along their own direction, which makes
  // both joints tangent; the corners at (0, 2) and (0, 0) stay sharp.
  outline.loop.append(ZmGeLineSeg2d({0, 0}, {2, 0}));
  outline.loop.append(ZmGeCircArc2d({2, 1}, 1, -std::numbers::pi / 2, std::numbers::pi / 2));
  outline.loop.append(ZmGeLineSeg2d({2, 2}, {0, 2}));
  outline.loop.append(ZmGeLineSeg2d({0, 2}, {0, 0}));
  // Extruded from 0 to 0.1, the outline's tangent points become the edges through the plate that
  // the loop looks for.
  RDxBody* plate = AddSolid(part_, MIxMakePrism({ZmGePlane(), {{outline}}, 0, 0.1}));
  std::vector<Late> smooth;
  for (const MIxEDGE& edge : PartsOf<MIxEDGE>(plate)) {
    if (mix::is_blend_smooth(edge)) {
      smooth.emplace_back(ObjectOf<IDispatch>(part_, edge).p);
    }
  }
  ASSERT_FALSE(smooth.empty());
  // One edge is allowed here, so the refusal comes from the smoothness and not from the count.
  EXPECT_EQ(Corners()(L"CreateCornerDefinition", Edges({smooth.front()}), true).Result(), E_FAIL);
  EXPECT_FALSE(mix::is_blend_smooth(MIxEDGE()));
}

TEST_F(CornerTest, TransientSettersRefuseWhatDoesNotFit) {
  const Late definition = NewDefinition();
  // A new definition has no overlap, so even 0.5, which is in range, gives E_FAIL. Once an overlap
  // type is set, the range from 0 to 1 decides, and what lies outside it gives E_INVALIDARG.
  EXPECT_EQ(definition.Put(L"PercentOverlap", 0.5), E_FAIL);
  ASSERT_OK(definition.Put(L"OverlapType", LONG{kOverlapCorner}));
  for (double refused : {1.5, -0.1}) {
    EXPECT_EQ(definition.Put(L"PercentOverlap", refused), E_INVALIDARG);
  }
  ASSERT_OK(definition.Put(L"PercentOverlap", 0.5));
  EXPECT_EQ(definition(L"PercentOverlap").Number(), 0.5);
  EXPECT_EQ(definition.Put(L"OverlapType", LONG{0x12904}), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"SeamType", LONG{0x13503}), E_INVALIDARG);
  // A gap must be a length and above zero; the first value fails on its size, the second on its
  // unit.
  for (const wchar_t* gap : {L"0 mm", L"30 deg"}) {
    EXPECT_EQ(definition.Put(L"GapSize", gap), E_INVALIDARG);
  }
  ASSERT_OK(definition.Put(L"GapSize", 0.25));
  EXPECT_EQ(definition(L"GapSize").Number(), 0.25);
  // Its own edges must be straight; Add takes any.
  EXPECT_EQ(definition.Put(L"Edges", Edges({ArcEdge(), CornerEdge()})), E_FAIL);
  EXPECT_EQ(definition(L"Edges")(L"Count").Integer(), 2);

  // A seam of both edges cannot be added with one edge allowed.
  const Late single = Corners()(L"CreateCornerDefinition", Edges({CornerEdge()}), true);
  // The setter does not hold the seam type against the number of edges or the flag; Add does, and
  // makes nothing.
  ASSERT_OK(single.Put(L"SeamType", LONG{kBothEdgesCornerSeam}));
  EXPECT_EQ(Corners()(L"Add", single).Result(), E_INVALIDARG);
  EXPECT_EQ(Corners()(L"Count").Integer(), 0);
}

TEST_F(CornerTest, AddedSeamIsReadEditedAndUndone) {
  const Late definition = NewDefinition();
  ASSERT_OK(definition.Put(L"GapSize", L"0.5 mm"));
  const Late corner = Corners()(L"Add", definition);
  ASSERT_OK(corner.Result());
  EXPECT_EQ(corner(L"Type").Integer(), kCornerFeatureObject);
  EXPECT_EQ(Corners()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Corners()(L"Item", 1).Object(), corner.Object()));
  // While the seam is in the part the volume cannot be read; the end of the test shows it readable
  // again once the seam is undone.
  EXPECT_EQ(Mass()(L"Volume").Result(), E_FAIL);

  const Late live = corner(L"Definition");
  EXPECT_EQ(live(L"Type").Integer(), kCornerDefinitionObject);
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), corner.Object()));
  ASSERT_EQ(live(L"GapSize").Value().vt, VT_DISPATCH);
  EXPECT_NEAR(live(L"GapSize")(L"Value").Number(), 0.05, kCornerTolerance);
  EXPECT_EQ(live(L"Edges")(L"Count").Integer(), 2);
  EXPECT_FALSE(live(L"AllowSingleEdge").Flag());
  // Assign is used instead of Put where the error text matters as well as the code.
  const Late single = live.Assign(L"AllowSingleEdge", true);
  EXPECT_EQ(single.Result(), E_FAIL);
  EXPECT_EQ(single.Description(),
            L"CornerDefinition.AllowSingleEdge failed: a made corner keeps "
            L"whether it was allowed a single edge");
  EXPECT_EQ(live(L"SeamType").Integer(), kBothEdgesCornerSeam);
  EXPECT_EQ(live(L"OverlapType").Integer(), kNoOverlapCorner);
  EXPECT_EQ(live(L"PercentOverlap").Number(), 1.0);
  EXPECT_TRUE(live(L"ExtendAligned").Flag());

  // The reverse overlap stays when the seam changes.
  ASSERT_OK(live.Put(L"OverlapType", LONG{kReverseOverlapCorner}));
  EXPECT_EQ(live(L"OverlapType").Integer(), kReverseOverlapCorner);
  // The seam still has two edges, yet the live definition lets its type change to a single edge.
  ASSERT_OK(live.Put(L"SeamType", LONG{kSingleEdgeCornerSeam}));
  EXPECT_EQ(live(L"SeamType").Integer(), kSingleEdgeCornerSeam);
  EXPECT_EQ(live(L"OverlapType").Integer(), kReverseOverlapCorner);
  EXPECT_EQ(live.Put(L"OverlapType", LONG{0x12904}), E_INVALIDARG);
  ASSERT_OK(live.Put(L"PercentOverlap", 0.25));
  EXPECT_EQ(live.Put(L"PercentOverlap", 1.5), E_INVALIDARG);
  EXPECT_EQ(live(L"PercentOverlap").Number(), 0.25);
  ASSERT_OK(live.Put(L"ExtendAligned", false));
  EXPECT_FALSE(live(L"ExtendAligned").Flag());
  // A bare number is a length in database units, which the corner keeps.
  ASSERT_OK(live.Put(L"GapSize", 0.2));
  EXPECT_NEAR(live(L"GapSize")(L"Value").Number(), 0.2, kCornerTolerance);
  EXPECT_EQ(live.Put(L"GapSize", -1.0), E_INVALIDARG);
  // A number with no finite value in the document's unit: the made definition refuses it, and the
  // one in memory stores it as given, which Add then refuses, naming the property.
  const Late own = NewDefinition();
  // Taken as centimetres and turned into millimetres, 1e308 would be 1e309, more than a double can
  // hold (about 1.8e308).
  const Late livePut = live.Assign(L"GapSize", 1e308);
  EXPECT_HR(livePut.Result(), E_INVALIDARG);
  EXPECT_THAT(livePut.Description(),
              testing::StartsWith(L"CornerDefinition.GapSize failed: GapSize is not a finite "
                                  L"number"));
  ASSERT_OK(own.Put(L"GapSize", 1e308));
  EXPECT_EQ(own(L"GapSize").Number(), 1e308);
  // Counted before the refused Add, to show that it leaves no half-made corner behind.
  const LONG corners = Corners()(L"Count").Integer();
  const Late ownAdded = Corners()(L"Add", own);
  EXPECT_HR(ownAdded.Result(), E_INVALIDARG);
  EXPECT_EQ(ownAdded.Description(), L"CornerFeatures.Add failed: GapSize is not a finite number");
  EXPECT_EQ(Corners()(L"Count").Integer(), corners);
  ASSERT_OK(live.Put(L"Edges", Edges({CornerEdge()})));
  EXPECT_EQ(live(L"Edges")(L"Count").Integer(), 1);

  // Each edit is one step to undo.
  ASSERT_OK(script_(L"Undo").Result());
  // The accepted edits were overlap, seam type, percent, alignment, gap and edges; the refused
  // ones and the client's own definition added no step. The first undo brings back two edges, the
  // second the gap of 0.05, the next four the alignment, percent, seam type and overlap, and the
  // seventh removes the seam itself.
  EXPECT_EQ(live(L"Edges")(L"Count").Integer(), 2);
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_NEAR(live(L"GapSize")(L"Value").Number(), 0.05, kCornerTolerance);
  for (int step = 0; step < 4; ++step) {
    ASSERT_OK(script_(L"Undo").Result());
  }
  EXPECT_EQ(live(L"OverlapType").Integer(), kNoOverlapCorner);
  EXPECT_EQ(live(L"SeamType").Integer(), kBothEdgesCornerSeam);
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(Corners()(L"Count").Integer(), 0);
  EXPECT_EQ(live(L"SeamType").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, 1e-9);
}

TEST_F(CornerTest, OptionsGoToTheSeamAndCopiesTakeThem) {
  const Late definition = NewDefinition();
  // This is the definition's own options object: changes made on it reach the definition without
  // being put back.
  const Late relief = definition(L"CornerOptions");
  ASSERT_OK(relief.Put(L"CornerReliefType", LONG{kRoundCornerRelief}));
  ASSERT_OK(relief.Put(L"CornerReliefSize", L"3 mm"));
  ASSERT_OK(definition(L"BendOptions").Put(L"BendTransitionType", LONG{kArcBendTransition}));
  const Late corner = Corners()(L"Add", definition);
  ASSERT_OK(corner.Result());
  const Late live = corner(L"Definition");
  EXPECT_EQ(live(L"CornerOptions")(L"CornerReliefType").Integer(), kRoundCornerRelief);
  EXPECT_NEAR(live(L"CornerOptions")(L"CornerReliefSize")(L"Value").Number(), 0.3,
              kCornerTolerance);
  EXPECT_EQ(live(L"BendOptions")(L"BendTransitionType").Integer(), kArcBendTransition);

  // Options of the client's own go to the seam; other objects do not.
  const Late other = NewDefinition();
  ASSERT_OK(other(L"CornerOptions").Put(L"CornerReliefType", LONG{kTearCornerRelief}));
  ASSERT_OK(other(L"CornerOptions").Put(L"CornerReliefSize", 0.4));
  ASSERT_OK(live.Put(L"CornerOptions", other(L"CornerOptions")));
  EXPECT_EQ(live(L"CornerOptions")(L"CornerReliefType").Integer(), kTearCornerRelief);
  EXPECT_NEAR(live(L"CornerOptions")(L"CornerReliefSize")(L"Value").Number(), 0.4,
              kCornerTolerance);
  // A seam's live options cannot be put back, not even to the seam they came from.
  EXPECT_EQ(live.Put(L"CornerOptions", live(L"CornerOptions")), E_FAIL);
  ASSERT_OK(other(L"BendOptions").Put(L"BendTransitionType", LONG{kTrimToBendTransition}));
  // A bare number is a length in database units, which the seam keeps.
  ASSERT_OK(other(L"BendOptions").Put(L"TransitionRadius", 0.05));
  ASSERT_OK(live.Put(L"BendOptions", other(L"BendOptions")));
  EXPECT_EQ(live(L"BendOptions")(L"BendTransitionType").Integer(), kTrimToBendTransition);
  EXPECT_NEAR(live(L"BendOptions")(L"TransitionRadius")(L"Value").Number(), 0.05, kCornerTolerance);

  // The overlap type comes first: without overlap a percentage is refused, as the client's
  // definition shows.
  ASSERT_OK(live.Put(L"OverlapType", LONG{kOverlapCorner}));
  ASSERT_OK(live.Put(L"PercentOverlap", 0.75));
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_FALSE(copy(L"Parent").Object());
  EXPECT_EQ(copy(L"OverlapType").Integer(), kOverlapCorner);
  EXPECT_EQ(copy(L"PercentOverlap").Number(), 0.75);
  EXPECT_EQ(copy(L"GapSize").Text(), L"1 mm");
  EXPECT_EQ(copy(L"Edges")(L"Count").Integer(), 2);
  EXPECT_EQ(copy(L"CornerOptions")(L"CornerReliefType").Integer(), kTearCornerRelief);
  EXPECT_EQ(copy(L"BendOptions")(L"BendTransitionType").Integer(), kTrimToBendTransition);
  // The copy serves as a client's definition, so Add makes a second corner of the same edges with
  // the same options.
  const Late second = Corners()(L"Add", copy);
  ASSERT_OK(second.Result());
  EXPECT_EQ(second(L"Definition")(L"CornerOptions")(L"CornerReliefType").Integer(),
            kTearCornerRelief);
  EXPECT_EQ(Corners()(L"Count").Integer(), 2);
}

// A seam's own options edit its record: a type with options takes the option that the seam has,
// and the reliefs of the second family are those without size.
TEST_F(CornerTest, SeamReliefIsEditedThroughItsRecord) {
  const Late definition = NewDefinition();
  ASSERT_OK(definition(L"CornerOptions").Put(L"CornerReliefType", LONG{kRoundCornerRelief}));
  const Late corner = Corners()(L"Add", definition);
  ASSERT_OK(corner.Result());
  const Late relief = corner(L"Definition")(L"CornerOptions");
  EXPECT_TRUE(IsSameObject(relief(L"Parent").Object(), corner(L"Definition").Object()));
  EXPECT_EQ(relief(L"CornerReliefType").Integer(), kRoundCornerRelief);
  // A round relief carries no option, so a type that needs one fails with E_FAIL.
  EXPECT_EQ(relief.Put(L"CornerReliefType", LONG{kNoReliefCornerRelief}), E_FAIL);
  EXPECT_EQ(relief.Put(L"CornerReliefType", LONG{kSeamSquareCornerRelief}), E_INVALIDARG);
  ASSERT_OK(relief.Put(L"CornerReliefType", LONG{kSeamCornerRelief}));
  EXPECT_EQ(relief(L"CornerReliefType").Integer(), kSeamCornerRelief);
  EXPECT_FALSE(relief(L"CornerReliefSizeApplicable").Flag());
  // Putting an option also sets the type: the seam relief becomes square. The record now has a
  // square option, so the type without relief no longer fails for want of an option but as a wrong
  // argument, E_INVALIDARG.
  ASSERT_OK(relief.Put(L"CornerReliefOption", LONG{kSquareTrimTwoBendOption}));
  EXPECT_EQ(relief(L"CornerReliefType").Integer(), kSquareCornerRelief);
  EXPECT_EQ(relief(L"CornerReliefOption").Integer(), kSquareTrimTwoBendOption);
  EXPECT_EQ(relief.Put(L"CornerReliefType", LONG{kNoReliefCornerRelief}), E_INVALIDARG);
  // A bare number is a length in database units, which the record keeps.
  ASSERT_OK(relief.Put(L"CornerReliefSize", 0.25));
  EXPECT_NEAR(relief(L"CornerReliefSize")(L"Value").Number(), 0.25, kCornerTolerance);
  ASSERT_OK(relief.Put(L"CornerReliefType", LONG{kDefaultCornerRelief}));
  EXPECT_EQ(relief(L"CornerReliefType").Integer(), kDefaultCornerRelief);
  EXPECT_EQ(relief(L"CornerReliefOption").Integer(), kSquareTrimTwoBendOption);

  auto* feature = NodeOf<RDxFeature>(corner.Object());
  ASSERT_TRUE(feature);
  // The flag is set in the model directly. It turns the choice around: the seam relief accepted
  // above is now refused, and the seam tear relief goes in.
  part_.Edit([&] { feature->SetValue(MBxOptionSlots::kCornerSecondFamily, true); });
  EXPECT_EQ(relief.Put(L"CornerReliefType", LONG{kSeamCornerRelief}), E_INVALIDARG);
  ASSERT_OK(relief.Put(L"CornerReliefType", LONG{kSeamTearCornerRelief}));
  EXPECT_EQ(relief(L"CornerReliefType").Integer(), kSeamTearCornerRelief);
  ASSERT_OK(script_(L"Undo").Result());
  EXPECT_EQ(relief(L"CornerReliefType").Integer(), kDefaultCornerRelief);
}

// A seam's bend options have no relief: the client's, the seam's and a copy of the seam's refuse
// every member of the relief and keep the transition.
TEST_F(CornerTest, BendOptionsOfASeamHaveNoRelief) {
  const Late definition = NewDefinition();
  const Late live = Corners()(L"Add", definition)(L"Definition");
  ASSERT_OK(live.Result());
  const Late copy = live(L"BendOptions")(L"Copy");
  ASSERT_OK(copy.Result());
  // The same rules hold for three objects: reading a relief member gives E_FAIL, while the
  // transition and its radius can be read.
  for (const Late& options : {definition(L"BendOptions"), live(L"BendOptions"), copy}) {
    for (const wchar_t* relief :
         {L"BendReliefShape", L"BendReliefWidth", L"BendReliefDepth", L"MinimumRemnant"}) {
      EXPECT_EQ(options(relief).Result(), E_FAIL) << relief;
    }
    EXPECT_OK(options(L"BendTransitionType").Result());
    EXPECT_OK(options(L"TransitionRadius").Result());
  }
  // It is the member that is refused, in writing as in reading, and not the value. The transition
  // radius of the same copy can still be changed.
  EXPECT_EQ(copy.Put(L"BendReliefShape", LONG{kStraightBendReliefType}), E_FAIL);
  EXPECT_EQ(copy.Put(L"MinimumRemnant", L"1 mm"), E_FAIL);
  ASSERT_OK(copy.Put(L"TransitionRadius", L"2 mm"));
  EXPECT_EQ(copy(L"TransitionRadius").Text(), L"2 mm");
}

// A copy needs the seam's gap; without it nothing is made.
TEST_F(CornerTest, CopyOfASeamWithoutGapFails) {
  const Late corner = Corners()(L"Add", NewDefinition());
  ASSERT_OK(corner.Result());
  auto* feature = NodeOf<RDxFeature>(corner.Object());
  ASSERT_TRUE(feature);
  // Takes the gap out of the feature's state, so the live definition finds no parameter to read
  // and Copy has none to take over.
  part_.Edit([&] { feature->ClearState(MBxCorner::kGap); });
  EXPECT_EQ(corner(L"Definition")(L"GapSize").Result(), E_FAIL);
  EXPECT_EQ(corner(L"Definition")(L"Copy").Result(), E_FAIL);
}

}  // namespace
