/*
 * Drives fold features through the part's late-bound script interface, checking values, error
 * codes and undo. CreateFoldDefinition gives a definition that lives in memory and holds what the
 * client typed; Add turns it into a fold, whose own definition reads the model and edits it in
 * transactions. The two kinds answer differently: the first gives an angle as text or a number and
 * lets it be set, the second gives an object with a ModelValue and refuses the edit. A few tests
 * go below the script, through document_, to put the part in a state that they need. Lengths read
 * in centimetres and angles in radians.
 */
#include <numbers>

#include "features/sheetmetal/sheet_face_test.h"
#include "idl/features/sheetmetal/features.h"
#include "idl/features/sheetmetal/fold.h"
#include "sheetmodel/styles.h"
#include "support/points.h"

namespace {

// The plate of SheetFaceTest, with a line across it at x = 4 in a sketch of its own.
class FoldTest : public SheetFaceTest {
 protected:
  Late Folds() const { return features_(L"FoldFeatures"); }

  Late AddFold(const wchar_t* angle = L"90 deg") const {
    return Folds()(L"Add", Folds()(L"CreateFoldDefinition", line_, angle));
  }

  // Works on a made fold's measures only, since a definition in memory gives plain text or numbers
  // that have no ModelValue.
  static double ValueOf(const Late& measure) { return measure(L"ModelValue").Number(); }

  // Built after the base class's members, so part_ is ready. The line runs from y = 0 to y = 5,
  // the full depth of the plate, and is separate from the lines of sketch_.
  const Late line_ = part_(L"Sketches")(L"Add", part_(L"WorkPlanes")(L"Item", L"XY Plane"))(
      L"SketchLines")(L"AddByTwoPoints", Point2(4, 0), Point2(4, 5));
};

// The angle of pi is the largest that a fold takes here: 4.0 is refused below, as are 0 and a
// negative angle.
TEST_F(FoldTest, NewDefinitionTakesTheStylesRadius) {
  EXPECT_EQ(Folds()(L"Type").Integer(), kFoldFeaturesObject);
  EXPECT_EQ(Folds()(L"Count").Integer(), 0);
  const Late definition = Folds()(L"CreateFoldDefinition", line_, std::numbers::pi);
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kFoldDefinitionObject);
  EXPECT_EQ(definition(L"FoldType").Integer(), kFirstFoldType);
  EXPECT_TRUE(definition(L"FirstFoldOption").Flag());
  EXPECT_TRUE(definition(L"SecondFoldOption").Flag());
  // The radius comes from the style as an expression with its unit, while the angle given as a
  // number stays a number.
  EXPECT_EQ(definition(L"BendRadius").Text(), L"1 mm");
  EXPECT_NEAR(definition(L"FoldAngle").Number(), std::numbers::pi, kTestTolerance);
  EXPECT_TRUE(IsSameObject(definition(L"FoldLine").Object(), line_.Object()));
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_FALSE(definition(L"Parent").Object());
  // Copy is for the definition of a made fold; one in memory refuses it.
  EXPECT_EQ(definition(L"Copy").Result(), E_FAIL);

  for (const double angle : {0.0, -1.0, 4.0}) {
    EXPECT_EQ(Folds()(L"CreateFoldDefinition", line_, angle).Result(), E_INVALIDARG) << angle;
  }
  // A refused type or radius is reported at the Put, before any fold is made.
  EXPECT_EQ(definition.Put(L"FoldType", LONG{0x12804}), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"BendRadius", 0.0), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"FoldAngle", L"45 deg"));
  EXPECT_EQ(definition(L"FoldAngle").Text(), L"45 deg");
  // This flag can only be cleared. Setting it to true is refused even while it already reads true,
  // because the flag alone does not say which method to use.
  EXPECT_EQ(definition.Put(L"HasUnfoldMethod", true), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"UnfoldMethod").Object());
  // Clearing the flag dropped the method, and a definition without one cannot become a fold.
  EXPECT_EQ(Folds()(L"Add", definition).Result(), E_FAIL);
}

// Without an unfold method to start from, a new definition is still made, and cannot be added.
TEST_F(FoldTest, NewDefinitionWithoutAnActiveUnfoldMethod) {
  // Takes the unfold style away from the active rule style in the model itself, before the
  // definition is created and looks for it.
  document_.Edit([&] {
    MBxUserSettingsAttribute::Of(document_.Fragment())
        ->GetSheetMetalRuleStyle()
        ->SetSheetMetalUnfoldStyle(nullptr);
  });
  const Late definition = Folds()(L"CreateFoldDefinition", line_, L"90 deg");
  ASSERT_OK(definition.Result());
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_FALSE(definition(L"UnfoldMethod").Object());
  // The style's radius comes after the unfold method, so it stays empty.
  EXPECT_EQ(definition(L"BendRadius").Value().vt, VT_R8);
  // Bend options do not depend on the unfold method and still show their defaults.
  EXPECT_EQ(definition(L"BendOptions")(L"BendReliefShape").Integer(), kDefaultBendReliefType);
  EXPECT_EQ(Folds()(L"Add", definition).Result(), E_FAIL);
  // A null reference is E_INVALIDARG, unlike a line that was deleted, which is E_FAIL in
  // RefusesALineThatIsGone.
  const Late none(static_cast<IDispatch*>(nullptr));
  EXPECT_EQ(definition.Put(L"FoldLine", none), E_INVALIDARG);
  EXPECT_EQ(definition.Put(L"UnfoldMethod", none), E_INVALIDARG);
}

// Follows one options object from a client's definition to the fold, then to the fold's copy and
// to another client's definition.
TEST_F(FoldTest, BendOptionsReachTheFold) {
  const Late definition = Folds()(L"CreateFoldDefinition", line_, L"90 deg");
  const Late options = definition(L"BendOptions");
  EXPECT_EQ(options(L"BendReliefShape").Integer(), kDefaultBendReliefType);
  EXPECT_EQ(options(L"BendTransitionType").Integer(), kDefaultBendTransition);
  // The options belong to the definition, so changing them in place is enough for Add to see the
  // round relief.
  ASSERT_OK(options.Put(L"BendReliefShape", LONG{kRoundBendReliefType}));
  const Late live = Folds()(L"Add", definition)(L"Definition");
  EXPECT_EQ(live(L"BendOptions")(L"BendReliefShape").Integer(), kRoundBendReliefType);
  // After Add, the client hands the changed options over again with a Put on the live definition.
  ASSERT_OK(options.Put(L"BendReliefShape", LONG{kStraightBendReliefType}));
  ASSERT_OK(live.Put(L"BendOptions", options));
  EXPECT_EQ(live(L"BendOptions")(L"BendReliefShape").Integer(), kStraightBendReliefType);
  EXPECT_EQ(live(L"Copy")(L"BendOptions")(L"BendReliefShape").Integer(), kStraightBendReliefType);
  // A client definition takes a copy of a client's options, and refuses the fold's.
  const Late other = Folds()(L"CreateFoldDefinition", line_, L"90 deg");
  ASSERT_OK(other.Put(L"BendOptions", options));
  EXPECT_FALSE(IsSameObject(other(L"BendOptions").Object(), options.Object()));
  EXPECT_EQ(other(L"BendOptions")(L"BendReliefShape").Integer(), kStraightBendReliefType);
  EXPECT_EQ(definition.Put(L"BendOptions", live(L"BendOptions")), E_INVALIDARG);
}

TEST_F(FoldTest, AddedFoldReadsItsStatesAndShapesNothing) {
  const Late fold = AddFold();
  ASSERT_OK(fold.Result());
  EXPECT_EQ(fold(L"Type").Integer(), kFoldFeatureObject);
  EXPECT_EQ(Folds()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Folds()(L"Item", 1).Object(), fold.Object()));
  const Late definition = fold(L"Definition");
  EXPECT_TRUE(IsSameObject(fold(L"Definition").Object(), definition.Object()));
  EXPECT_TRUE(IsSameObject(definition(L"Parent").Object(), fold.Object()));
  // A made fold gives its angle as an object, not as the text that the client passed in.
  EXPECT_EQ(definition(L"FoldAngle").Value().vt, VT_DISPATCH);
  EXPECT_NEAR(ValueOf(definition(L"FoldAngle")), std::numbers::pi / 2, kTestTolerance);
  EXPECT_NEAR(ValueOf(definition(L"BendRadius")), 0.1, kTestTolerance);
  EXPECT_EQ(definition(L"FoldType").Integer(), kFirstFoldType);
  EXPECT_TRUE(definition(L"FirstFoldOption").Flag());
  // The fold keeps the second option as its definition held it, and reads its negation.
  EXPECT_FALSE(definition(L"SecondFoldOption").Flag());
  EXPECT_TRUE(IsSameObject(definition(L"FoldLine").Object(), line_.Object()));
  // The volume cannot be read while the part has the fold; CopyRedefinesTheFold reads it again
  // once the fold is deleted.
  EXPECT_EQ(Mass()(L"Volume").Result(), E_FAIL);
  // Add takes a definition in memory; the one that already belongs to a fold is refused.
  EXPECT_EQ(Folds()(L"Add", definition).Result(), E_FAIL);
}

TEST_F(FoldTest, LiveEditsAreOneTransactionEach) {
  const Late definition = AddFold()(L"Definition");
  // Angle and radius cannot be edited one by one on a made fold. A changed copy assigned to the
  // whole fold does it, as in CopyRedefinesTheFold.
  EXPECT_EQ(definition.Put(L"FoldAngle", L"45 deg"), E_NOTIMPL);
  EXPECT_EQ(definition.Put(L"BendRadius", L"2 mm"), E_NOTIMPL);
  // Even the value that the option already reads is refused. Assign keeps the error's text, which
  // Put's bare result would not give.
  const Late second = definition.Assign(L"SecondFoldOption", definition(L"SecondFoldOption"));
  EXPECT_EQ(second.Result(), E_FAIL);
  EXPECT_EQ(second.Description(),
            L"FoldDefinition.SecondFoldOption failed: a made fold keeps the "
            L"second option that it was made with");
  ASSERT_OK(definition.Put(L"FoldType", LONG{kFirstFoldType}));
  ASSERT_OK(definition.Put(L"FoldType", LONG{kThirdFoldType}));
  EXPECT_EQ(definition(L"FoldType").Integer(), kThirdFoldType);
  ASSERT_OK(definition.Put(L"FirstFoldOption", false));
  EXPECT_FALSE(definition(L"FirstFoldOption").Flag());
  ASSERT_OK(definition.Put(L"HasUnfoldMethod", false));
  EXPECT_FALSE(definition(L"HasUnfoldMethod").Flag());
  const Late other = sketch_(L"SketchLines")(L"Item", 1);
  ASSERT_OK(definition.Put(L"FoldLine", other));
  EXPECT_TRUE(IsSameObject(definition(L"FoldLine").Object(), other.Object()));
  // Four edits changed the fold: type, first option, unfold method and line. Four undos take them
  // back in reverse, so one edit must be one step.
  for (int step = 0; step < 4; ++step) {
    ASSERT_OK(part_(L"Undo").Result());
  }
  EXPECT_EQ(definition(L"FoldType").Integer(), kFirstFoldType);
  EXPECT_TRUE(definition(L"FirstFoldOption").Flag());
  EXPECT_TRUE(definition(L"HasUnfoldMethod").Flag());
  EXPECT_TRUE(IsSameObject(definition(L"FoldLine").Object(), line_.Object()));
}

// A line that stands for nothing is refused wherever a fold takes one.
TEST_F(FoldTest, RefusesALineThatIsGone) {
  // Both definitions are made while the lines still exist, so the later failures come from the
  // deleted line alone.
  const Late definition = Folds()(L"CreateFoldDefinition", line_, L"90 deg");
  const Late live = Folds()(L"Add", definition)(L"Definition");
  const Late other = sketch_(L"SketchLines")(L"Item", 1);
  ASSERT_OK(other(L"Delete").Result());
  EXPECT_EQ(Folds()(L"CreateFoldDefinition", other, L"90 deg").Result(), E_FAIL);
  EXPECT_EQ(definition.Put(L"FoldLine", other), E_FAIL);
  EXPECT_EQ(live.Put(L"FoldLine", other), E_FAIL);
  // The refused Put leaves the earlier line in place.
  EXPECT_TRUE(IsSameObject(definition(L"FoldLine").Object(), line_.Object()));
  // An object of the wrong kind, here a whole sketch, is E_INVALIDARG, not the E_FAIL of a deleted
  // line.
  EXPECT_EQ(Folds()(L"CreateFoldDefinition", sketch_, L"90 deg").Result(), E_INVALIDARG);
}

// The second option flips on each pass through the fold: made with true it reads false, the copy
// holds false, and the fold redefined with that copy reads true.
TEST_F(FoldTest, CopyRedefinesTheFold) {
  const Late fold = AddFold();
  const Late definition = fold(L"Definition");
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"FoldAngle").Text(), L"90 deg");
  // The copy takes the second option as the made fold's definition reads it.
  EXPECT_FALSE(copy(L"SecondFoldOption").Flag());
  EXPECT_TRUE(IsSameObject(copy(L"FoldLine").Object(), line_.Object()));
  ASSERT_OK(copy.Put(L"FoldAngle", L"45 deg"));
  ASSERT_OK(fold.Put(L"Definition", copy));
  EXPECT_NEAR(ValueOf(definition(L"FoldAngle")), std::numbers::pi / 4, kTestTolerance);
  // The first option reads as the definition gave it, the second as its negation.
  EXPECT_TRUE(definition(L"SecondFoldOption").Flag());
  ASSERT_OK(copy.Put(L"SecondFoldOption", VARIANT_TRUE));
  ASSERT_OK(copy.Put(L"FirstFoldOption", VARIANT_FALSE));
  ASSERT_OK(fold.Put(L"Definition", copy));
  EXPECT_FALSE(definition(L"SecondFoldOption").Flag());
  EXPECT_FALSE(definition(L"FirstFoldOption").Flag());
  EXPECT_FALSE(definition(L"Copy")(L"SecondFoldOption").Flag());
  // Takes back the second redefinition. The Put after it is refused and must leave no step, or the
  // next undo would stop at 45 degrees instead of returning to 90.
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_EQ(fold.Put(L"Definition", definition), E_FAIL);
  ASSERT_OK(part_(L"Undo").Result());
  EXPECT_NEAR(ValueOf(definition(L"FoldAngle")), std::numbers::pi / 2, kTestTolerance);

  // With these three flags false, the operation deletes the fold. The client's definition object
  // outlives it but can no longer be read.
  ASSERT_OK(fold(L"ApplyThreeFlagOperation", false, false, false).Result());
  EXPECT_EQ(Folds()(L"Count").Integer(), 0);
  EXPECT_EQ(definition(L"FoldType").Result(), E_FAIL);
  // The bare plate again: 10 by 5 by 0.1 is 5.
  EXPECT_NEAR(Mass()(L"Volume").Number(), 5, kTestTolerance);
}

}  // namespace
