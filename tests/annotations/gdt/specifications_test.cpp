// The specifications of a frame's lines: a made frame's read its lines and change them in one
// edit each, following undo; a definition's in memory hold rows of their own.

#include "annotations/gdt/feature_control_frames_scene.h"
#include "annotations/gdt/specification_test.h"
#include "idl/annotations/gdt/feature_control_frames.h"

namespace {

using SpecificationsTest = SpecificationTest;

// The host's code of the characteristic 16 (1 << 4).
constexpr int kSpecPosition = 5;
// A code of the model's line, which a client reads as kMaximumMaterialDatumModifier. It has
// nothing to do with the 16 that clients pass as a geometric characteristic.
constexpr int kSpecMaximumMaterial = 16;

// The frame comes from the service, so the test can hold the model's line next to the client's
// specification and see that a write to one is a change of the other.
TEST_F(SpecificationsTest, AMadeLineIsReadAndChangedThroughItsSpecificationAndFollowsUndo) {
  UCx3daGDTDataRow row = Row(kSpecPosition, 0.1, {{L"A"}});
  row.data.toleranceMaterialCondition = kSpecMaximumMaterial;
  DUx3daGDTConstraint* frame = AddFrame({row});
  const Late specifications = SpecificationsOf(frame);
  EXPECT_EQ(specifications(L"Type").Integer(), kModelFeatureControlFrameSpecificationsObject);
  ASSERT_EQ(specifications(L"Count").Integer(), 1);
  const Late specification = specifications(L"Item", LONG{1});
  // Asking twice for the same index must give the same object, as clients compare objects by
  // identity.
  EXPECT_TRUE(IsSameObject(specification.Object(), specifications(L"Item", LONG{1}).Object()));
  EXPECT_EQ(specification(L"Type").Integer(), kModelFeatureControlFrameSpecificationObject);
  EXPECT_EQ(specification(L"Parent")(L"Type").Integer(), 0x5023600);
  // The row was made with 5 and the client reads 16: a characteristic is a single bit for clients,
  // and the model's code is that bit's position counted from 1, so 1 << 4 is 5.
  EXPECT_EQ(specification(L"GeometricCharacteristic").Integer(), 16);
  EXPECT_EQ(specification(L"ToleranceMaterialCondition").Integer(), kMaximumMaterialDatumModifier);
  EXPECT_EQ(specification(L"SpecificationGroup").Integer(), kSpecificationGroup0);
  EXPECT_EQ(specification(L"ReferencedDatums")(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(specification(L"Tolerance").Number(), 0.1);

  // Each change is one edit of the line, which keeps its identity; a negative tolerance is taken.
  const DUx3daGDTLine* line = frame->DataLines()[0];
  ASSERT_OK(specification.Put(L"Tolerance", 0.2));
  ASSERT_OK(specification.Put(L"Tolerance", -0.5));
  EXPECT_EQ(frame->DataLines()[0], line);
  EXPECT_DOUBLE_EQ(line->GetTolerance(), -0.5);
  // The refused values are codes outside what the property takes. They must leave no undo step,
  // which the count of undos below relies on.
  EXPECT_HR(specification.Put(L"GeometricCharacteristic", LONG{3}), E_INVALIDARG);
  EXPECT_HR(specification.Put(L"ToleranceMaterialCondition", LONG{kDatumModifier1}), E_INVALIDARG);
  EXPECT_HR(specification.Put(L"SpecificationGroup", LONG{0x20605}), E_INVALIDARG);
  ASSERT_OK(specification.Put(L"SpecificationGroup", LONG{kSpecificationGroup3}));
  EXPECT_EQ(line->GetSpecificationGroup(), 3);
  // Three changes were taken: tolerance 0.2, tolerance -0.5 and group 3. Two undos take back the
  // group and the -0.5, so the tolerance is 0.2 again and the group is the first one.
  ASSERT_OK(Document()(L"Undo").Result());
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(specification(L"Tolerance").Number(), 0.2);
  EXPECT_EQ(specification(L"SpecificationGroup").Integer(), kSpecificationGroup0);

  // The internal name is the line's persistent id, which a client may give.
  const std::wstring name = specification(L"InternalName").Text();
  // A GUID in braces has this length: 32 digits, 4 hyphens and 2 braces.
  EXPECT_EQ(name.size(), 38u);
  // Empty arguments are accepted and the old name is gone, while the line stays the same object in
  // the frame.
  ASSERT_OK(specification(L"SetInternalName", CComVariant(), CComVariant()).Result());
  EXPECT_NE(specification(L"InternalName").Text(), name);
  EXPECT_EQ(frame->DataLines()[0], line);

  // Gone with its frame, and back with undo.
  ASSERT_OK(RDxFragment::DeleteNodes({frame}));
  EXPECT_HR(specification(L"Tolerance").Result(), E_FAIL);
  EXPECT_HR(specification.Put(L"Tolerance", 0.3), E_FAIL);
  EXPECT_HR(specification(L"InternalName").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(specification(L"Tolerance").Number(), 0.2);
}

// Both collections take up to three, check their arguments first and keep the last one.
TEST_F(SpecificationsTest, SpecificationsAreAddedUpToThreeAndTheLastOneStays) {
  // The made frame starts with one line and the definition in memory with no specification; the
  // loop body holds for both, so the two implementations cannot drift apart unnoticed.
  DUx3daGDTConstraint* frame = AddFrame({Row(kSpecPosition, 0.1)});
  for (const Late& specifications : {SpecificationsOf(frame), TransientSpecifications()}) {
    const LONG group = kSpecificationGroup1;
    const auto add = [&](LONG characteristic, double tolerance,
                         LONG inGroup = kSpecificationGroup1) {
      return specifications(L"Add", inGroup, characteristic, tolerance);
    };
    const LONG before = specifications(L"Count").Integer();
    // Add refuses a negative tolerance, although a write to the Tolerance of a made line takes
    // one. Zero is accepted, as the third specification below shows.
    EXPECT_HR(add(16, -0.001).Result(), E_INVALIDARG);
    // A characteristic must be exactly one known bit: 0 has none, 3 has two, and 0x100000 is the
    // bit after 0x80000, which is taken below.
    for (const LONG characteristic : {0, 3, 0x100000}) {
      EXPECT_HR(add(characteristic, 0.1).Result(), E_INVALIDARG);
    }
    EXPECT_HR(add(16, 0.1, 0x20605).Result(), E_INVALIDARG);
    // A refusal must come before anything is added, or the count would have grown here.
    EXPECT_EQ(specifications(L"Count").Integer(), before);

    // One more is added to the made frame and two to the definition, so both hold two before the
    // third.
    while (specifications(L"Count").Integer() < 2) {
      ASSERT_OK(add(1, 0.5).Result());
    }
    const Late third = add(0x80000, 0.0);
    ASSERT_OK(third.Result());
    EXPECT_EQ(third(L"GeometricCharacteristic").Integer(), 0x80000);
    EXPECT_EQ(third(L"SpecificationGroup").Integer(), group);
    // The arguments are good this time, so the full collection answers E_FAIL and not
    // E_INVALIDARG.
    EXPECT_HR(add(1, 0.5).Result(), E_FAIL);
    ASSERT_EQ(specifications(L"Count").Integer(), 3);

    // Deleting the first moves the others up; the deleted one keeps nothing of the frame's.
    const Late first = specifications(L"Item", LONG{1});
    // Read before the deletion, because the second takes index 1 afterwards. In the made frame the
    // tolerances go from 0.1, 0.5, 0.0 to 0.5, 0.0.
    const double second = specifications(L"Item", LONG{2})(L"Tolerance").Number();
    ASSERT_OK(first(L"Delete").Result());
    EXPECT_EQ(specifications(L"Count").Integer(), 2);
    EXPECT_DOUBLE_EQ(specifications(L"Item", LONG{1})(L"Tolerance").Number(), second);
    EXPECT_HR(first(L"Delete").Result(), E_FAIL);
    ASSERT_OK(specifications(L"Item", LONG{1})(L"Delete").Result());
    // The last one cannot be deleted: a collection that has specifications never falls back to
    // none this way.
    EXPECT_HR(specifications(L"Item", LONG{1})(L"Delete").Result(), E_FAIL);
    EXPECT_EQ(specifications(L"Count").Integer(), 1);
    // Indexes run from 1 to the count, so with one left both 2 and 0 are out of range.
    EXPECT_HR(specifications(L"Item", LONG{2}).Result(), E_INVALIDARG);
    EXPECT_HR(specifications(L"Item", LONG{0}).Result(), E_INVALIDARG);
  }
  EXPECT_EQ(frame->DataLines().size(), 1u);
  // Two deletions from the front leave the third line, the one added with tolerance 0.0.
  EXPECT_DOUBLE_EQ(LineOf(frame).tolerance, 0.0);
}

// A new part's standard is of group B; one of type 7 is of group A.
TEST_F(SpecificationsTest, ValuesOfOneStandardGroupReadTheirDefaultsUnderTheOther) {
  UCx3daGDTDataRow row = Row(kSpecPosition, 0.1);
  // Set in the row itself, because a client cannot write FreeState under the new part's standard,
  // as the loop below checks. Reading it still gives the stored value.
  row.data.freeState = true;
  DUx3daGDTConstraint* frame = AddFrame({row});
  const Late made = SpecificationsOf(frame)(L"Item", LONG{1});
  const Late transient = TransientSpecifications()(L"Add", LONG{kSpecificationGroup0}, 16, 0.1);
  EXPECT_TRUE(made(L"FreeState").Flag());
  EXPECT_FALSE(transient(L"FreeState").Flag());
  for (const Late& specification : {made, transient}) {
    EXPECT_HR(specification.Put(L"FreeState", true), E_FAIL);
    EXPECT_HR(specification.Put(L"TangentPlane", true), E_FAIL);
    EXPECT_DOUBLE_EQ(specification(L"ProjectedZoneValue").Number(), 0.0);

    // The combination modifiers: a second one pads the list, a third is one entry.
    ASSERT_OK(specification.Put(L"CombinationModifier2", LONG{kCombinationModifier88}));
    // The list was empty, so writing the second entry makes it {0, 88}, and the 0 in front reads
    // as no modifier.
    EXPECT_EQ(specification(L"CombinationModifier1").Integer(), kNoCombinationModifier);
    EXPECT_EQ(specification(L"CombinationModifier2").Integer(), kCombinationModifier88);
    EXPECT_FALSE(specification(L"HasThirdCombinationModifier").Flag());
    ASSERT_OK(specification.Put(L"HasThirdCombinationModifier", true));
    // Writing true again must add nothing: a single false afterwards has to bring the list back to
    // {0, 88}, which is checked on the line after the loop.
    ASSERT_OK(specification.Put(L"HasThirdCombinationModifier", true));
    EXPECT_TRUE(specification(L"HasThirdCombinationModifier").Flag());
    ASSERT_OK(specification.Put(L"HasThirdCombinationModifier", false));
    EXPECT_HR(specification.Put(L"CombinationModifier1", LONG{0x20805}), E_INVALIDARG);

    // A restricted area of shape 0x20702 has one value; 0x20704 can only be read.
    EXPECT_HR(specification.Put(L"RestrictedAreaShape", LONG{kRestrictedAreaShape3}), E_INVALIDARG);
    // A value can be written only when the current shape has it. With no shape the first value is
    // refused, so the shape has to be set before it.
    EXPECT_HR(specification.Put(L"RestrictedAreaValue1", 1.0), E_FAIL);
    ASSERT_OK(specification.Put(L"RestrictedAreaShape", LONG{kRestrictedAreaShape2}));
    ASSERT_OK(specification.Put(L"RestrictedAreaValue1", 1.5));
    EXPECT_HR(specification.Put(L"RestrictedAreaValue2", 2.0), E_FAIL);
    EXPECT_DOUBLE_EQ(specification(L"RestrictedAreaValue1").Number(), 1.5);
    ASSERT_OK(specification.Put(L"ConstraintModifier91", true));
    ASSERT_OK(specification.Put(L"SecondToleranceMaterialCondition", true));
    EXPECT_TRUE(specification(L"SecondToleranceMaterialCondition").Flag());
  }
  const DUx3daGDTLineData& line = LineOf(frame);
  // The client's values sit on the line as the model's own codes: kRestrictedAreaShape2 as kind 2,
  // and the flag SecondToleranceMaterialCondition as 25.
  EXPECT_EQ(line.combinationModifiers, (std::vector<std::int32_t>{0, 88}));
  EXPECT_EQ(line.constraintModifiers, (std::vector<std::int32_t>{91}));
  EXPECT_EQ(line.restrictedArea.kind, 2);
  EXPECT_EQ(line.toleranceMaterialCondition2, 25);

  // The standard changes under objects that already exist, and the values written above through
  // them must now read as if they were not set.
  UseStandard(7);
  for (const Late& specification : {made, transient}) {
    EXPECT_EQ(specification(L"CombinationModifier2").Integer(), kNoCombinationModifier);
    EXPECT_EQ(specification(L"RestrictedAreaShape").Integer(), kNoRestrictedArea);
    EXPECT_FALSE(specification(L"ConstraintModifier91").Flag());
    // Even false is refused: the standard rules out the property, whatever the value written.
    EXPECT_HR(specification.Put(L"ConstraintModifier91", false), E_FAIL);
    // The reverse of the first loop: under group A the write that failed there is taken. It turns
    // the made line's stored true into false.
    ASSERT_OK(specification.Put(L"FreeState", false));
    EXPECT_FALSE(specification(L"FreeState").Flag());

    // Switching the projected zone off and on again drops its second value.
    EXPECT_HR(specification.Put(L"ProjectedZoneValue", 1.0), E_FAIL);
    // The zone must be on before its values can be written; the write just above fails for that
    // reason alone.
    ASSERT_OK(specification.Put(L"ProjectedZone", true));
    ASSERT_OK(specification.Put(L"ProjectedZoneValue", 1.0));
    ASSERT_OK(specification.Put(L"ProjectedZoneSecondValue", 2.0));
    EXPECT_DOUBLE_EQ(specification(L"ProjectedZoneSecondValue").Number(), 2.0);
    ASSERT_OK(specification.Put(L"ProjectedZone", false));
    ASSERT_OK(specification.Put(L"ProjectedZone", true));
    // The first value outlives the switch, so turning the zone on does not start from an empty
    // zone.
    EXPECT_DOUBLE_EQ(specification(L"ProjectedZoneValue").Number(), 1.0);
    EXPECT_DOUBLE_EQ(specification(L"ProjectedZoneSecondValue").Number(), 0.0);
  }
  EXPECT_FALSE(LineOf(frame).freeState);
  EXPECT_TRUE(LineOf(frame).projectedZone.on);
}

// The merge symbol is refused on the first line and taken on the second, which is why both the
// frame and the definition need two.
TEST_F(SpecificationsTest, TheSecondToleranceAndTheMergeSymbolAreThereWhenAsked) {
  // Rows take the model's codes and Add takes the client's: 5 and 16 name the same characteristic,
  // and 1 is the same in both.
  DUx3daGDTConstraint* frame = AddFrame({Row(kSpecPosition, 0.1), Row(1, 0.2)});
  const Late transients = TransientSpecifications();
  ASSERT_OK(transients(L"Add", LONG{kSpecificationGroup0}, 16, 0.1).Result());
  ASSERT_OK(transients(L"Add", LONG{kSpecificationGroup0}, 1, 0.2).Result());
  for (const auto& [specifications, made] :
       {std::pair{SpecificationsOf(frame), true}, std::pair{transients, false}}) {
    const Late first = specifications(L"Item", LONG{1});
    const Late second = specifications(L"Item", LONG{2});
    EXPECT_FALSE(first(L"HasSecondTolerance").Flag());
    EXPECT_HR(first.Put(L"SecondTolerance", 0.3), E_FAIL);
    // The flag comes first: it brings a second tolerance of 0.0 into being, which can then be
    // written.
    ASSERT_OK(first.Put(L"HasSecondTolerance", true));
    EXPECT_DOUBLE_EQ(first(L"SecondTolerance").Number(), 0.0);
    ASSERT_OK(first.Put(L"SecondTolerance", 0.3));
    EXPECT_DOUBLE_EQ(first(L"SecondTolerance").Number(), 0.3);

    EXPECT_HR(first.Put(L"MergeSymbol", true), E_FAIL);
    EXPECT_FALSE(first(L"MergeSymbol").Flag());
    ASSERT_OK(second.Put(L"MergeSymbol", true));
    EXPECT_TRUE(second(L"MergeSymbol").Flag());
    // The name is a persistent id of a line in the model, so a specification in memory has none to
    // give and fails.
    EXPECT_HR(second(L"InternalName").Result(), made ? S_OK : E_FAIL);
  }
  EXPECT_DOUBLE_EQ(LineOf(frame).tolerance2, 0.3);
  EXPECT_TRUE(LineOf(frame, 1).GetMergeSymbol());

  ASSERT_OK(SpecificationsOf(frame)(L"Item", LONG{1}).Put(L"HasSecondTolerance", false));
  EXPECT_FALSE(LineOf(frame).HasSecondTolerance());
}

// A frame made from rows has one specification per row: what either changes, the other reads.
TEST_F(SpecificationsTest, AMadeFramesRowsAndSpecificationsAreItsLines) {
  const Late definition = TransientDefinition();
  ASSERT_OK(definition(L"Rows")(L"AddWithDatums", LONG{16}, 0.1, LONG{kNoGdtSymbol},
                                LONG{kMaximumMaterialGdtSymbol}, IdentifierObject(L"A"),
                                LONG{kNoGdtSymbol}, NotPassed(), LONG{kNoGdtSymbol}, NotPassed(),
                                LONG{kNoGdtSymbol})
                .Result());
  const Late frame = Annotations()(L"FeatureControlFrames")(L"Add", definition);
  ASSERT_OK(frame.Result());
  const Late row = frame(L"Definition")(L"Rows")(L"Item", LONG{1});
  const Late specification = frame(L"Definition")(L"Specifications")(L"Item", LONG{1});
  // The row was given kMaximumMaterialGdtSymbol. Rows and specifications use different
  // enumerations for one stored condition, and each side must translate it.
  EXPECT_EQ(specification(L"ToleranceMaterialCondition").Integer(), kMaximumMaterialDatumModifier);
  const Late referenced = specification(L"ReferencedDatums");
  ASSERT_EQ(referenced(L"Count").Integer(), 1);
  const Late datums = referenced(L"Item", LONG{1})(L"Datums");
  ASSERT_EQ(datums(L"Count").Integer(), 1);
  // What the client gets back is the collector behind the datum's name, not the identifier that
  // was passed in.
  EXPECT_EQ(ModelObjectOf(datums(L"Item", LONG{1}).Object()),
            Identifier(L"A")->GetNameState()->GetDatumCollector());

  // The tolerance goes from 0.1 to 0.2 through the specification and to 0.3 through the row; the
  // undo takes back only the row's edit and leaves 0.2.
  ASSERT_OK(specification.Put(L"Tolerance", 0.2));
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.2);
  ASSERT_OK(row.Put(L"Tolerance", 0.3));
  EXPECT_DOUBLE_EQ(specification(L"Tolerance").Number(), 0.3);
  ASSERT_OK(Document()(L"Undo").Result());

  // The row, the specification and its referenced datums are held across the deletion. They must
  // fail while the frame is gone and work again, unchanged, when undo returns it.
  ASSERT_OK(frame(L"Delete").Result());
  EXPECT_HR(row(L"Tolerance").Result(), E_FAIL);
  EXPECT_HR(specification(L"Tolerance").Result(), E_FAIL);
  EXPECT_HR(referenced(L"Count").Result(), E_FAIL);
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(Annotations()(L"FeatureControlFrames")(L"Count").Integer(), 1);
  EXPECT_DOUBLE_EQ(row(L"Tolerance").Number(), 0.2);
  EXPECT_DOUBLE_EQ(specification(L"Tolerance").Number(), 0.2);
  EXPECT_EQ(referenced(L"Count").Integer(), 1);
}

// The builder prefers a definition's specifications to its rows, and a copy takes them along.
TEST_F(SpecificationsTest, ADefinitionWithSpecificationsIsBuiltFromThemAndCopiedWithThem) {
  // The row of characteristic 1 and tolerance 0.9 is there to be passed over: the lines built at
  // the end have characteristics 5 and 2.
  const Late definition = TransientDefinition();
  ASSERT_OK(
      definition(L"Rows")(L"Add", LONG{1}, 0.9, LONG{kNoGdtSymbol}, LONG{kNoGdtSymbol}, NotPassed())
          .Result());
  const Late specifications = definition(L"Specifications");
  const Late first = specifications(L"Add", LONG{kSpecificationGroup2}, 16, 0.1);
  // One collection makes one entry: its first datum becomes the compartment's datum and its second
  // the co-datum, as the line shows below.
  ASSERT_OK(first(L"ReferencedDatums")(L"Add", Datums({L"A", L"B"})).Result());
  ASSERT_OK(first.Put(L"CombinationModifier1", LONG{kCombinationModifier89}));
  ASSERT_OK(specifications(L"Add", LONG{kSpecificationGroup0}, 2, 0.2).Result());

  const Late copy = definition(L"Copy");
  // Changed after the copy was taken, so the 0.1 read from the copy shows that it shares no
  // specification with its source.
  ASSERT_OK(first.Put(L"Tolerance", 0.5));
  const Late copied = copy(L"Specifications");
  ASSERT_EQ(copied(L"Count").Integer(), 2);
  EXPECT_DOUBLE_EQ(copied(L"Item", LONG{1})(L"Tolerance").Number(), 0.1);

  const Late frame = Annotations()(L"FeatureControlFrames")(L"Add", copy);
  ASSERT_OK(frame.Result());
  auto* made = KxMetaCast<DUx3daGDTConstraint>(ModelObjectOf(frame.Object()));
  ASSERT_TRUE(made);
  ASSERT_EQ(made->DataLines().size(), 2u);
  const DUx3daGDTLineData& line = LineOf(made);
  EXPECT_EQ(line.specificationGroup, 2);
  EXPECT_EQ(line.geomCharacteristic, 5);
  EXPECT_DOUBLE_EQ(line.tolerance, 0.1);
  // Writing the first modifier pads the list behind it, to {89, 0}.
  EXPECT_EQ(line.combinationModifiers, (std::vector<std::int32_t>{89, 0}));
  ASSERT_EQ(line.datums.size(), 1u);
  EXPECT_EQ(line.datums[0].first.datum.get(), NameOf(L"A"));
  EXPECT_EQ(line.datums[0].first.coDatum.get(), NameOf(L"B"));
  // The client's 2 is 1 << 1, the second bit, and so the model's code is 2 as well.
  EXPECT_EQ(LineOf(made, 1).geomCharacteristic, 2);
}

}  // namespace
