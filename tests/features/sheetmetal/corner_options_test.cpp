/*
 * Exercises the corner options of a flange through late-bound calls, first as a client's object on
 * a definition not yet added, then as live options of a flange in the model. The fixture builds
 * the part, a face and a flange definition before a test body runs, so a test starts by editing
 * options_. Adding definition_ carries the options into the corner state of the flange's plate,
 * which one test reads from the model and another through the live options. Lengths read back as
 * numbers are centimetres, so 2 mm comes out as 0.2.
 */
#include "apikit/object_support.h"
#include "features/feature_test.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/options.h"
#include "sheetmodel/options.h"
#include "sheetmodel/parent_features.h"
#include "support/points.h"

namespace {

// A client's corner options, as a flange definition of a sheet-metal part with a face holds them.
class CornerOptionsTest : public HostTest {
 protected:
  // Runs while the members are being initialised, so it may use host_ and part_ but not sketch_ or
  // what is declared after it.
  Late Sketch() const {
    const Late sketch = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 0.0, 0.0),
                           Late(host_)(L"Point2d", 10.0, 5.0));
    return sketch;
  }

  // A flange needs an edge to stand on, so the face is added first and the first edge of the
  // resulting body goes into the collection. The flange is only described here; a test that wants
  // it in the model passes definition_ to Add.
  Late Definition() const {
    const Late faces = features_(L"FaceFeatures");
    faces(L"Add", faces(L"CreateFaceFeatureDefinition", sketch_(L"Profiles")(L"AddRegionProfile")));
    const Late edges = Late(host_)(L"NewEdgeCollection");
    // An ASSERT macro returns without a value and cannot stand in a function that returns Late, so
    // a failure is recorded here and the setup goes on.
    EXPECT_OK(edges(L"Add", part_(L"SurfaceBodies")(L"Item", 1)(L"Edges")(L"Item", 1)).Result());
    return features_(L"FlangeFeatures")(L"CreateFlangeDefinition", edges, L"90 deg", 2.5);
  }

  // Members are initialised in the order of declaration, and each one below uses a member above
  // it, so they must not be reordered.
  const Late part_ = Late(host_)(L"NewSheetMetalPart");
  const Late features_ = part_(L"PartFeatures");
  const Late sketch_ = Sketch();
  const Late definition_ = Definition();
  const Late options_ = definition_(L"CornerOptions");
};

TEST_F(CornerOptionsTest, NewOptionsTakeTheStylesCorner) {
  ASSERT_OK(options_.Result());
  const Late style = part_(L"ActiveSheetMetalStyle");
  EXPECT_EQ(options_(L"Type").Integer(), kCornerOptionsObject);
  EXPECT_EQ(options_(L"CornerReliefType").Integer(), style(L"TwoBendIntersectionType").Integer());
  EXPECT_EQ(options_(L"CornerReliefOption").Integer(),
            style(L"TwoBendIntersectionOption").Integer());
  EXPECT_EQ(options_(L"CornerReliefSize").Text(), style(L"TwoBendIntersectionSize").Text());
  EXPECT_TRUE(IsSameObject(options_(L"Parent").Object(), definition_.Object()));
  // Copy is not available for a client's options; the live options of a flange do have it.
  EXPECT_HR(options_(L"Copy").Result(), E_NOTIMPL);
}

// An option goes with its type; switching between the two types that have options keeps the
// option that corresponds, or takes the plain one.
TEST_F(CornerOptionsTest, OptionsFollowTheirType) {
  struct Step {
    LONG type;
    LONG option;  // 0: none given
    LONG expected;
  };
  // One options object goes through all rows, so each row starts from the state the last one left.
  // Trim becomes square trim and then trim again. No-trim becomes square plain, and the way back
  // gives plain, not the no-trim that was set before.
  for (const Step& step : {Step{kNoReliefCornerRelief, kTrimTwoBendOption, kTrimTwoBendOption},
                           Step{kSquareCornerRelief, 0, kSquareTrimTwoBendOption},
                           Step{kNoReliefCornerRelief, 0, kTrimTwoBendOption},
                           Step{kNoReliefCornerRelief, kNoTrimTwoBendOption, kNoTrimTwoBendOption},
                           Step{kSquareCornerRelief, 0, kSquarePlainTwoBendOption},
                           Step{kNoReliefCornerRelief, 0, kPlainTwoBendOption}}) {
    ASSERT_OK(options_.Put(L"CornerReliefType", step.type));
    if (step.option) {
      ASSERT_OK(options_.Put(L"CornerReliefOption", step.option));
    }
    EXPECT_EQ(options_(L"CornerReliefOption").Integer(), step.expected) << step.type;
  }
  // The type is now the one without relief, which has options, so an option of the square type is
  // a wrong argument. The round type has no option at all, and there reading and writing both give
  // E_FAIL.
  EXPECT_HR(options_.Put(L"CornerReliefOption", LONG{kSquareTrimTwoBendOption}), E_INVALIDARG);
  ASSERT_OK(options_.Put(L"CornerReliefType", LONG{kRoundCornerRelief}));
  EXPECT_HR(options_(L"CornerReliefOption").Result(), E_FAIL);
  EXPECT_HR(options_.Put(L"CornerReliefOption", LONG{kPlainTwoBendOption}), E_FAIL);
  EXPECT_HR(options_.Put(L"CornerReliefType", LONG{0x6F07}), E_INVALIDARG);
  EXPECT_EQ(options_(L"CornerReliefType").Integer(), kRoundCornerRelief);
}

TEST_F(CornerOptionsTest, SizeIsAboveZeroAndAppliesToReliefsThatHaveOne) {
  EXPECT_HR(options_.Put(L"CornerReliefSize", 0.0), E_INVALIDARG);
  EXPECT_HR(options_.Put(L"CornerReliefSize", L"30 deg"), E_INVALIDARG);
  ASSERT_OK(options_.Put(L"CornerReliefSize", L"2 mm"));
  // The size comes back in the form in which it was put: text stays a string, a bare number stays
  // a double.
  EXPECT_EQ(options_(L"CornerReliefSize").Value().vt, VT_BSTR);
  ASSERT_OK(options_.Put(L"CornerReliefSize", 0.3));
  EXPECT_EQ(options_(L"CornerReliefSize").Value().vt, VT_R8);
  struct Case {
    LONG type;
    bool applicable;
  };
  for (const Case& row : {Case{kTearCornerRelief, true}, Case{kLinearWeldCornerRelief, true},
                          Case{kSeamCornerRelief, false}, Case{kSeamTearCornerRelief, false},
                          // The default follows the style's relief, which has a size.
                          Case{kDefaultCornerRelief, true}}) {
    ASSERT_OK(options_.Put(L"CornerReliefType", row.type));
    EXPECT_EQ(options_(L"CornerReliefSizeApplicable").Flag(), row.applicable) << row.type;
  }
}

// The flange that the definition adds keeps the corner relief in its plate's corner state.
TEST_F(CornerOptionsTest, AddedFlangeKeepsTheRelief) {
  // The type goes first, because an option is accepted only if it belongs to the current type.
  ASSERT_OK(options_.Put(L"CornerReliefType", LONG{kSquareCornerRelief}));
  ASSERT_OK(options_.Put(L"CornerReliefOption", LONG{kSquareTrimTwoBendOption}));
  ASSERT_OK(options_.Put(L"CornerReliefSize", L"2 mm"));
  const Late flange = features_(L"FlangeFeatures")(L"Add", definition_);
  ASSERT_OK(flange.Result());
  const auto* group = NodeOf<MBxBaseFlangeFeature>(flange.Object());
  ASSERT_TRUE(group && group->GetPlate());
  const MBxCornerState* corner = group->GetPlate()->GetState(MBxOptionSlots::kCorner);
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->GetReliefType(), kMBxSquareTrimRelief);
  EXPECT_FALSE(corner->GetGlobalFlag());
  EXPECT_NEAR(corner->GetReliefSize()->GetValue(), 0.2, kTestTolerance);
}

// Options of either kind, bend or corner, live or a client's, answer the host's way back to the
// model, and stand for nothing in it.
TEST_F(CornerOptionsTest, OptionsOfEveryKindStandForNothingOfTheModel) {
  const Late live = features_(L"FlangeFeatures")(L"Add", definition_)(L"Definition");
  ASSERT_OK(live.Result());
  for (const Late& options : {options_, definition_(L"BendOptions"), live(L"CornerOptions"),
                              live(L"BendOptions"), live(L"CornerOptions")(L"Copy")}) {
    const CComPtr<_IKxObjectSupport> support = options.As<_IKxObjectSupport>();
    ASSERT_TRUE(support);
    KxObjectHandle internal;
    // The call must succeed and hand back an empty handle; an error code would fail the test.
    ASSERT_OK(support->GetObject(&internal));
    EXPECT_FALSE(internal);
  }
}

}  // namespace

namespace {

// The live options of a flange read and edit the corner state of its plate, each edit one step
// to undo; a copy holds the size as the parameter's expression.
TEST_F(CornerOptionsTest, LiveOptionsOfAFlangeEditItsPlate) {
  ASSERT_OK(options_.Put(L"CornerReliefType", LONG{kSquareCornerRelief}));
  ASSERT_OK(options_.Put(L"CornerReliefOption", LONG{kSquareTrimTwoBendOption}));
  ASSERT_OK(options_.Put(L"CornerReliefSize", L"2 mm"));
  const Late flange = features_(L"FlangeFeatures")(L"Add", definition_);
  ASSERT_OK(flange.Result());
  const Late live = flange(L"Definition")(L"CornerOptions");
  ASSERT_OK(live.Result());
  EXPECT_TRUE(IsSameObject(live(L"Parent").Object(), flange(L"Definition").Object()));
  EXPECT_EQ(live(L"CornerReliefType").Integer(), kSquareCornerRelief);
  EXPECT_EQ(live(L"CornerReliefOption").Integer(), kSquareTrimTwoBendOption);
  // Live, the size is a parameter object with its number in Value, where the client's options gave
  // text or a bare number.
  ASSERT_EQ(live(L"CornerReliefSize").Value().vt, VT_DISPATCH);
  EXPECT_NEAR(live(L"CornerReliefSize")(L"Value").Number(), 0.2, kTestTolerance);
  EXPECT_TRUE(live(L"CornerReliefSizeApplicable").Flag());

  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  // The copy is detached from the flange: it has no parent, and its size is text again.
  EXPECT_FALSE(copy(L"Parent").Object());
  EXPECT_EQ(copy(L"CornerReliefType").Integer(), kSquareCornerRelief);
  EXPECT_EQ(copy(L"CornerReliefOption").Integer(), kSquareTrimTwoBendOption);
  EXPECT_EQ(copy(L"CornerReliefSize").Text(), L"2 mm");

  // Between the two types with options the option goes to its pair; from a type without one the
  // plain option is taken.
  ASSERT_OK(live.Put(L"CornerReliefType", LONG{kNoReliefCornerRelief}));
  EXPECT_EQ(live(L"CornerReliefOption").Integer(), kTrimTwoBendOption);
  EXPECT_HR(live.Put(L"CornerReliefOption", LONG{kSquarePlainTwoBendOption}), E_INVALIDARG);
  ASSERT_OK(live.Put(L"CornerReliefOption", LONG{kNoTrimTwoBendOption}));
  EXPECT_EQ(live(L"CornerReliefOption").Integer(), kNoTrimTwoBendOption);
  ASSERT_OK(live.Put(L"CornerReliefType", LONG{kRoundCornerRelief}));
  EXPECT_HR(live(L"CornerReliefOption").Result(), E_FAIL);
  EXPECT_HR(live.Put(L"CornerReliefOption", LONG{kTrimTwoBendOption}), E_FAIL);
  ASSERT_OK(live.Put(L"CornerReliefType", LONG{kSquareCornerRelief}));
  // Coming from round, the square type starts at plain; the trim option set earlier is not
  // remembered.
  EXPECT_EQ(live(L"CornerReliefOption").Integer(), kSquarePlainTwoBendOption);
  ASSERT_OK(live.Put(L"CornerReliefSize", 0.35));
  EXPECT_NEAR(live(L"CornerReliefSize")(L"Value").Number(), 0.35, kTestTolerance);
  EXPECT_EQ(live(L"CornerReliefType").Integer(), kSquareCornerRelief);
  EXPECT_HR(live.Put(L"CornerReliefSize", 0.0), E_INVALIDARG);
  ASSERT_OK(live.Put(L"CornerReliefType", LONG{kDefaultCornerRelief}));
  EXPECT_EQ(live(L"CornerReliefType").Integer(), kDefaultCornerRelief);
  EXPECT_HR(live.Put(L"CornerReliefType", LONG{0x6F07}), E_INVALIDARG);

  // Six edits were accepted: no relief, no-trim, round, square, 0.35 and default; the refused ones
  // left no step. Five undos leave only the first, so the type is no relief, the option is the
  // trim that came with it, and the size is 0.2 again.
  for (int step = 0; step < 5; ++step) {
    ASSERT_OK(part_(L"Undo").Result());
  }
  EXPECT_EQ(live(L"CornerReliefType").Integer(), kNoReliefCornerRelief);
  EXPECT_EQ(live(L"CornerReliefOption").Integer(), kTrimTwoBendOption);
  EXPECT_NEAR(live(L"CornerReliefSize")(L"Value").Number(), 0.2, kTestTolerance);
}

}  // namespace
