/*
 * Checks how corner relief, bend relief and transition options pass between the host's codes, the
 * model's type numbers and the states kept on a plate. The first test calls the conversion
 * functions alone; the other two write through the option operations or the model's writer
 * functions and read the result back from the plate's slots. The fixture makes one face from a
 * sketched rectangle, and its plate receives the writes. Writes that succeed become steps of the
 * part, so their order decides what each Undo returns to.
 */
#include "featsvc/sheetmetal/option_operations.h"
#include "featsvc/sheetmetal/sheet_metal_service.h"
#include "features/feature_test.h"
#include "paramcore/fragment.h"
#include "sheetmodel/parent_features.h"
#include "support/points.h"

namespace {

// The host's option states on a sheet-metal part with a face, whose plate stands in for a
// flange's plate and for a corner seam.
class OptionStatesTest : public HostTest {
 protected:
  // Member initialisers run before this body, so the part is already open here, and face_ goes
  // from null to the node of the new face. Each object feeds the next: the plane carries the
  // sketch, the rectangle gives the profile, and the profile gives the face definition.
  OptionStatesTest() {
    const Late script(part_.Script());
    const Late sketch = script(L"Sketches")(L"Add", script(L"WorkPlanes")(L"Item", L"XY Plane"));
    sketch(L"SketchLines")(L"AddAsTwoPointRectangle", Late(host_)(L"Point2d", 0.0, 0.0),
                           Late(host_)(L"Point2d", 10.0, 5.0));
    const Late faces = script(L"PartFeatures")(L"FaceFeatures");
    const Late face = faces(
        L"Add", faces(L"CreateFaceFeatureDefinition", sketch(L"Profiles")(L"AddRegionProfile")));
    face_ = NodeOf<MBxFaceFeature>(face.Object());
  }

  IKxOptionOperations& Options() const {
    return part_.Service(&_IKxTarvelonDocumentSupport::GetSheetMetalFeatureService).Options();
  }
  RDxFeature& Plate() const { return *face_->GetPlate(); }
  // Null means that the plate has no corner state yet. The state is looked up again on each call,
  // so the tests see what an undo has put back.
  const MBxCornerState* Corner() const { return Plate().GetState(MBxOptionSlots::kCorner); }

  const TestDocument part_ = NewSheetMetalPart();
  MBxFaceFeature* face_ = nullptr;
};

TEST_F(OptionStatesTest, CodesAndModelValuesGoBothWays) {
  struct Case {
    LONG code;
    LONG option;
    LONG type;
  };
  // A code alone does not settle the type: kNoReliefCornerRelief covers both the trim and the
  // plain relief, and the option tells them apart. Each row is checked from code and option to
  // type, then from the type back to both.
  for (const Case& row : {Case{kNoReliefCornerRelief, kTrimTwoBendOption, kMBxTrimRelief},
                          Case{kNoReliefCornerRelief, kPlainTwoBendOption, kMBxPlainRelief},
                          Case{kSquareCornerRelief, kSquareTrimTwoBendOption, kMBxSquareTrimRelief},
                          Case{kRoundCornerRelief, 0, kMBxRoundRelief},
                          Case{kSeamTearCornerRelief, 0, kMBxSeamTearRelief},
                          Case{kLinearWeldCornerRelief, 0, kMBxLinearWeldRelief}}) {
    EXPECT_EQ(MBxCornerReliefTypeOf(row.code, row.option), row.type) << row.code;
    EXPECT_EQ(MBxCornerReliefCodeOf(row.type), row.code) << row.type;
    EXPECT_EQ(MBxCornerReliefOptionOf(row.type), row.option) << row.type;
  }
  // An option of the other code, and codes that no relief has.
  EXPECT_FALSE(MBxCornerReliefTypeOf(kNoReliefCornerRelief, kSquareTrimTwoBendOption));
  EXPECT_FALSE(MBxCornerReliefTypeOf(kDefaultCornerRelief, 0));
  // The answer has three outcomes. The star reads a definite yes or no, as for the first two
  // types; without it the test asks whether there is an answer at all, and the linear weld has
  // none.
  EXPECT_TRUE(*MBxCornerReliefHasSize(kMBxTrimToBendRelief));
  EXPECT_FALSE(*MBxCornerReliefHasSize(kMBxSeamRelief));
  EXPECT_FALSE(MBxCornerReliefHasSize(kMBxLinearWeldRelief));
  // Type 0 is a real bend relief, the round one, so zero must not be taken to mean that no type
  // was found.
  EXPECT_EQ(MBxBendReliefCodeOf(0), kRoundBendReliefType);
  EXPECT_EQ(MBxBendReliefTypeOf(kTearBendReliefType), 2);
  EXPECT_EQ(MBxTransitionCodeOf(4), kTrimToBendTransition);
  EXPECT_FALSE(MBxTransitionTypeOf(kDefaultBendTransition));
}

// A flange plate's corner relief is one state, written in one step that undoes; the default
// follows the style, and a code out of range changes nothing.
TEST_F(OptionStatesTest, FlangeCornerReliefIsOneStateThatUndoes) {
  ASSERT_FALSE(Corner());
  // The inner braces pair a number with a text. The text decides here: 2 mm is read back as 0.2,
  // because the model keeps lengths in centimetres.
  ASSERT_OK(Options().SetFlangeCornerRelief(
      Plate(), *face_, {{0, L"2 mm"}, kSquareCornerRelief, kSquareTrimTwoBendOption}));
  ASSERT_TRUE(Corner());
  EXPECT_EQ(Corner()->GetReliefType(), kMBxSquareTrimRelief);
  EXPECT_FALSE(Corner()->GetGlobalFlag());
  EXPECT_NEAR(Corner()->GetReliefSize()->GetValue(), 0.2, kTestTolerance);

  EXPECT_HR(Options().SetFlangeCornerRelief(Plate(), *face_, {{0.3, L""}, 0x6F07, 0}),
            E_INVALIDARG);
  // The code is a good one here, but the size is an angle, so the unit is checked as well. The
  // type read after both refusals is still the one from the first write.
  EXPECT_HR(
      Options().SetFlangeCornerRelief(Plate(), *face_, {{0, L"30 deg"}, kRoundCornerRelief, 0}),
      E_INVALIDARG);
  EXPECT_EQ(Corner()->GetReliefType(), kMBxSquareTrimRelief);

  // Asking for the default does not drop the size that comes with it: the global flag goes on and
  // 0.3 is kept.
  ASSERT_OK(
      Options().SetFlangeCornerRelief(Plate(), *face_, {{0.3, L""}, kDefaultCornerRelief, 0}));
  EXPECT_TRUE(Corner()->GetGlobalFlag());
  // The default style's relief where two bends meet is the plain one without relief.
  EXPECT_EQ(Corner()->GetReliefType(), kMBxPlainRelief);
  EXPECT_NEAR(Corner()->GetReliefSize()->GetValue(), 0.3, kTestTolerance);

  // Two writes succeeded, so two undos lead back to the plate without a corner state. The refused
  // calls in between left no step, or the first undo would not reach the square trim relief.
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Corner()->GetReliefType(), kMBxSquareTrimRelief);
  ASSERT_OK(part_->Undo());
  EXPECT_FALSE(Corner());
}

// A corner seam's relief and transition are read, changed and written back as one record.
TEST_F(OptionStatesTest, CornerDataIsReadChangedAndWrittenBack) {
  CornerData data;
  // Reading fails as long as the plate has neither a relief nor a transition state to fill the
  // record from.
  EXPECT_HR(Options().GetCornerData(Plate(), data), E_FAIL);
  part_.Edit([&] {
    KX_TRY(KxWriteOwnCornerRelief(Plate(), {{0, L"1 mm"}, kDefaultCornerRelief, 0}, true));
    // Of the four sizes only the last is given, and it is the one that comes back as the
    // transition radius.
    return KxWriteTransitionOptions(Plate(), {{}, {}, {}, {0, L"3 mm"}, kArcBendTransition});
  });
  ASSERT_OK(Options().GetCornerData(Plate(), data));
  EXPECT_TRUE(data.GetUseDefaultReliefSettings());
  EXPECT_TRUE(data.IsTervokCorner());
  EXPECT_EQ(data.GetCornerReliefSize(), L"1.000 mm");
  EXPECT_FALSE(data.GetUseDefaultTransitionSettings());
  EXPECT_EQ(data.GetBendTransitionType(), 3);
  EXPECT_EQ(data.GetTransitionRadius(), L"3.000 mm");

  // A relief type of its own clears the default.
  data.SetCornerReliefType(kMBxSeamRoundRelief);
  data.SetCornerReliefSize(L"4 mm");
  data.SetUseDefaultTransitionSettings(true);
  ASSERT_OK(Options().SetCornerData(Plate(), data));
  EXPECT_EQ(Plate().GetValue(MBxOptionSlots::kCornerReliefType), kMBxSeamRoundRelief);
  EXPECT_EQ(Plate().GetValue(MBxOptionSlots::kCornerReliefDefault), false);
  // 4 mm in the record is 0.4 in the model's centimetres.
  EXPECT_NEAR(Plate().GetState(MBxOptionSlots::kCornerReliefSize)->GetValue(), 0.4, kTestTolerance);
  EXPECT_TRUE(Plate().GetState(MBxOptionSlots::kTransition)->GetGlobalFlag());

  // The setter gives no result to test, so a bad type shows up only when the record is written
  // back. That write takes no step: the undo below therefore reverts the good write before it, and
  // the relief is the default again.
  data.SetCornerReliefType(12345);
  EXPECT_HR(Options().SetCornerData(Plate(), data), E_INVALIDARG);
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Plate().GetValue(MBxOptionSlots::kCornerReliefDefault), true);
}

}  // namespace
