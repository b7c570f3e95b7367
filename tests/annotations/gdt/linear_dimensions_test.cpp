// Linear dimensions as clients see them: listed by kind and in all, with a value that follows the
// model.

#include "annotations/annotation_test.h"
#include "annotations/gdt/linear_dimensions_scene.h"
#include "dsgmodel/body.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "support/refusals.h"
#include "support/solids.h"

namespace {

// Both collections are fetched anew at each call, so a count or an item read after an edit or an
// undo doesn't come from a collection the test has kept.
class LinearDimensionsTest : public AnnotationTest {
 protected:
  Late Dimensions() const { return Annotations()(L"ModelDimensions"); }
  Late Linear() const { return Dimensions()(L"LinearModelDimensions"); }

  // Edits give this same body a new shape, so the pointer serves for the whole test. The height of
  // 4 is what the expected values below rest on.
  RDxBody* const solid_ = AddBlock(part_, 2, 3, 4);
};

// A new part works in millimetres.
TEST_F(LinearDimensionsTest, ADimensionIsListedAndItsValueFollowsTheModelAndUndo) {
  ASSERT_EQ(Linear()(L"Count").Integer(), 0);
  ASSERT_NE(AddHeightDimension(part_, *solid_), nullptr);
  EXPECT_EQ(Dimensions()(L"Type").Integer(), kModelDimensionsObject);
  EXPECT_EQ(Linear()(L"Type").Integer(), kLinearModelDimensionsObject);
  EXPECT_EQ(Dimensions()(L"Count").Integer(), 1);
  // Items count from 1, and the list of all kinds must give the very same object as the linear
  // list, by index or by name.
  const Late dimension = Linear()(L"Item", LONG{1});
  EXPECT_EQ(dimension(L"Type").Integer(), kLinearModelDimensionObject);
  EXPECT_TRUE(IsSameObject(Dimensions()(L"Item", LONG{1}).Object(), dimension.Object()));
  EXPECT_TRUE(IsSameObject(Linear()(L"Item", L"Linear Dimension1").Object(), dimension.Object()));
  // ModelValue is in the document's units: the height of 4 reads as 40 millimetres.
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);

  // The body stays and only its shape is replaced, so the dimension must find its faces on the new
  // block: a height of 6 reads as 60.
  part_.Edit([&] { solid_->SetShape(MIxMakeBlock({2, 3, 6})); });
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 60);
  // The single undo below must take the height back to 4, so this call may not leave an undo step
  // of its own.
  EXPECT_OK(dimension(L"ApplyListEdit").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);
}

TEST_F(LinearDimensionsTest, ADeletedDimensionFailsAndUndoBringsItBack) {
  // With the list still empty, index 1 is already out of range, and the failure is kept in the
  // Late value until Result is read.
  const Late dimension = Linear()(L"Item", LONG{1});
  EXPECT_HR(dimension.Result(), E_INVALIDARG);
  ASSERT_NE(AddHeightDimension(part_, *solid_), nullptr);
  const Late made = Linear()(L"Item", LONG{1});
  // The typed interface is needed because the test looks at what a failing getter leaves in its
  // out parameter.
  CComPtr<LinearModelDimensionDefinition> definition;
  ASSERT_OK(made(L"Definition")
                .Object()
                ->QueryInterface(IidOf<LinearModelDimensionDefinition>(),
                                 reinterpret_cast<void**>(&definition)));
  ASSERT_OK(made(L"Delete").Result());
  EXPECT_EQ(Linear()(L"Count").Integer(), 0);
  EXPECT_HR(made(L"ModelValue").Result(), E_FAIL);
  EXPECT_HR(made(L"ApplyListEdit").Result(), E_FAIL);
  // Its extension lines fail as shown, the others' flags as off.
  VARIANT_BOOL first = VARIANT_FALSE;
  // Each flag starts as the opposite of what is expected, so the checks below pass only if the
  // getter writes its out value even while it returns E_FAIL.
  VARIANT_BOOL second = VARIANT_FALSE;
  VARIANT_BOOL inside = VARIANT_TRUE;
  EXPECT_HR(definition->get_FirstExtensionLineVisible(&first), E_FAIL);
  EXPECT_HR(definition->get_SecondExtensionLineVisible(&second), E_FAIL);
  EXPECT_HR(definition->get_FirstArrowheadInside(&inside), E_FAIL);
  EXPECT_EQ(first, VARIANT_TRUE);
  EXPECT_EQ(second, VARIANT_TRUE);
  EXPECT_EQ(inside, VARIANT_FALSE);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Linear()(L"Count").Integer(), 1);
  // The object fetched before the deletion works again after the undo, without being looked up
  // anew.
  EXPECT_DOUBLE_EQ(made(L"ModelValue").Number(), 40);
}

// A dimension whose anchors an edit leaves without a closed form fails its value.
TEST_F(LinearDimensionsTest, ADimensionThatAnEditLeavesUnmeasurableFails) {
  ASSERT_NE(AddHeightDimension(part_, *solid_), nullptr);
  const Late dimension = Linear()(L"Item", LONG{1});
  // A sphere has no planar faces, so neither anchor has a plane left to measure from. The
  // dimension is still there, but its value and its list edit both fail.
  part_.Edit([&] { solid_->SetShape(MIxMakeSphere({0, 0, 0}, 1)); });
  EXPECT_HR(dimension(L"ModelValue").Result(), E_FAIL);
  EXPECT_HR(dimension(L"ApplyListEdit").Result(), E_FAIL);
}

TEST_F(LinearDimensionsTest, AMadeDimensionsDefinitionReadsAndEditsItLive) {
  ASSERT_NE(AddHeightDimension(part_, *solid_), nullptr);
  const Late dimension = Linear()(L"Item", LONG{1});
  const Late definition = dimension(L"Definition");
  ASSERT_OK(definition.Result());
  // Asking twice gives one object, and that object leads back to the same dimension.
  EXPECT_TRUE(IsSameObject(dimension(L"Definition").Object(), definition.Object()));
  EXPECT_EQ(definition(L"Type").Integer(), kLinearModelDimensionDefinitionObject);
  EXPECT_TRUE(IsSameObject(definition(L"Dimension").Object(), dimension.Object()));
  EXPECT_EQ(definition(L"LinearDimensionType").Integer(), kAlignedLinearDimension);
  // The host's first arrow type, which the fixture leaves.
  EXPECT_EQ(definition(L"FirstArrowheadType").Integer(), 0x1190C);
  // The definition gives the bare height of 4, where ModelValue gives 40 in the document's units.
  EXPECT_DOUBLE_EQ(definition(L"Value").Number(), 4);
  EXPECT_TRUE(definition(L"FirstExtensionLineVisible").Flag());
  // A property that has no meaning for a linear dimension fails with E_FAIL, a change of intent is
  // E_NOTIMPL, and a precision of 9 is an invalid argument.
  EXPECT_HR(definition(L"UseOppositeAngle").Result(), E_FAIL);
  EXPECT_HR(definition.Put(L"IntentOne", definition(L"IntentTwo")), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"Precision", LONG{9}), E_INVALIDARG);

  ASSERT_OK(definition.Put(L"Precision", LONG{1}));
  ASSERT_OK(definition.Put(L"SecondExtensionLineVisible", false));
  // Writing a value overrides the measure: Value then reads 2.5 and IsValueOverridden turns true.
  ASSERT_OK(definition.Put(L"Value", 2.5));
  EXPECT_EQ(definition(L"Precision").Integer(), 1);
  EXPECT_FALSE(definition(L"SecondExtensionLineVisible").Flag());
  EXPECT_TRUE(definition(L"IsValueOverridden").Flag());
  EXPECT_DOUBLE_EQ(definition(L"Value").Number(), 2.5);
  // The model value is the measure, whatever the override.
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);
  // Each of the three writes above is an undo step of its own, so three undos bring back precision
  // 2, the visible extension line and the measured value.
  for (int undo = 0; undo < 3; ++undo)
    ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(definition(L"Precision").Integer(), 2);
  EXPECT_TRUE(definition(L"SecondExtensionLineVisible").Flag());
  EXPECT_FALSE(definition(L"IsValueOverridden").Flag());
}

TEST_F(LinearDimensionsTest, AMadeDimensionsToleranceIsWrittenAtOnceAndItsFitsAreTheHosts) {
  ASSERT_NE(AddHeightDimension(part_, *solid_), nullptr);
  const Late tolerance = Linear()(L"Item", LONG{1})(L"Definition")(L"Tolerance");
  EXPECT_EQ(tolerance(L"ToleranceType").Integer(), kDefaultTolerance);
  // A side may be given as a number or as text that reads as one; the lower side keeps its sign
  // and reads back as -0.01.
  ASSERT_OK(tolerance(L"SetToDeviation", 0.02, L"-0.01").Result());
  EXPECT_EQ(tolerance(L"ToleranceType").Integer(), kDeviationTolerance);
  EXPECT_DOUBLE_EQ(tolerance(L"Lower").Number(), -0.01);
  // Of a made dimension, SetToLimits takes only the limits; what it refuses changes nothing.
  EXPECT_HR(tolerance(L"SetToLimits", LONG{kDeviationTolerance}, 0.1, 0.1).Result(), E_INVALIDARG);
  // A text that reads as no number cannot be evaluated; an empty one is none.
  EXPECT_HR(tolerance(L"SetToDeviation", L"much", 0.1).Result(), E_FAIL);
  EXPECT_HR(tolerance(L"SetToSymmetric", L"").Result(), E_INVALIDARG);
  // Still the deviation set above, after three refused calls of different kinds.
  EXPECT_EQ(tolerance(L"ToleranceType").Integer(), kDeviationTolerance);
  // N/A stands for no fit on that side. Both sides without a fit are refused, as is a fit that
  // isn't a standard one, but one side alone is enough.
  EXPECT_HR(tolerance(L"SetToFits", LONG{kFitsStackedTolerance}, L"N/A", L"N/A").Result(),
            E_INVALIDARG);
  EXPECT_HR(tolerance(L"SetToFits", LONG{kFitsStackedTolerance}, L"Z9", L"").Result(),
            E_INVALIDARG);
  ASSERT_OK(tolerance(L"SetToFits", LONG{kFitsLinearTolerance}, L"N/A", L"g6").Result());
  // The side given as N/A reads back as an empty text, not as N/A.
  EXPECT_EQ(tolerance(L"HoleTolerance").Text(), L"");
  EXPECT_EQ(tolerance(L"ShaftTolerance").Text(), L"g6");
  EXPECT_HR(tolerance(L"SetToSingleFit", LONG{kFitsLinearTolerance}, L"H7").Result(), E_NOTIMPL);
  // One undo leads from the fits straight back to the deviation, so the refused SetToSingleFit has
  // left no undo step in between.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(tolerance(L"ToleranceType").Integer(), kDeviationTolerance);
}

TEST_F(LinearDimensionsTest, AMadeDimensionsToleranceSaysWhatItRefuses) {
  ASSERT_NE(AddHeightDimension(part_, *solid_), nullptr);
  const Late tolerance = Linear()(L"Item", LONG{1})(L"Definition")(L"Tolerance");
  // Each row holds a label, the call, the expected result code and the full error text. The text
  // names the method and the argument at fault, so renaming either breaks a row. Only the side
  // that can't be read as a number gives E_FAIL; the other rows give E_INVALIDARG. The lower side
  // of -1e5 falls below the limit of -10000.
  ExpectRefusals({
      {"limits of a deviation",
       [&] { return tolerance(L"SetToLimits", LONG{kDeviationTolerance}, 0.1, 0.1); }, E_INVALIDARG,
       L"Tolerance.SetToLimits failed: type is an unknown code (a type of limits)"},
      {"a side that reads as no number", [&] { return tolerance(L"SetToDeviation", L"much", 0.1); },
       E_FAIL, L"Tolerance.SetToDeviation failed: upper is not a number"},
      {"a side wider than any shown", [&] { return tolerance(L"SetToDeviation", 0.1, -1e5); },
       E_INVALIDARG,
       L"Tolerance.SetToDeviation failed: lower is out of its range (-10000 to 10000)"},
      {"a fit of no standard",
       [&] { return tolerance(L"SetToFits", LONG{kFitsStackedTolerance}, L"Z9", L""); },
       E_INVALIDARG,
       L"Tolerance.SetToFits failed: holeFit is of the wrong kind (a standard fit at the "
       L"dimension's size, or N/A)"},
      {"no fit at all",
       [&] { return tolerance(L"SetToFits", LONG{kFitsStackedTolerance}, L"N/A", L"N/A"); },
       E_INVALIDARG, L"Tolerance.SetToFits failed: holeFit and shaftFit are both empty"},
  });
}

TEST_F(LinearDimensionsTest, ACopyOfAMadeDefinitionMakesTheSameDimensionAgain) {
  ASSERT_NE(AddHeightDimension(part_, *solid_), nullptr);
  const Late definition = Linear()(L"Item", LONG{1})(L"Definition");
  // Set away from the initial 2, so that the 3 read from the copy shows it took the current state
  // and not the defaults.
  ASSERT_OK(definition.Put(L"Precision", LONG{3}));
  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  // The copy belongs to no dimension, yet its intents still refer to the same geometry, which is
  // what lets Add measure the same 40 again.
  EXPECT_EQ(copy(L"Dimension").Object(), nullptr);
  EXPECT_EQ(copy(L"Precision").Integer(), 3);
  EXPECT_TRUE(IsSameObject(copy(L"IntentTwo")(L"Geometry").Object(),
                           definition(L"IntentTwo")(L"Geometry").Object()));
  // Add makes a second dimension beside the first, hence the count of 2.
  const Late again = Linear()(L"Add", copy);
  ASSERT_OK(again.Result());
  EXPECT_DOUBLE_EQ(again(L"ModelValue").Number(), 40);
  EXPECT_EQ(Linear()(L"Count").Integer(), 2);
}

TEST_F(LinearDimensionsTest, ADimensionIsMadeAgainInPlaceFromADefinitionAndUndoneAsOne) {
  ASSERT_NE(AddHeightDimension(part_, *solid_), nullptr);
  const Late dimension = Linear()(L"Item", LONG{1});
  const Late definition = dimension(L"Definition");
  const Late copy = definition(L"Copy");
  // These writes go to the copy; the dimension takes them on only when the copy is put as its
  // Definition.
  ASSERT_OK(copy.Put(L"Precision", LONG{4}));
  ASSERT_OK(copy.Put(L"FirstExtensionLineVisible", false));
  ASSERT_OK(dimension.Put(L"Definition", copy));
  // The definition fetched before the change shows the new state, so clients may keep it, and the
  // count of 1 shows that the dimension was replaced in place.
  EXPECT_EQ(definition(L"Precision").Integer(), 4);
  EXPECT_FALSE(definition(L"FirstExtensionLineVisible").Flag());
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);
  EXPECT_EQ(Linear()(L"Count").Integer(), 1);
  // Its own live definition makes it again as it is.
  ASSERT_OK(dimension.Put(L"Definition", definition));
  EXPECT_EQ(definition(L"Precision").Integer(), 4);
  // A null definition is refused and must leave no undo step, or the two undos below would fall
  // one short.
  EXPECT_HR(dimension.Put(L"Definition", Late(static_cast<IDispatch*>(nullptr))), E_INVALIDARG);
  // The first undo takes back the dimension's own definition being put, with precision still 4;
  // the second takes back the copy, so precision returns to 2 and the extension line shows again
  // in one step.
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(definition(L"Precision").Integer(), 2);
  EXPECT_TRUE(definition(L"FirstExtensionLineVisible").Flag());
  EXPECT_DOUBLE_EQ(dimension(L"ModelValue").Number(), 40);
}

}  // namespace
