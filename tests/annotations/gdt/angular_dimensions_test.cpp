// Angles between faces, edges and at a vertex: made from a definition in memory, printed in
// degrees, with their supplements and sides; their definitions live and in memory.

#include <cmath>
#include <numbers>

#include "annosvc/dimension_service.h"
#include "annotations/annotation_test.h"
#include "annotations/gdt/host_block_entities.h"
#include "dsgmodel/body.h"
#include "idl/annotations/gdt/model_dimensions.h"
#include "objstore/services.h"
#include "support/solids.h"
#include "support/transients.h"

namespace {

using std::numbers::pi;

// A 4 x 3 x 2 cm block from the origin.
class AngularDimensionsTest : public AnnotationTest {
 protected:
  // The path is walked again from the document at each call, so no test holds on to a collection
  // across its edits and undos.
  Late Angles() const { return Annotations()(L"ModelDimensions")(L"AngularModelDimensions"); }

  // Stands for an intent left out. It is passed as a null object in the intent's place, so that
  // the plane and the text point after it keep their positions in the call.
  static Late None() { return Late(static_cast<IDispatch*>(nullptr)); }
  Late Vertex(double x, double y, double z) const { return Intent(VertexOf(solid_, {x, y, z})); }

  // At (0, 0, 0), from the vertex at x = 4 to the one at (4, 3).
  Late AtTheCorner() const {
    // The first vertex is where the angle is measured and the other two give its sides. One side
    // runs along X, the other rises 3 over 4, so the angle is atan2(3, 4) = 0.6435 radians, or
    // 36.87 degrees.
    return Angles()(L"CreateDefinition", Vertex(0, 0, 0), Vertex(4, 0, 0), Vertex(4, 3, 0),
                    PlaneOn(bottom_), At(1, 0.5, 0));
  }

  // Must stay declared before the faces: members are initialized in the order of their
  // declaration, and each face is looked up on this body.
  RDxBody* const solid_ = AddBlock(part_, 4, 3, 2);
  const MIxFACE top_ = FaceOf(solid_, {0, 0, 2}, {0, 0, 1});
  // The direction is +Z although the block lies above this face, so it is not the outward normal;
  // the front face is likewise looked up with +Y.
  const MIxFACE bottom_ = FaceOf(solid_, {0, 0, 0}, {0, 0, 1});
  const MIxFACE side_ = FaceOf(solid_, {4, 0, 0}, {1, 0, 0});
  const MIxFACE front_ = FaceOf(solid_, {0, 0, 0}, {0, 1, 0});
};

TEST_F(AngularDimensionsTest, AnglesAreMeasuredInRadiansAndPrintedInDegrees) {
  const Late definition = AtTheCorner();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kAngularModelDimensionDefinitionObject);
  const Late angle = Angles()(L"Add", definition);
  ASSERT_OK(angle.Result());
  EXPECT_EQ(angle(L"Type").Integer(), kAngularModelDimensionObject);
  EXPECT_EQ(Angles()(L"Type").Integer(), kAngularModelDimensionsObject);
  EXPECT_NEAR(angle(L"ModelValue").Number(), std::atan2(3.0, 4.0), 1e-12);
  EXPECT_EQ(angle(L"Definition")(L"Text")(L"PlainText").Text(), L"36.87");
  // Each side from the vertex to its point.
  const Late first = angle(L"FirstLine");
  EXPECT_NEAR(first(L"EndPoint")(L"X").Number(), 4, 1e-12);
  EXPECT_NEAR(angle(L"SecondLine")(L"EndPoint")(L"Y").Number(), 3, 1e-12);
  EXPECT_OK(angle(L"ApplyListEdit").Result());

  // The definition stays the client's after it is added, so it can be changed and added again. The
  // second angle is the supplement, pi - 0.6435 = 2.4981 radians, while the first keeps its own
  // value, as the checks after the block's edit show.
  ASSERT_OK(definition.Put(L"UseOppositeAngle", true));
  const Late opposite = Angles()(L"Add", definition);
  EXPECT_NEAR(opposite(L"ModelValue").Number(), pi - std::atan2(3.0, 4.0), 1e-12);
  EXPECT_EQ(opposite(L"Definition")(L"Text")(L"PlainText").Text(), L"143.13");

  // Two faces are enough for an angle, so the third intent is null. The top looks along Z and the
  // side along X, which makes a right angle.
  const Late faces = Angles()(L"Add", Angles()(L"CreateDefinition", Intent(top_), Intent(side_),
                                               None(), PlaneOn(front_), At(4, 0, 2)));
  ASSERT_OK(faces.Result());
  EXPECT_NEAR(faces(L"ModelValue").Number(), pi / 2, 1e-12);
  // A plane is no line to draw a side along.
  EXPECT_OK(faces(L"FirstLine").Result());
  // The read succeeds and gives a null object, so a client has to test the object and not only the
  // result.
  EXPECT_EQ(faces(L"FirstLine").Object(), nullptr);
  EXPECT_EQ(Angles()(L"Count").Integer(), 3);

  // The angle follows the geometry that its intents name: with the block 4 deep instead of 3, the
  // corner at (4, 3) moves to (4, 4), and atan2(4, 4) is pi / 4. A single undo brings back both
  // the shape and the value.
  part_.Edit([&] { solid_->SetShape(MIxMakeBlock({4, 4, 2})); });
  EXPECT_NEAR(angle(L"ModelValue").Number(), pi / 4, 1e-12);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_NEAR(angle(L"ModelValue").Number(), std::atan2(3.0, 4.0), 1e-12);
  ASSERT_OK(opposite(L"Delete").Result());
  // The client's object outlives the deleted angle, and its reads then fail instead of giving the
  // last value. The count drops from three to two.
  EXPECT_HR(opposite(L"ModelValue").Result(), E_FAIL);
  EXPECT_EQ(Angles()(L"Count").Integer(), 2);
}

TEST_F(AngularDimensionsTest, OneIntentOrASideOfNoLengthMakesNoAngle) {
  EXPECT_HR(Angles()(L"Add", Angles()(L"CreateDefinition", Intent(top_), None(), None(),
                                      PlaneOn(front_), At(1, 0, 1)))
                .Result(),
            E_FAIL);
  // The same with the first place empty instead of the second: neither of the first two intents
  // can be left out, whichever one is given.
  EXPECT_HR(Angles()(L"Add", Angles()(L"CreateDefinition", None(), Intent(top_), None(),
                                      PlaneOn(front_), At(1, 0, 1)))
                .Result(),
            E_FAIL);
  // Three points, the first being one of the others, make none either.
  EXPECT_HR(Angles()(L"Add", Angles()(L"CreateDefinition", Vertex(0, 0, 0), Vertex(0, 0, 0),
                                      Vertex(4, 0, 0), PlaneOn(bottom_), At(1, 0, 0)))
                .Result(),
            E_FAIL);
  // Refused additions leave nothing behind in the collection.
  EXPECT_EQ(Angles()(L"Count").Integer(), 0);
}

// The style's angular precision is its own: a new angle takes it, and the tolerance's places
// and a linear dimension's precision stay the style's others.
TEST_F(AngularDimensionsTest, ANewAngleTakesTheStylesAngularPrecision) {
  DUxDimensionStyle* style = DUxDimensionStyleOf(part_.Fragment(), L"AngleDimension");
  ASSERT_NE(style, nullptr);
  part_.Edit([&] {
    // The first number is the linear precision, read back as 4 at the end, and the second the
    // tolerance's. All three precisions differ, so a value taken from the wrong one would show.
    style->SetPrecisions(4, 3);
    style->SetAngularPrecision(0);
  });
  // Made after the style is edited, so that its defaults come from the new precisions. With no
  // decimal places, 36.87 is printed as 37.
  const Late definition = AtTheCorner();
  EXPECT_EQ(definition(L"Precision").Integer(), 0);
  EXPECT_EQ(definition(L"TolerancePrecision").Integer(), 3);
  EXPECT_EQ(Angles()(L"Add", definition)(L"Definition")(L"Text")(L"PlainText").Text(), L"37");
  EXPECT_EQ(style->GetPrecision(), 4);
}

TEST_F(AngularDimensionsTest, ATransientStartsFromItsDefaultsAndItsCopySharesTheIntents) {
  const Late definition = AtTheCorner();
  EXPECT_EQ(definition(L"FirstArrowheadType").Integer(), 0x11901);
  EXPECT_EQ(definition(L"SecondArrowheadType").Integer(), 0x11901);
  EXPECT_TRUE(definition(L"FirstExtensionLineVisible").Flag());
  EXPECT_TRUE(definition(L"ArrowheadsInside").Flag());
  EXPECT_FALSE(definition(L"UseOppositeAngle").Flag());
  EXPECT_TRUE(definition(L"UseQuadrant").Flag());
  EXPECT_EQ(definition(L"Precision").Integer(), 2);
  // The first intent cannot be cleared, but the third can, since an angle between two faces has
  // none. It is put back afterwards so that the copy has a third intent to share.
  EXPECT_HR(definition.Put(L"IntentOne", None()), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"IntentThree", None()));
  EXPECT_EQ(definition(L"IntentThree").Object(), nullptr);
  ASSERT_OK(definition.Put(L"IntentThree", Vertex(4, 3, 0)));

  // ArrowheadsInside sums up both ends: one end turned outside is enough to make it false, and
  // putting true further down turns the second end inside again.
  ASSERT_OK(definition.Put(L"SecondArrowheadInside", false));
  EXPECT_FALSE(definition(L"ArrowheadsInside").Flag());
  ASSERT_OK(definition.Put(L"UseQuadrant", false));
  ASSERT_OK(definition.Put(L"SecondArrowheadType", LONG{0x11903}));
  // The upper side is given as a text and the lower as a number, so that the copy can be seen to
  // keep each side in the form it was given.
  ASSERT_OK(definition(L"Tolerance")(L"SetToDeviation", L"0.5", -0.25).Result());
  const Late copy = definition(L"Copy");
  EXPECT_FALSE(copy(L"SecondArrowheadInside").Flag());
  EXPECT_FALSE(copy(L"UseQuadrant").Flag());
  EXPECT_EQ(copy(L"SecondArrowheadType").Integer(), 0x11903);
  // The copy refers to the very same intent object, whereas its flags and arrowheads are values of
  // its own.
  EXPECT_TRUE(IsSameObject(copy(L"IntentThree").Object(), definition(L"IntentThree").Object()));
  const Late upper = copy(L"Tolerance")(L"Upper");
  // Copying does not turn the text into a number, so this read fails and says why, while the lower
  // side reads as -0.25.
  EXPECT_HR(upper.Result(), E_UNEXPECTED);
  EXPECT_EQ(upper.Description(),
            L"Tolerance.Upper failed: the side holds a text, which is read as "
            L"a number only when the dimension is made");
  EXPECT_DOUBLE_EQ(copy(L"Tolerance")(L"Lower").Number(), -0.25);
  ASSERT_OK(copy.Put(L"ArrowheadsInside", true));
  EXPECT_TRUE(copy(L"SecondArrowheadInside").Flag());
  // An arrowhead that is none of the host's is refused when the angle is made.
  ASSERT_OK(copy.Put(L"FirstArrowheadType", LONG{0x11999}));
  EXPECT_HR(Angles()(L"Add", copy).Result(), E_INVALIDARG);
  // So are precisions that the definition stores unchecked, each by its own name.
  for (const wchar_t* precision : {L"Precision", L"TolerancePrecision"}) {
    // A fresh definition each time, so that only the precision under test is out of range and the
    // message has just that one to name.
    const Late unchecked = AtTheCorner();
    ASSERT_OK(unchecked.Put(precision, LONG{12345}));
    const Late added = Angles()(L"Add", unchecked);
    EXPECT_HR(added.Result(), E_INVALIDARG);
    EXPECT_EQ(added.Description(), std::wstring(L"AngularModelDimensions.Add failed: ") +
                                       precision + L" is out of its range (0 to 8 decimal places)");
  }
  EXPECT_EQ(Angles()(L"Count").Integer(), 0);
}

// An override that has no finite number of degrees is refused by both roads, naming it; the
// client's definition keeps it (its put stores any number) until it is added.
TEST_F(AngularDimensionsTest, AnOverrideOfNoFiniteDegreesIsRefusedByEitherRoad) {
  // Both roads give the same reason; only the member named in front of it differs, Add for the
  // collection and Value for the live definition.
  const wchar_t* const kWhy = L" failed: Value is not a finite number (in its unit)";
  const Late definition = AtTheCorner();
  // 1e308 is still a finite double in radians, but times 180 / pi, about 57.3, it would be some
  // 5.7e309, beyond the largest double of about 1.8e308.
  ASSERT_OK(definition.Put(L"Value", 1e308));
  EXPECT_DOUBLE_EQ(definition(L"Value").Number(), 1e308);
  const Late refused = Angles()(L"Add", definition);
  EXPECT_HR(refused.Result(), E_INVALIDARG);
  EXPECT_EQ(refused.Description(), std::wstring(L"AngularModelDimensions.Add") + kWhy);
  EXPECT_EQ(Angles()(L"Count").Integer(), 0);

  // A refused definition is not spoilt: with a value that fits it can be added. One radian prints
  // as 57.30 degrees.
  ASSERT_OK(definition.Put(L"Value", 1.0));
  const Late angle = Angles()(L"Add", definition);
  ASSERT_OK(angle.Result());
  const Late live = angle(L"Definition");
  // Assign is used here because its outcome carries a description as well as a result, and the
  // message is checked next.
  const Late put = live.Assign(L"Value", 1e308);
  EXPECT_HR(put.Result(), E_INVALIDARG);
  EXPECT_EQ(put.Description(), std::wstring(L"AngularModelDimensionDefinition.Value") + kWhy);
  // The refused put has changed nothing, so the angle still prints the 1.0 radian it was made
  // with.
  EXPECT_EQ(live(L"Text")(L"PlainText").Text(), L"57.30");
}

TEST_F(AngularDimensionsTest, AMadeAnglesDefinitionReadsAndEditsItLive) {
  const Late angle = Angles()(L"Add", AtTheCorner());
  ASSERT_OK(angle.Result());
  const Late definition = angle(L"Definition");
  EXPECT_EQ(definition(L"Type").Integer(), kAngularModelDimensionDefinitionObject);
  EXPECT_TRUE(definition(L"ArrowheadsInside").Flag());
  EXPECT_TRUE(definition(L"UseQuadrant").Flag());
  // The intents of a made angle cannot be replaced, though the third one of a definition in memory
  // can.
  EXPECT_HR(definition.Put(L"IntentOne", definition(L"IntentTwo")), E_NOTIMPL);
  EXPECT_HR(definition.Put(L"IntentThree", definition(L"IntentTwo")), E_NOTIMPL);

  // Puts on a live definition act on the angle itself, with no further Add.
  ASSERT_OK(definition.Put(L"UseOppositeAngle", true));
  EXPECT_NEAR(angle(L"ModelValue").Number(), pi - std::atan2(3.0, 4.0), 1e-12);
  ASSERT_OK(definition.Put(L"FirstArrowheadInside", false));
  EXPECT_FALSE(definition(L"ArrowheadsInside").Flag());
  ASSERT_OK(definition.Put(L"ArrowheadsInside", true));
  EXPECT_TRUE(definition(L"FirstArrowheadInside").Flag());
  ASSERT_OK(definition.Put(L"SecondExtensionLineVisible", false));
  EXPECT_FALSE(definition(L"SecondExtensionLineVisible").Flag());

  const Late copy = definition(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_TRUE(copy(L"UseOppositeAngle").Flag());
  EXPECT_FALSE(copy(L"SecondExtensionLineVisible").Flag());
  // The copy is a definition that Add accepts, and it carries the supplement over, so the second
  // angle measures the same as the first.
  const Late again = Angles()(L"Add", copy);
  EXPECT_NEAR(again(L"ModelValue").Number(), pi - std::atan2(3.0, 4.0), 1e-12);
  // Five steps are taken back: the angle added from the copy and the four puts that succeeded. The
  // refused puts and the copy itself leave no step of their own.
  for (int undo = 0; undo < 5; ++undo)
    ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_FALSE(definition(L"UseOppositeAngle").Flag());
  EXPECT_TRUE(definition(L"SecondExtensionLineVisible").Flag());

  // Two anchors have no third intent, so such an angle cannot be copied.
  const Late faces = Angles()(L"Add", Angles()(L"CreateDefinition", Intent(top_), Intent(side_),
                                               None(), PlaneOn(front_), At(4, 0, 2)));
  // The live read fails here, whereas a definition in memory with no third intent gives a null
  // object.
  EXPECT_HR(faces(L"Definition")(L"IntentThree").Result(), E_FAIL);
  EXPECT_HR(faces(L"Definition")(L"Copy").Result(), E_FAIL);
}

}  // namespace
