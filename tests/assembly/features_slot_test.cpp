#include "assembly/features_placed_fixture.h"
#include "idl/features/extents.h"
#include "idl/features/placed/slots.h"

namespace {

const CComVariant kMissing = CComVariant::Missing();

// A slot of the assembly 0.5 wide and 2 long at Q on the top of B.
class AssemblySlotTest : public AssemblyPlacedFeatureTest {
 protected:
  Late Slots() const { return Features()(L"SlotFeatures"); }
  Late Definition() const {
    const Late placement = Slots()(L"CreateSketchSlotPlacementDefinition", Collection({q_}),
                                   kMissing, kMissing, kMissing, kMissing);
    return Slots()(L"CreateSlotDefinition", placement, LONG{kSlotEndFillet2}, 0.5, 2.0, kMissing,
                   kMissing);
  }
};

TEST_F(AssemblySlotTest, ASlotIsListedApartFromTheHoles) {
  EXPECT_EQ(Slots()(L"Type").Integer(), kSlotFeaturesObject);
  EXPECT_EQ(Slots()(L"Count").Integer(), 0);
  const Late definition = Definition();
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"AffectedOccurrences")(L"Count").Integer(), 0);
  EXPECT_HR(definition.Put(L"AffectedOccurrences", Collection({block_})), E_INVALIDARG);
  ASSERT_OK(definition.Put(L"AffectedOccurrences", Collection({b_})));
  ASSERT_EQ(definition(L"AffectedOccurrences")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(definition(L"AffectedOccurrences")(L"Item", 1), b_));

  const Late slot = Slots()(L"Add", definition);
  ASSERT_OK(slot.Result());
  EXPECT_EQ(slot(L"Type").Integer(), kSlotFeatureObject);
  EXPECT_EQ(Slots()(L"Count").Integer(), 1);
  EXPECT_EQ(Holes()(L"Count").Integer(), 0);
  EXPECT_EQ(Features()(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(Slots()(L"Item", 1), slot));
  EXPECT_TRUE(Same(Features()(L"Item", 1), slot));
  EXPECT_TRUE(Same(Slots()(L"Item", slot(L"Name").Text().c_str()), slot));
  const Late participants = slot(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(participants(L"Item", 1), b_));
  // This modeler does not cut a slot, so what it changes cannot be measured.
  EXPECT_HR(VolumeResult(), E_FAIL);

  // Its live definition reads its primitive and changes its participants in one edit.
  const Late live = slot(L"Definition");
  ASSERT_OK(live.Result());
  EXPECT_TRUE(Same(slot(L"Definition"), live));
  EXPECT_NEAR(live(L"Width")(L"Value").Number(), 0.5, 1e-12);
  EXPECT_EQ(live(L"ExtentType").Integer(), kThroughAllExtent);
  EXPECT_EQ(live(L"Extent")(L"Type").Integer(), 0x5008300);
  EXPECT_HR(live(L"AffectedBodies").Result(), E_NOTIMPL);
  EXPECT_HR(live.Put(L"AffectedBodies", Collection({})), E_NOTIMPL);
  EXPECT_HR(live.Put(L"AffectedOccurrences", Collection({})), E_FAIL);
  ASSERT_OK(live.Put(L"AffectedOccurrences", Collection({a_})));
  ASSERT_EQ(slot(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(slot(L"Participants")(L"Item", 1), a_));
  ASSERT_OK(live.Put(L"AffectedOccurrences", Collection({a_, b_})));
  EXPECT_EQ(slot(L"Participants")(L"Count").Integer(), 2);
  ASSERT_OK(Assembly()(L"Undo").Result());
  ASSERT_EQ(slot(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(slot(L"Participants")(L"Item", 1), a_));
  ASSERT_EQ(live(L"AffectedOccurrences")(L"Count").Integer(), 1);

  // A copy takes the occurrences with it, and a redefinition reaches the primitive.
  const Late copy = live(L"Copy");
  ASSERT_OK(copy.Result());
  EXPECT_EQ(copy(L"AffectedOccurrences")(L"Count").Integer(), 1);
  ASSERT_OK(copy.Put(L"Width", 0.75));
  ASSERT_OK(slot.Put(L"Definition", copy));
  EXPECT_NEAR(live(L"Width")(L"Value").Number(), 0.75, 1e-12);
  ASSERT_OK(slot.Put(L"Suppressed", true));
  EXPECT_NEAR(Volume(), 64, 1e-9);
}

// Without occurrences named, a slot takes those that it meets.
TEST_F(AssemblySlotTest, ASlotWithoutOccurrencesTakesThoseItMeets) {
  const Late slot = Slots()(L"Add", Definition());
  ASSERT_OK(slot.Result());
  EXPECT_EQ(slot(L"Participants")(L"Count").Integer(), 2);
  ASSERT_OK(slot(L"RemoveParticipant", a_).Result());
  EXPECT_EQ(slot(L"Participants")(L"Count").Integer(), 1);
}

// A participant whose occurrence was deleted inside a placed assembly is listed by none, and a
// list of occurrences given drops it, so undoing the delete does not bring it back.
TEST_F(AssemblySlotTest, AListGivenDropsAParticipantThatLeadsNowhere) {
  const Late slot = Slots()(L"Add", Definition());
  ASSERT_OK(slot.Result());
  const Late live = slot(L"Definition");
  const TestDocument inner = NewAssembly();
  const Late innermost(inner.Place(part_, 0, 0, 0));
  const Late held(assembly_.Place(inner, 0, 0, 4));
  const Late nested = held(L"CreateGeometryProxy", innermost);
  ASSERT_OK(live.Put(L"AffectedOccurrences", Collection({a_, nested})));
  ASSERT_EQ(slot(L"Participants")(L"Count").Integer(), 2);
  ASSERT_OK(innermost(L"Delete").Result());
  EXPECT_EQ(slot(L"Participants")(L"Count").Integer(), 1);
  ASSERT_OK(live.Put(L"AffectedOccurrences", Collection({a_})));
  ASSERT_OK(Late(inner.Script())(L"Undo").Result());
  ASSERT_EQ(slot(L"Participants")(L"Count").Integer(), 1);
  EXPECT_TRUE(Same(slot(L"Participants")(L"Item", 1), a_));
}

// A hole made before the slot also changes A and B; given the occurrences that it has, the slot
// keeps its participants as they stand.
TEST_F(AssemblySlotTest, ASlotGivenItsOwnOccurrencesKeepsThemBesideAHole) {
  ASSERT_OK(ThroughHole().Result());
  const Late slot = Slots()(L"Add", Definition());
  ASSERT_OK(slot.Result());
  const Late live = slot(L"Definition");
  ASSERT_OK(live.Put(L"AffectedOccurrences", Collection({a_, b_})));
  const Late participants = slot(L"Participants");
  ASSERT_EQ(participants(L"Count").Integer(), 2);
  EXPECT_TRUE(Same(participants(L"Item", 1), a_));
  EXPECT_TRUE(Same(participants(L"Item", 2), b_));
  // Nothing was edited, so an undo takes the slot away.
  ASSERT_OK(Assembly()(L"Undo").Result());
  EXPECT_EQ(Slots()(L"Count").Integer(), 0);
}

}  // namespace
