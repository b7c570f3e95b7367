/*
 * Checks bend features: how their inputs are stored, edited, refused and seen through an
 * occurrence. The fixture extrudes one block and bends it along lines of the sketch that the block
 * was made from. Which two of radius, arc length and angle a bend takes depends on its definition
 * type, so the meaning of FirstValue and SecondValue changes with it. The cases count undo steps,
 * where refused edits and edits to an equal value add none.
 */
#include "dsgmodel/features/patterns/bend_part/bend_part.h"
#include "features/feature_test.h"
#include "idl/features/patterns/bend_part.h"
#include "support/solids.h"

namespace {

// A part with the 4 x 2 x 2 extrusion of the feature tests, bent along the lines of its sketch.
class BendPartTest : public FeatureTest {
 protected:
  // The extrusion is a member made with the fixture, so its failure is caught here before a case
  // begins.
  void SetUp() override { ASSERT_OK(extrusion_.Result()); }

  Late Bends() const { return features_(L"BendPartFeatures"); }
  Late Line(LONG index) const { return sketch_(L"SketchLines")(L"Item", index); }
  Late Body() const { return extrusion_(L"SurfaceBodies")(L"Item", 1); }

  // A bend by a radius of 5 mm and an arc length of 2 cm, both ways, of the only solid.
  Late AddBend() const {
    // A value may be text with a unit or a plain number in centimetres: "5 mm" is read back as 0.5
    // and 2.0 as 2.
    return Bends()(L"Add", Line(1), LONG{kBendPartDefinitionType3}, L"5 mm", 2.0,
                   LONG{kSymmetricExtentDirection}, true, CComVariant(), false);
  }

  const Late extrusion_ = AddExtrusion();
};

}  // namespace

TEST_F(BendPartTest, ABendKeepsItsInputsAndLeavesTheShapeUnknown) {
  EXPECT_NEAR(Mass()(L"Volume").Number(), 16, 1e-9);
  EXPECT_EQ(Bends()(L"Type").Integer(), kBendPartFeaturesObject);
  const Late bend = AddBend();
  ASSERT_OK(bend.Result());
  EXPECT_EQ(bend(L"Type").Integer(), kBendPartFeatureObject);
  EXPECT_EQ(Bends()(L"Count").Integer(), 1);
  EXPECT_TRUE(IsSameObject(Bends()(L"Item", 1).Object(), bend.Object()));
  EXPECT_EQ(bend(L"DefinitionType").Integer(), kBendPartDefinitionType3);
  EXPECT_NEAR(bend(L"FirstValue")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_NEAR(bend(L"SecondValue")(L"Value").Number(), 2, 1e-12);
  EXPECT_EQ(bend(L"BendDirection").Integer(), kSymmetricExtentDirection);
  EXPECT_TRUE(bend(L"FirstOption").Flag());
  EXPECT_FALSE(bend(L"SecondOption").Flag());
  EXPECT_TRUE(IsSameObject(bend(L"BendLine").Object(), Line(1).Object()));
  // The first option is kept negated, and only the two values of the type are set.
  RDxFeature* node = FeatureBehind(bend);
  // FirstOption reads as true, so the stored value is false. A bend of this type goes by radius
  // and arc length, and its angle is not set.
  EXPECT_EQ(node->GetValue(RDxBend::kFirstOptionOff), false);
  EXPECT_FALSE(node->GetState(RDxBend::kAngle));
  // The host bends no bodies, so the part cannot be measured any more.
  EXPECT_HR(Mass()(L"Volume").Result(), E_FAIL);

  // A value is a parameter of the bend, and its edits show through.
  ASSERT_OK(bend(L"FirstValue").Put(L"Expression", L"7 mm"));
  EXPECT_NEAR(bend(L"FirstValue")(L"Value").Number(), 0.7, 1e-12);

  // The first undo takes back the 7 mm and the second the bend itself, after which the block can
  // be measured again.
  ASSERT_OK(part_->Undo());
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Bends()(L"Count").Integer(), 0);
  // The client's object outlives the undone bend, but its members fail.
  EXPECT_HR(bend(L"DefinitionType").Result(), E_FAIL);
  EXPECT_NEAR(Mass()(L"Volume").Number(), 16, 1e-9);
}

TEST_F(BendPartTest, EditsReachTheBendAndTheSameValueSendsNothing) {
  const Late bend = AddBend();
  ASSERT_OK(bend.Result());
  // Equal values are no edit, so nothing is there to undo but the bend itself.
  ASSERT_OK(bend.Put(L"FirstOption", true));
  ASSERT_OK(bend.Put(L"SecondOption", false));
  ASSERT_OK(bend.Put(L"BendDirection", LONG{kSymmetricExtentDirection}));
  ASSERT_OK(bend.Put(L"BendLine", Line(1)));

  // From here on the values differ from the stored ones, so these four edits make one undo step
  // each.
  ASSERT_OK(bend.Put(L"FirstOption", false));
  ASSERT_OK(bend.Put(L"SecondOption", true));
  ASSERT_OK(bend.Put(L"BendDirection", LONG{kReversedExtentDirection}));
  ASSERT_OK(bend.Put(L"BendLine", Line(2)));
  EXPECT_FALSE(bend(L"FirstOption").Flag());
  EXPECT_TRUE(bend(L"SecondOption").Flag());
  EXPECT_EQ(bend(L"BendDirection").Integer(), kReversedExtentDirection);
  EXPECT_TRUE(IsSameObject(bend(L"BendLine").Object(), Line(2).Object()));
  // This number is none of the directions that a bend accepts.
  EXPECT_HR(bend.Put(L"BendDirection", LONG{0x5204}), E_INVALIDARG);
  // A work axis is straight too, but the bend line has to be a sketch line.
  EXPECT_HR(bend.Put(L"BendLine", axis_), E_INVALIDARG);

  // Replaces the line, the type, both values, the direction, the options and the body together, as
  // a single undo step.
  ASSERT_OK(bend(L"SetInputs", Line(3), LONG{kBendPartDefinitionType1}, L"1 cm", L"30 deg",
                 LONG{kDefaultExtentDirection}, true, Body(), true)
                .Result());
  EXPECT_EQ(bend(L"DefinitionType").Integer(), kBendPartDefinitionType1);
  // The first value of this type is the arc length, the second the angle.
  EXPECT_NEAR(bend(L"FirstValue")(L"Value").Number(), 1, 1e-12);
  // Angles are kept in radians: 30 degrees is pi / 6, about 0.5236.
  EXPECT_NEAR(bend(L"SecondValue")(L"Value").Number(), 0.523598776, 1e-9);
  // The radius belonged to the earlier type and must be unset, or the bend would hold three values
  // where its type uses two.
  EXPECT_FALSE(FeatureBehind(bend)->GetState(RDxBend::kRadius));
  EXPECT_EQ(bend(L"BendDirection").Integer(), kDefaultExtentDirection);

  // Five steps: the two options, the direction, the line and SetInputs. The equal values and the
  // refused edits added none, so the undo after the loop removes the bend.
  for (int step = 0; step < 5; ++step) {
    ASSERT_OK(part_->Undo());
  }
  EXPECT_EQ(bend(L"DefinitionType").Integer(), kBendPartDefinitionType3);
  EXPECT_TRUE(bend(L"FirstOption").Flag());
  EXPECT_EQ(bend(L"BendDirection").Integer(), kSymmetricExtentDirection);
  EXPECT_TRUE(IsSameObject(bend(L"BendLine").Object(), Line(1).Object()));
  ASSERT_OK(part_->Undo());
  EXPECT_EQ(Bends()(L"Count").Integer(), 0);
}

TEST_F(BendPartTest, RefusedInputsMakeNothing) {
  const Late face = extrusion_(L"Faces")(L"Item", 1);
  // Each row spoils one input and keeps the others usable, so a refusal can be put down to that
  // input.
  const struct {
    const char* what;
    Late line;
    LONG type;
    CComVariant first;
    CComVariant body;
    HRESULT expected;
  } cases[] = {
      {"a face for the body", Line(1), kBendPartDefinitionType2, CComVariant(L"1 cm"),
       CComVariant(face.Object()), E_INVALIDARG},
      {"an unknown definition type", Line(1), 0x14604, CComVariant(L"1 cm"), CComVariant(),
       E_INVALIDARG},
      {"a value of no unit", Line(1), kBendPartDefinitionType2, CComVariant(L"1 kg"), CComVariant(),
       E_INVALIDARG},
      {"a value that is an object", Line(1), kBendPartDefinitionType2, CComVariant(face.Object()),
       CComVariant(), E_INVALIDARG},
      {"a work axis for the line", axis_, kBendPartDefinitionType2, CComVariant(L"1 cm"),
       CComVariant(), E_INVALIDARG},
  };
  for (const auto& row : cases) {
    EXPECT_HR(Bends()(L"Add", row.line, row.type, row.first, L"45 deg",
                      LONG{kDefaultExtentDirection}, true, row.body, false)
                  .Result(),
              row.expected)
        << row.what;
  }
  // The cast gives the null the type of an object pointer, so it is passed as an object that is
  // missing and not as a number.
  EXPECT_HR(Bends()(L"Add", static_cast<IDispatch*>(nullptr), LONG{kBendPartDefinitionType2}, 1.0,
                    1.0, LONG{kDefaultExtentDirection}, true, CComVariant(), false)
                .Result(),
            E_INVALIDARG);
  // Read after all the refusals, so a bend left behind by one of them would show here.
  EXPECT_EQ(Bends()(L"Count").Integer(), 0);
}

TEST_F(BendPartTest, ThroughAnOccurrenceItIsAProxy) {
  const Late bend = AddBend();
  ASSERT_OK(bend.Result());
  const TestDocument assembly = NewAssembly();
  const CComPtr<ComponentOccurrence> occurrence = assembly.Place(part_, 10, 0, 0);
  const Late seen(ProxyOf<IDispatch>(bend.Object(), occurrence));
  EXPECT_EQ(seen(L"Type").Integer(), kBendPartFeatureProxyObject);
  EXPECT_TRUE(IsSameObject(seen(L"NativeObject").Object(), bend.Object()));
  // The line comes back as a proxy as well, seen through the same occurrence, and its native
  // object is the line in the part.
  EXPECT_TRUE(IsSameObject(seen(L"BendLine")(L"NativeObject").Object(), Line(1).Object()));
}

// A line of another part's sketch, with no body named, bends nothing in either part.
TEST_F(BendPartTest, ALineOfAnotherPartMakesNoBend) {
  const TestDocument other = NewPart();
  // The other part gets a solid of its own, so the refusal cannot come from a lack of something to
  // bend there.
  AddBlock(other, 1, 1, 1);
  const Late otherPart(other.Script());
  const Late sketch = otherPart(L"Sketches")(L"Add", otherPart(L"WorkPlanes")(L"Item", 3));
  const Late line = sketch(L"SketchLines")(L"AddByTwoPoints", Point2(0, 0), Point2(1, 0));
  ASSERT_OK(line.Result());
  EXPECT_HR(Bends()(L"Add", line, LONG{kBendPartDefinitionType3}, L"5 mm", 2.0,
                    LONG{kSymmetricExtentDirection}, true, CComVariant(), false)
                .Result(),
            E_INVALIDARG);
  EXPECT_EQ(Bends()(L"Count").Integer(), 0);
  // Both parts are counted, since a bend made in the line's own part would be missed by looking at
  // this one alone.
  EXPECT_EQ(otherPart(L"PartFeatures")(L"BendPartFeatures")(L"Count").Integer(), 0);
}
