/*
 * Checks the inputs of a qStamp definition, before placing and after. On a fresh definition they
 * can be filled in without an edit of the part; placing turns the typed value into a parameter of
 * the model, and from then on the value is changed through that parameter. The inputs of a placed
 * qStamp are held across edits and undo, and answer for as long as the qStamp has an input of
 * their kind in that position. SeedTemplate gives most tests the same five inputs in a fixed
 * order.
 */
#include "idl/features/patterns/qstamp.h"
#include "tabledriven/qstamp_test.h"

namespace {

class QStampInputsTest : public QStampTest {
 protected:
  Late Stamps() const { return Part()(L"PartFeatures")(L"qStampFeatures"); }

  // A template of a parameter and one input of every other kind, under the file name.
  static void SeedTemplate(const std::wstring& fileName) {
    KxqStampTemplate stamp;
    stamp.fileName = fileName;
    stamp.sourceName = L"Boss";
    // The kind is left at its default, which is the parameter input; the loop below sets the other
    // four.
    KxqStampInputModel depth;
    depth.name = L"Depth";
    depth.text = L"How deep";
    depth.code = 7;
    depth.parameterText = L"Depth of the boss";
    depth.expression = L"5 mm";
    depth.listItems = {L"5 mm", L"8 mm"};
    depth.strings = {L"a", L"b", L"c", L"d"};
    stamp.inputs.push_back(depth);
    // The order here fixes the indexes used in the tests: entity 2, sketch plane 3, work plane 4
    // and vector 5, after the parameter at 1.
    for (const KxqStampInputKind kind :
         {KxqStampInputKind::kEntity, KxqStampInputKind::kSketchPlane,
          KxqStampInputKind::kWorkPlane, KxqStampInputKind::kVector}) {
      KxqStampInputModel input;
      input.kind = kind;
      // The kind's number makes each name distinct, and a later test builds the same name again to
      // compare.
      input.name = L"Pick " + std::to_wstring(static_cast<LONG>(kind));
      stamp.inputs.push_back(input);
    }
    KxSeedqStampTemplate(stamp);
  }
};

TEST_F(QStampInputsTest, AFreshDefinitionKeepsWhatIsPickedAndTypedWithoutATransaction) {
  SeedTemplate(L"inputs-boss.qst");
  const Late definition = Stamps()(L"CreateqStampDefinition", L"inputs-boss.qst");
  const Late inputs = definition(L"qStampInputs");
  ASSERT_OK(inputs.Result());
  // Each request gives a new collection object, so identity cannot be used to compare collections.
  EXPECT_NE(definition(L"qStampInputs").Object(), inputs.Object());
  EXPECT_EQ(inputs(L"Type").Integer(), kqStampInputsObject);
  ASSERT_EQ(inputs(L"Count").Integer(), 5);
  const LONG kinds[] = {kqStampParameterInputObject, kqStampEntityInputObject,
                        kqStampSketchPlaneInputObject, kqStampWorkPlaneInputObject,
                        kqStampVectorInputObject};
  for (LONG index = 1; index <= 5; ++index) {
    EXPECT_EQ(inputs(L"Item", index)(L"Type").Integer(), kinds[index - 1]) << index;
  }
  // Five inputs counted from 1, so 0 and 6 are the nearest indexes outside.
  for (const LONG index : {0, 6}) {
    EXPECT_HR(inputs(L"Item", index).Result(), E_INVALIDARG) << index;
  }

  const Late depth = inputs(L"Item", LONG{1});
  EXPECT_EQ(depth(L"Name").Text(), L"Depth");
  EXPECT_EQ(depth(L"Text").Text(), L"How deep");
  EXPECT_EQ(depth(L"Code").Integer(), 7);
  EXPECT_EQ(depth(L"ParameterText").Text(), L"Depth of the boss");
  EXPECT_OK(depth(L"Parameter").Result());
  // No parameter exists until the definition is placed; null is a successful answer here.
  EXPECT_EQ(depth(L"Parameter").Object(), nullptr);
  EXPECT_FALSE(depth(L"Flag").Flag());
  EXPECT_EQ(depth(L"Expression").Text(), L"5 mm");
  // Values are in centimetres whatever unit the expression uses: 5 mm reads as 0.5.
  EXPECT_DOUBLE_EQ(depth(L"Value").Number(), 0.5);
  EXPECT_EQ(depth(L"ListCount").Integer(), 2);
  EXPECT_EQ(depth(L"ListItem", LONG{2}).Text(), L"8 mm");
  EXPECT_HR(depth(L"ListItem", LONG{3}).Result(), E_INVALIDARG);
  EXPECT_HR(depth(L"Setting").Result(), E_NOTIMPL);
  EXPECT_HR(depth.Put(L"Expression", L""), E_INVALIDARG);
  // A unit of mass does not fit a length. The refusal must leave the former expression in place,
  // as the next line checks.
  EXPECT_HR(depth.Put(L"Expression", L"5 kg"), E_FAIL);
  EXPECT_EQ(depth(L"Expression").Text(), L"5 mm");
  ASSERT_OK(depth.Put(L"Expression", L"8 mm"));
  EXPECT_DOUBLE_EQ(depth(L"Value").Number(), 0.8);
  // A bare number is taken as centimetres. It is neither of the listed 5 mm and 8 mm, so the list
  // does not limit what can be set.
  ASSERT_OK(depth.Put(L"Value", 1.25));
  EXPECT_DOUBLE_EQ(depth(L"Value").Number(), 1.25);

  const Late plane = Part()(L"WorkPlanes")(L"Item", LONG{1});
  const Late entity = inputs(L"Item", LONG{2});
  EXPECT_EQ(entity(L"Entity").Object(), nullptr);
  // An entity cannot be cleared by writing null; the call is refused.
  EXPECT_HR(entity.Put(L"Entity", CComPtr<IDispatch>()), E_INVALIDARG);
  ASSERT_OK(entity.Put(L"Entity", plane.Object()));
  EXPECT_EQ(entity(L"Entity").Object(), plane.Object());
  const Late sketchPlane = inputs(L"Item", LONG{3});
  ASSERT_OK(sketchPlane.Put(L"Plane", plane.Object()));
  EXPECT_EQ(sketchPlane(L"Plane").Object(), plane.Object());
  const Late host(RunningHost().p);
  EXPECT_OK(sketchPlane(L"SetPlacement", host(L"Point", 1.0, 2.0, 0.0).Object(),
                        host(L"Vector", 1.0, 0.0, 0.0).Object(), 0.5)
                .Result());
  // The work plane stands where a point is expected, and the refusal is that of a missing
  // interface, not of a bad value.
  EXPECT_HR(
      sketchPlane(L"SetPlacement", plane.Object(), host(L"Vector", 1.0, 0.0, 0.0).Object(), 0.5)
          .Result(),
      E_NOINTERFACE);
  ASSERT_OK(sketchPlane.Put(L"Flag", VARIANT_TRUE));
  EXPECT_TRUE(sketchPlane(L"Flag").Flag());
  // A direction is written as an entity and read from a place of its own.
  const Late vector = inputs(L"Item", LONG{5});
  ASSERT_OK(vector.Put(L"Vector", plane.Object()));
  EXPECT_EQ(vector(L"Vector").Object(), nullptr);

  // None of that was an edit of the part, so the definition is still current.
  EXPECT_OK(definition(L"HasTable").Result());

  // Placing gives the stamp a parameter at the typed value, which undo takes away with it.
  const Late placed = Stamps()(L"Add", definition.Object());
  ASSERT_OK(placed.Result());
  // Placing ends the fresh definition's inputs; the values must now be read from the placed
  // qStamp's own definition.
  EXPECT_HR(depth(L"Expression").Result(), E_FAIL);
  const Late own = placed(L"qStampDefinition")(L"qStampInputs");
  ASSERT_EQ(own(L"Count").Integer(), 5);
  const Late placedDepth = own(L"Item", LONG{1});
  const Late parameter = placedDepth(L"Parameter");
  ASSERT_OK(parameter.Result());
  ASSERT_NE(parameter.Object(), nullptr);
  // The last value typed, 1.25, reaches the model, not the template's 0.5 or the 0.8 set in
  // between.
  EXPECT_DOUBLE_EQ(parameter(L"Value").Number(), 1.25);
  // False on the fresh definition and true now, with nobody having written it.
  EXPECT_TRUE(placedDepth(L"Flag").Flag());
  EXPECT_DOUBLE_EQ(placedDepth(L"Value").Number(), 1.25);
  // Once placed, the input is read only; the change has to go through the parameter, as further
  // below.
  EXPECT_HR(placedDepth.Put(L"Expression", L"3 mm"), E_FAIL);
  EXPECT_HR(placedDepth(L"ListCount").Result(), E_FAIL);
  EXPECT_OK(own(L"Item", LONG{2})(L"Entity").Result());
  // The plane picked before placing is not reported back: the entity reads as null, though the
  // call succeeds.
  EXPECT_EQ(own(L"Item", LONG{2})(L"Entity").Object(), nullptr);
  EXPECT_HR(own(L"Item", LONG{2}).Put(L"Entity", plane.Object()), E_FAIL);

  // The placed parameter is the model's: editing it is undone as any edit is.
  ASSERT_OK(parameter.Put(L"Expression", L"2 cm"));
  // 2 cm reads as 2.0 through the input, so it follows the model's parameter and holds no copy of
  // the typed value.
  EXPECT_DOUBLE_EQ(own(L"Item", LONG{1})(L"Value").Number(), 2.0);
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(own(L"Item", LONG{1})(L"Value").Number(), 1.25);
  // The second undo reaches the placing, and the qStamp goes together with its parameter.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Stamps()(L"Count").Integer(), 0);
}

// A placed qStamp's definition takes a new handle after each edit; its inputs keep answering.
TEST_F(QStampInputsTest, APlacedqStampsInputsAnswerAcrossEdits) {
  SeedTemplate(L"inputs-held.qst");
  const Late placed = Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"inputs-held.qst"));
  ASSERT_OK(placed.Result());
  // The collection and both inputs are taken once and held; the checks below do not fetch them
  // again.
  const Late inputs = placed(L"qStampDefinition")(L"qStampInputs");
  const Late depth = inputs(L"Item", LONG{1});
  const Late entity = inputs(L"Item", LONG{2});
  ASSERT_OK(depth.Result());
  const Late parameter = depth(L"Parameter");
  ASSERT_OK(parameter.Result());

  // This edit is what makes the definition's earlier handle stale.
  ASSERT_OK(parameter.Put(L"Expression", L"2 cm"));
  EXPECT_EQ(depth(L"Name").Text(), L"Depth");
  EXPECT_EQ(depth(L"Text").Text(), L"How deep");
  EXPECT_EQ(depth(L"Code").Integer(), 7);
  EXPECT_TRUE(depth(L"Flag").Flag());
  EXPECT_DOUBLE_EQ(depth(L"Value").Number(), 2.0);
  EXPECT_EQ(depth(L"Parameter").Object(), parameter.Object());
  EXPECT_EQ(entity(L"Name").Text(),
            L"Pick " + std::to_wstring(static_cast<LONG>(KxqStampInputKind::kEntity)));
  EXPECT_OK(entity(L"Entity").Result());
  EXPECT_EQ(inputs(L"Count").Integer(), 5);
  ASSERT_OK(Part()(L"Undo").Result());
  // Nothing was typed before placing, so undo returns to the template's 5 mm, which is 0.5.
  EXPECT_DOUBLE_EQ(depth(L"Value").Number(), 0.5);

  // Once the qStamp is gone, so are its inputs.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_HR(depth(L"Name").Result(), E_FAIL);
  EXPECT_HR(depth(L"Value").Result(), E_FAIL);
}

// Pairs an input of a kind outside the known ones with a good one, to show how far the damage of
// the first reaches.
TEST_F(QStampInputsTest, NullsAndUnknownKindsAreRefused) {
  KxqStampTemplate stamp;
  stamp.fileName = L"inputs-odd.qst";
  KxqStampInputModel odd;
  odd.kind = static_cast<KxqStampInputKind>(0x500E700);
  stamp.inputs.push_back(odd);
  KxqStampInputModel depth;
  depth.name = L"Depth";
  depth.expression = L"1 mm";
  // Pushed second, so the good input is item 2 and the unknown one item 1.
  stamp.inputs.push_back(depth);
  KxSeedqStampTemplate(stamp);
  CComPtr<qStampDefinition> definition =
      Stamps()(L"CreateqStampDefinition", L"inputs-odd.qst").As<qStampDefinition>();
  ASSERT_TRUE(definition);
  EXPECT_HR(definition->get_qStampInputs(nullptr), E_INVALIDARG);
  CComPtr<qStampInputs> inputs;
  ASSERT_OK(definition->get_qStampInputs(&inputs));
  EXPECT_HR(inputs->get_Count(nullptr), E_INVALIDARG);
  CComPtr<qStampInput> input;
  // The count includes the unknown input, but no object can be made for it.
  EXPECT_HR(inputs->get_Item(1, &input), E_OUTOFMEMORY);
  CComPtr<IUnknown> enumerator;
  // One input that cannot be made fails the whole enumeration, although the second is good; no
  // partial list is handed out.
  EXPECT_HR(inputs->get__NewEnum(&enumerator), E_OUTOFMEMORY);
  EXPECT_EQ(enumerator, nullptr);
  // The failed call left the pointer null, which it must be here, as CComPtr asserts that in debug
  // builds when its address is taken. The good input is still reachable by index.
  ASSERT_OK(inputs->get_Item(2, &input));
  // The kind of an input shows in the interface it offers: a parameter input does not answer as an
  // entity input.
  EXPECT_TRUE(CComQIPtr<qStampParameterInput>(input));
  EXPECT_FALSE(CComQIPtr<qStampEntityInput>(input));
  CComQIPtr<qStampParameterInput> parameter(input);
  EXPECT_HR(parameter->get_Value(nullptr), E_INVALIDARG);
  BSTR one = nullptr;
  BSTR two = nullptr;
  BSTR three = nullptr;
  // A single null among the four out pointers is enough for a refusal.
  EXPECT_HR(parameter->GetStrings(&one, &two, &three, nullptr), E_INVALIDARG);
  EXPECT_HR(parameter->get_ListItem(0, &one), E_INVALIDARG);
}

}  // namespace

namespace {

// A template put in the placed qStamp's place may have another kind of input where a held one
// was: that input is gone, and undo brings it back.
TEST_F(QStampInputsTest, AHeldInputOfAReplacedTemplateIsGone) {
  SeedTemplate(L"inputs-replaced.qst");
  KxqStampTemplate picked;
  picked.fileName = L"inputs-picked.qst";
  // The only input is an entity, so position 1 changes its kind from parameter to entity on
  // replacement.
  picked.inputs.resize(1);
  picked.inputs[0].kind = KxqStampInputKind::kEntity;
  picked.inputs[0].name = L"Face";
  KxSeedqStampTemplate(picked);
  const Late placed = Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"inputs-replaced.qst"));
  ASSERT_OK(placed.Result());
  // Held across the replacement and the undo; it must fail in between and then answer again
  // without being fetched anew.
  const Late depth = placed(L"qStampDefinition")(L"qStampInputs")(L"Item", LONG{1});
  EXPECT_EQ(depth(L"Name").Text(), L"Depth");

  ASSERT_OK(placed(L"TemplateDescriptor")(L"Replace", L"inputs-picked.qst").Result());
  // Position 1 still has an input, but of another kind, so the held one must fail and not answer
  // with the name Face.
  EXPECT_HR(depth(L"Name").Result(), E_FAIL);
  EXPECT_HR(depth(L"Parameter").Result(), E_FAIL);
  EXPECT_EQ(placed(L"qStampDefinition")(L"qStampInputs")(L"Item", LONG{1})(L"Name").Text(),
            L"Face");
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(depth(L"Name").Text(), L"Depth");
}

}  // namespace
