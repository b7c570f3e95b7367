/*
 * Checks the qStamp features of a part: making a definition from a template's file name, placing
 * it, and reading the placed qStamp back by index, name and enumeration. A definition made from a
 * file is tied to the transaction it was made in, while the one asked of a placed qStamp lasts as
 * long as that qStamp does. Behind definitions stand numbered handles of the document's table
 * service, so the tests also check that a definition stays within its part and that handles are
 * given back. The last test covers a part that has been closed.
 */
#include "apikit/document_support.h"
#include "idl/features/patterns/qstamp.h"
#include "tabledriven/qstamp_test.h"
#include "tablesvc/table_service.h"

namespace {

class QStampFeaturesTest : public QStampTest {
 protected:
  Late Stamps() const { return Part()(L"PartFeatures")(L"qStampFeatures"); }
};

TEST_F(QStampFeaturesTest, ADefinitionOfAFileIsPlacedAsAReferenceFeature) {
  KxSeedqStampTemplate(L"features-boss.qst", L"Boss", true, L"A round boss");
  ASSERT_OK(Stamps().Result());
  EXPECT_EQ(Stamps()(L"Type").Integer(), kqStampsObject);
  EXPECT_EQ(Stamps()(L"Count").Integer(), 0);
  EXPECT_HR(Stamps()(L"CreateqStampDefinition", L"features-none.qst").Result(), E_FAIL);

  // Written in other letter case than it was seeded, so the lookup of file names must ignore case.
  const Late definition = Stamps()(L"CreateqStampDefinition", L"FEATURES-BOSS.qst");
  ASSERT_OK(definition.Result());
  EXPECT_EQ(definition(L"Type").Integer(), kqStampDefinitionObject);
  EXPECT_TRUE(definition(L"DefinitionFlag").Flag());
  EXPECT_EQ(definition(L"DefinitionText").Text(), L"A round boss");
  EXPECT_FALSE(definition(L"HasTable").Flag());
  // Having no table is a successful answer of null, not an error.
  EXPECT_OK(definition(L"qStampTable").Result());
  EXPECT_EQ(definition(L"qStampTable").Object(), nullptr);
  EXPECT_EQ(definition(L"ActiveTableRow").Object(), nullptr);

  const Late placed = Stamps()(L"Add", definition.Object());
  ASSERT_OK(placed.Result());
  EXPECT_EQ(placed(L"Type").Integer(), kqStampObject);
  EXPECT_EQ(Stamps()(L"Count").Integer(), 1);
  EXPECT_EQ(Stamps()(L"Item", LONG{1}).Object(), placed.Object());
  // Kept in a variable because the same name is looked up again among the part's reference
  // features.
  const std::wstring name = placed(L"Name").Text();
  EXPECT_EQ(Stamps()(L"Item", name).Object(), placed.Object());
  EXPECT_HR(Stamps()(L"Item", L"no such stamp").Result(), E_FAIL);
  {
    CComPtr<IUnknown> enumerator;
    // Reads the raw enumerator. Two items are asked for and one exists, so Next must answer
    // S_FALSE with a count of 1.
    ASSERT_OK(Stamps().As<qStamps>()->get__NewEnum(&enumerator));
    CComPtr<IEnumVARIANT> items = As<IEnumVARIANT>(enumerator);
    ASSERT_TRUE(items);
    VARIANT fetched[2] = {};
    ULONG count = 0;
    EXPECT_HR(items->Next(2, fetched, &count), S_FALSE);
    ASSERT_EQ(count, 1u);
    EXPECT_TRUE(IsSameObject(fetched[0].pdispVal, placed.Object()));
    // The enumerator hands out a reference with each item, and clearing the variant releases it.
    VariantClear(&fetched[0]);
  }
  // Indexes start at 1, so with one qStamp both 0 and 2 lie outside. An unknown name gives E_FAIL
  // instead.
  for (const LONG index : {0, 2}) {
    EXPECT_HR(Stamps()(L"Item", index).Result(), E_INVALIDARG) << index;
  }
  // The part's reference features list it under the same name.
  EXPECT_EQ(Part()(L"PartFeatures")(L"ReferenceFeatures")(L"Item", name).Object(), placed.Object());

  // Its template's descriptor, and a definition of its own that outlives transactions.
  EXPECT_EQ(placed(L"TemplateDescriptor")(L"SourceName").Text(), L"Boss");
  const Late own = placed(L"qStampDefinition");
  ASSERT_OK(own.Result());
  // Repeated requests give the same definition object, unlike a component's Definition.
  EXPECT_EQ(placed(L"qStampDefinition").Object(), own.Object());
  EXPECT_EQ(own(L"DefinitionText").Text(), L"A round boss");
  EXPECT_OK(placed(L"Sketches").Result());
  EXPECT_EQ(placed(L"Sketches").Object(), nullptr);

  // The definition of the file belonged to its transaction; the placed one's lives on.
  EXPECT_HR(definition(L"DefinitionText").Result(), E_FAIL);
  EXPECT_HR(definition(L"HasTable").Result(), E_FAIL);
  // Type still answers after the definition has lapsed, so it cannot serve as a check that a
  // definition is current.
  EXPECT_EQ(definition(L"Type").Integer(), kqStampDefinitionObject);
  EXPECT_EQ(own(L"DefinitionText").Text(), L"A round boss");

  // Undo removes the qStamp, and the definition taken from it fails from then on.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Stamps()(L"Count").Integer(), 0);
  EXPECT_HR(own(L"DefinitionText").Result(), E_FAIL);
}

// Uses the interface directly to pass nulls, and checks that a refused Add leaves the part
// unchanged.
TEST_F(QStampFeaturesTest, NullsAreRefusedBeforeAnythingIsPlaced) {
  KxSeedqStampTemplate(L"features-rib.qst", L"Rib");
  CComPtr<qStamps> stamps = Stamps().As<qStamps>();
  ASSERT_TRUE(stamps);
  EXPECT_HR(stamps->get_Count(nullptr), E_INVALIDARG);
  CComPtr<qStampDefinition> definition;
  EXPECT_HR(stamps->CreateqStampDefinition(nullptr, &definition), E_INVALIDARG);
  CComBSTR file(L"features-rib.qst");
  EXPECT_HR(stamps->CreateqStampDefinition(file, nullptr), E_INVALIDARG);
  ASSERT_OK(stamps->CreateqStampDefinition(file, &definition));
  EXPECT_HR(stamps->Add(definition, nullptr), E_INVALIDARG);
  // Starts at -1, so that a 0 afterwards must come from the call.
  LONG count = -1;
  ASSERT_OK(stamps->get_Count(&count));
  EXPECT_EQ(count, 0);
  CComPtr<qStamp> placed;
  EXPECT_HR(stamps->Add(nullptr, &placed), E_FAIL);
  EXPECT_HR(definition->get_HasTable(nullptr), E_INVALIDARG);
  EXPECT_HR(definition->put_ActiveTableRow(nullptr), E_INVALIDARG);
}

// Handles are the service's of one document: the same number may name another template in
// another part, so a definition is placed only in its own.
TEST_F(QStampFeaturesTest, ADefinitionOfAnotherPartIsNotPlaced) {
  // Different source names, so that the template placed at the end can be recognised.
  KxSeedqStampTemplate(L"features-own.qst", L"Own");
  KxSeedqStampTemplate(L"features-other.qst", L"Other");
  const Late own = Stamps()(L"CreateqStampDefinition", L"features-own.qst");
  ASSERT_OK(own.Result());
  const TestDocument other = NewPart();
  const Late otherStamps = Late(other.Script())(L"PartFeatures")(L"qStampFeatures");
  const Late foreign = otherStamps(L"CreateqStampDefinition", L"features-other.qst");
  ASSERT_OK(foreign.Result());

  EXPECT_HR(Stamps()(L"Add", foreign.Object()).Result(), E_INVALIDARG);
  EXPECT_EQ(Stamps()(L"Count").Integer(), 0);
  // The refusal did not use the foreign definition up: in its own part it is still placed.
  const Late placed = otherStamps(L"Add", foreign.Object());
  ASSERT_OK(placed.Result());
  EXPECT_EQ(placed(L"TemplateDescriptor")(L"SourceName").Text(), L"Other");
}

// A placed qStamp's definition gives its handle back when it goes, however often it is made, and
// whether or not its stamp is still there.
TEST_F(QStampFeaturesTest, APlacedStampsDefinitionLeavesNoHandleBehind) {
  KxSeedqStampTemplate(L"features-lug.qst", L"Lug", true, L"A lug");
  IKxTableService& service = part_.Service(&_IKxTarvelonDocumentSupport::GetTableService);
  // An estimate of the highest handle issued so far; it bounds the scan below.
  ULONGLONG last = 0;
  const auto open = [&] {
    // Handles are numbered in turn; one that was never issued, or was given back, is refused.
    const Late probe = Stamps()(L"CreateqStampDefinition", L"features-lug.qst");
    EXPECT_OK(probe.Result());
    std::size_t count = 0;
    UTxGUID guid;
    // The scan goes 8 past the estimate, which leaves room for the probes' own handles. After the
    // first placing it covers 1 to 12, after all 1001 it covers 1 to 4012.
    for (ULONGLONG handle = 1; handle <= last + 8; ++handle)
      count += service.GetStampDefinitionTemplate(handle, guid) != E_INVALIDARG ? 1 : 0;
    return count;
  };
  // The definitions live only within this call, so their handles should be back when it returns.
  // The step of 4 must not be less than the handles one call takes, or the scan would end too
  // early.
  const auto placeAndRead = [&] {
    const Late placed =
        Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"features-lug.qst").Object());
    EXPECT_EQ(placed(L"qStampDefinition")(L"DefinitionText").Text(), L"A lug");
    last += 4;
  };
  placeAndRead();
  // The baseline is taken after one placing and includes the probe's handle. The later count
  // includes one too, so the two can be compared directly.
  const std::size_t first = open();
  for (int round = 0; round < 1000; ++round) {
    placeAndRead();
    // Half of the rounds undo the placing and half keep it, which covers definitions with and
    // without their qStamp. At the end 501 qStamps remain, yet no more handles may be open than
    // after the first.
    if (round % 2 == 0) {
      ASSERT_OK(Part()(L"Undo").Result());
    }
  }
  EXPECT_EQ(open(), first);
}

// A part whose listing fails answers that failure, not an empty list.
TEST_F(QStampFeaturesTest, AClosedPartsListingFails) {
  const TestDocument part = NewPart();
  const Late stamps = Late(part.Script())(L"PartFeatures")(L"qStampFeatures");
  ASSERT_OK(stamps.Result());
  // The open part lists nothing, without error, so the failures after the close are not due to its
  // being empty.
  EXPECT_EQ(stamps(L"Count").Integer(), 0);
  ASSERT_OK(part->Close());
  for (const wchar_t* member : {L"Count", L"_NewEnum"}) {
    EXPECT_HR(stamps(member).Result(), E_FAIL) << member;
  }
  // An index outside an empty list would give E_INVALIDARG; E_FAIL shows that the listing itself
  // failed.
  EXPECT_HR(stamps(L"Item", LONG{1}).Result(), E_FAIL);
}

}  // namespace
