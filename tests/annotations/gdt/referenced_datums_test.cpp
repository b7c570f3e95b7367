// The datums that a frame's line refers to: one object for each entry of its compartments, which
// follows its entry when others are removed, merged or split.

#include "annotations/gdt/specification_test.h"
#include "idl/annotations/gdt/feature_control_frames.h"

namespace {

class ReferencedDatumsTest : public SpecificationTest {
 protected:
  // The label of the datum, then of the co-datum, of an entry.
  static std::wstring LabelsOf(const Late& entry) {
    const Late datums = entry(L"Datums");
    std::wstring labels;
    for (LONG index = 1; index <= datums(L"Count").Integer(); ++index) {
      const auto* datum =
          KxMetaCast<DUx3daDatumCollector>(ModelObjectOf(datums(L"Item", index).Object()));
      labels += datum ? datum->GetLabel() : L"?";
    }
    return labels;
  }
  // Each entry's labels, with a bar before a second entry of its compartment.
  static std::wstring EntriesOf(const Late& referenced) {
    std::wstring entries;
    for (LONG index = 1; index <= referenced(L"Count").Integer(); ++index) {
      const Late entry = referenced(L"Item", index);
      entries += (entry(L"IsSecondEntry").Flag() ? L"|" : L" ") + LabelsOf(entry);
    }
    return entries;
  }
};

TEST_F(ReferencedDatumsTest, DatumsFillTheCompartmentsThenTheirSecondEntries) {
  const Late specification = TransientSpecifications()(L"Add", LONG{kSpecificationGroup0}, 16, 0.1);
  const Late referenced = specification(L"ReferencedDatums");
  EXPECT_EQ(referenced(L"Type").Integer(), kModelFCFReferencedDatumsObject);
  for (const wchar_t* label : {L"A", L"B", L"C", L"D", L"E", L"F"}) {
    const Late entry = referenced(L"Add", Datums({label}));
    ASSERT_OK(entry.Result());
    EXPECT_EQ(entry(L"Type").Integer(), kModelFCFReferencedDatumObject);
    EXPECT_EQ(LabelsOf(entry), label);
  }
  EXPECT_EQ(EntriesOf(referenced), L" A|D B|E C|F");
  EXPECT_HR(referenced(L"Add", Datums({L"A"})).Result(), E_FAIL);
  EXPECT_TRUE(
      IsSameObject(referenced(L"Item", LONG{2}).Object(), referenced(L"Item", LONG{2}).Object()));
  EXPECT_TRUE(
      IsSameObject(referenced(L"Item", LONG{1})(L"Parent").Object(), specification.Object()));
  EXPECT_HR(referenced(L"Item", LONG{0}).Result(), E_INVALIDARG);
  EXPECT_HR(referenced(L"Item", LONG{7}).Result(), E_INVALIDARG);

  // A list of one or two datums, identifiers or targets, and nothing else.
  const Late other = TransientSpecifications()(L"Add", LONG{kSpecificationGroup0}, 16, 0.1);
  const Late datums = other(L"ReferencedDatums");
  EXPECT_HR(datums(L"Add", Datums({L"A", L"B", L"C"})).Result(), E_INVALIDARG);
  EXPECT_HR(datums(L"Add", Datums({})).Result(), E_INVALIDARG);
  const Late faces = Late(host_.p)(L"NewCollection");
  ASSERT_OK(faces(L"Add", block_(L"Faces")(L"Item", LONG{1})).Result());
  EXPECT_HR(datums(L"Add", faces).Result(), E_INVALIDARG);
  EXPECT_EQ(datums(L"Count").Integer(), 0);
  const Late pair = datums(L"Add", Datums({L"A", L"B"}));
  EXPECT_EQ(LabelsOf(pair), L"AB");
  const Late byDatum = Late(host_.p)(L"NewCollection");
  ASSERT_OK(byDatum(L"Add", IdentifierObject(L"C")(L"Datum")).Result());
  EXPECT_EQ(LabelsOf(datums(L"Add", byDatum)), L"C");
  EXPECT_EQ(EntriesOf(datums), L" AB C");
}

// A compartment that lost its datum is filled before a new one is made.
TEST_F(ReferencedDatumsTest, ACompartmentWithoutADatumIsFilledFirst) {
  UCx3daGDTDataRow row = Row(5, 0.1, {{L"B"}, {L"C"}});
  row.data.datums[0].first.datum = {};
  DUx3daGDTConstraint* frame = AddFrame({row});
  const Late referenced = SpecificationsOf(frame)(L"Item", LONG{1})(L"ReferencedDatums");
  EXPECT_EQ(EntriesOf(referenced), L" C");
  const Late added = referenced(L"Add", Datums({L"A"}));
  ASSERT_OK(added.Result());
  EXPECT_FALSE(added(L"IsSecondEntry").Flag());
  EXPECT_EQ(EntriesOf(referenced), L" A C");
  EXPECT_EQ(LineOf(frame).datums.size(), 2u);
  EXPECT_EQ(LineOf(frame).datums[0].first.datum.get(), NameOf(L"A"));
}

// A removed first entry takes its compartment with it; the objects of what went are detached.
TEST_F(ReferencedDatumsTest, RemovingAFirstEntryTakesItsCompartmentAndItsObjects) {
  DUx3daGDTConstraint* frame = AddFrame({Row(5, 0.1, {{L"A"}, {L"B", L"C"}, {L"D"}})});
  const Late referenced = SpecificationsOf(frame)(L"Item", LONG{1})(L"ReferencedDatums");
  ASSERT_EQ(EntriesOf(referenced), L" A B|C D");
  const Late a = referenced(L"Item", LONG{1});
  const Late b = referenced(L"Item", LONG{2});
  const Late c = referenced(L"Item", LONG{3});
  const Late d = referenced(L"Item", LONG{4});

  ASSERT_OK(b(L"Delete").Result());
  EXPECT_EQ(EntriesOf(referenced), L" A D");
  EXPECT_EQ(LineOf(frame).datums.size(), 2u);
  for (const Late& gone : {b, c}) {
    EXPECT_HR(gone(L"Datums").Result(), E_FAIL);
    EXPECT_HR(gone(L"Delete").Result(), E_FAIL);
    EXPECT_HR(gone.Put(L"Modifier93", true), E_FAIL);
    EXPECT_FALSE(gone(L"Modifier93").Flag());
  }
  EXPECT_TRUE(c(L"IsSecondEntry").Flag());
  EXPECT_TRUE(IsSameObject(referenced(L"Item", LONG{2}).Object(), d.Object()));
  EXPECT_EQ(LabelsOf(a), L"A");

  // A second entry goes alone; undo brings the entries back, not the detached objects.
  ASSERT_OK(Document()(L"Undo").Result());
  EXPECT_EQ(EntriesOf(referenced), L" A B|C D");
  EXPECT_HR(b(L"Datums").Result(), E_FAIL);
  ASSERT_OK(referenced(L"Item", LONG{3})(L"Delete").Result());
  EXPECT_EQ(EntriesOf(referenced), L" A B D");
  EXPECT_EQ(LineOf(frame).datums.size(), 3u);
}

// Merging makes an entry the second one of the compartment before; splitting undoes that.
TEST_F(ReferencedDatumsTest, AnEntryMergesWithTheCompartmentBeforeAndSplitsAgain) {
  DUx3daGDTConstraint* frame = AddFrame({Row(5, 0.1, {{L"A"}, {L"B"}, {L"C"}})});
  const Late referenced = SpecificationsOf(frame)(L"Item", LONG{1})(L"ReferencedDatums");
  const Late a = referenced(L"Item", LONG{1});
  const Late b = referenced(L"Item", LONG{2});
  const Late c = referenced(L"Item", LONG{3});
  EXPECT_HR(a.Put(L"IsSecondEntry", true), E_FAIL);
  ASSERT_OK(b.Put(L"IsSecondEntry", true));
  EXPECT_EQ(EntriesOf(referenced), L" A|B C");
  EXPECT_EQ(LineOf(frame).datums.size(), 2u);
  EXPECT_TRUE(IsSameObject(referenced(L"Item", LONG{3}).Object(), c.Object()));
  EXPECT_EQ(LabelsOf(c), L"C");
  EXPECT_HR(c.Put(L"IsSecondEntry", true), E_FAIL);

  ASSERT_OK(b.Put(L"IsSecondEntry", false));
  EXPECT_EQ(EntriesOf(referenced), L" A B C");
  EXPECT_FALSE(b(L"IsSecondEntry").Flag());
  ASSERT_OK(b.Put(L"IsSecondEntry", false));

  // A split needs room for a fourth compartment.
  const Late fourth = referenced(L"Add", Datums({L"D"}));
  EXPECT_EQ(EntriesOf(referenced), L" A|D B C");
  EXPECT_HR(fourth.Put(L"IsSecondEntry", false), E_FAIL);
}

// The modifiers that an entry shows are its co-datum's while it has one.
TEST_F(ReferencedDatumsTest, ModifiersActOnTheListThatTheEntryShows) {
  DUx3daGDTConstraint* frame = AddFrame({Row(5, 0.1, {{L"A"}})});
  const Late entry =
      SpecificationsOf(frame)(L"Item", LONG{1})(L"ReferencedDatums")(L"Item", LONG{1});
  ASSERT_OK(entry.Put(L"Datums", Datums({L"A", L"B"})));
  ASSERT_OK(entry.Put(L"Modifier93", true));
  ASSERT_OK(entry.Put(L"ModifierPair", LONG{kDatumModifierPair58}));
  ASSERT_OK(entry.Put(L"ModifierTriple", LONG{kDatumModifierTriple52}));
  ASSERT_OK(entry.Put(L"MaterialCondition", LONG{kMaximumMaterialGdtSymbol}));
  EXPECT_HR(entry.Put(L"ModifierPair", LONG{0x20904}), E_INVALIDARG);
  const DUx3daGDTDatumData& shown = LineOf(frame).datums.at(0).first;
  EXPECT_EQ(shown.coDatum.get(), NameOf(L"B"));
  EXPECT_TRUE(shown.datumModifiers.empty());
  EXPECT_EQ(shown.coDatumModifiers, (std::vector<std::int32_t>{93, 58, 52, 16}));

  // A single datum takes the list over, so the flags read the same.
  ASSERT_OK(entry.Put(L"Datums", Datums({L"C"})));
  EXPECT_EQ(LabelsOf(entry), L"C");
  EXPECT_TRUE(entry(L"Modifier93").Flag());
  EXPECT_EQ(entry(L"ModifierPair").Integer(), kDatumModifierPair58);
  EXPECT_EQ(entry(L"ModifierTriple").Integer(), kDatumModifierTriple52);
  EXPECT_EQ(entry(L"MaterialCondition").Integer(), kMaximumMaterialGdtSymbol);
  EXPECT_EQ(LineOf(frame).datums.at(0).first.datumModifiers.size(), 4u);

  // The datum as its own co-datum hides the datum's modifiers until it is undone.
  EXPECT_FALSE(entry(L"CoDatumIsDatum").Flag());
  ASSERT_OK(entry.Put(L"CoDatumIsDatum", true));
  EXPECT_TRUE(entry(L"CoDatumIsDatum").Flag());
  EXPECT_FALSE(entry(L"Modifier93").Flag());
  ASSERT_OK(entry.Put(L"CoDatumIsDatum", false));
  EXPECT_TRUE(entry(L"Modifier93").Flag());

  // The material condition's value is group A's, and there only while a condition is shown.
  EXPECT_DOUBLE_EQ(entry(L"MaterialConditionValue").Number(), 0.0);
  EXPECT_HR(entry.Put(L"MaterialConditionValue", 0.5), E_FAIL);
  EXPECT_FALSE(entry(L"Modifier41").Flag());
  UseStandard(7);
  ASSERT_OK(entry.Put(L"MaterialConditionValue", 0.5));
  EXPECT_DOUBLE_EQ(entry(L"MaterialConditionValue").Number(), 0.5);
  EXPECT_EQ(entry(L"ModifierPair").Integer(), kNoDatumModifierPair);
  EXPECT_HR(entry.Put(L"Modifier59", true), E_FAIL);
  ASSERT_OK(entry.Put(L"Modifier41", true));
  ASSERT_OK(entry.Put(L"MaterialCondition", LONG{kNoGdtSymbol}));
  EXPECT_DOUBLE_EQ(entry(L"MaterialConditionValue").Number(), 0.0);
  EXPECT_HR(entry.Put(L"MaterialConditionValue", 0.7), E_FAIL);
  ASSERT_OK(entry.Put(L"EntryFlag", true));
  EXPECT_TRUE(LineOf(frame).datums.at(0).first.flag);

  // Every change was one edit of the frame.
  for (int undo = 0; undo < 3; ++undo) {
    ASSERT_OK(Document()(L"Undo").Result());
  }
  EXPECT_DOUBLE_EQ(entry(L"MaterialConditionValue").Number(), 0.5);
  EXPECT_FALSE(entry(L"EntryFlag").Flag());
}

}  // namespace
