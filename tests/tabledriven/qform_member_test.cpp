/*
 * Makes members from the rows of a factory's table and follows them as the table changes. A member
 * lives in a document of its own with its own copy of the parameters and its own undo, so an edit
 * of the table reaches it only when it is updated. Until then its health status shows the
 * difference. A standard factory and a custom one each refuse the other's call for creating
 * members, and the custom kind adds texts that stand in for the row's. Model lengths are read in
 * centimetres.
 */
#include <cstdio>
#include <initializer_list>

#include "apikit/document_support.h"
#include "compmodel/derived_components.h"
#include "platform/atl/com_safe_array.h"
#include "support/text_array.h"
#include "tabledriven/qform_test.h"
#include "tablemodel/family_table.h"

namespace {

TEST_F(QFormTest, AMemberIsAPartOfItsOwnMadeFromARow) {
  MakeFactory();
  // A standard factory refuses the custom call with E_FAIL whatever its arguments, while a bad row
  // number given to the right call is E_INVALIDARG.
  EXPECT_HR(Factory()(L"CreateCustomMember", L"M1", LONG{1}).Result(), E_FAIL);
  EXPECT_HR(Factory()(L"CreateMember", LONG{0}).Result(), E_INVALIDARG);
  // The table has two rows, so 3 is the first number past its end.
  EXPECT_HR(Factory()(L"CreateMember", LONG{3}).Result(), E_INVALIDARG);

  const Late member = Factory()(L"CreateMember", LONG{2});
  ASSERT_OK(member.Result());
  EXPECT_EQ(member(L"Type").Integer(), kqFormMemberObject);
  EXPECT_EQ(member(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_FALSE(member(L"IsCustomMember").Flag());
  EXPECT_TRUE(member(L"LinkedToFile").Flag());
  EXPECT_EQ(member(L"Name").Text(), L"Bolt-30");
  EXPECT_EQ(member(L"Row")(L"Index").Integer(), 2);
  EXPECT_EQ(member(L"Row")(L"Item", LONG{2})(L"Value").Text(), L"30 mm");
  EXPECT_EQ(member(L"ParentFactory").Object(), Factory().Object());
  // The row of a standard member cannot be changed through this call; `SetRowName` below is what
  // moves it.
  EXPECT_HR(member(L"ChangeRow", LONG{1}).Result(), E_FAIL);
  for (const wchar_t* refused : {L"Delete", L"BreakLinkToFile", L"CompanionObject"})
    EXPECT_HR(member(refused).Result(), E_NOTIMPL) << refused;
  EXPECT_FALSE(member(L"ClassFlag").Flag());
  SAFEARRAY* key = nullptr;
  EXPECT_HR(member.As<qFormMember>()->GetReferenceKey(&key, 0), E_NOTIMPL);
  // The out pointer stays null on refusal, so there is no array to free.
  EXPECT_FALSE(key);

  // Its document holds a copy of the parameter at the row's value, and one reference feature
  // that shapes nothing.
  const Late document = member(L"Parent")(L"Document");
  ASSERT_OK(document.Result());
  EXPECT_NE(document.Object(), Part().Object());
  // The link runs both ways: the member leads to its document, and the document gives back the
  // same member object.
  EXPECT_EQ(document(L"qFormMember").Object(), member.Object());
  ASSERT_OK(document(L"qFormFactory").Result());
  // A member's document is not a factory, and says so with a null object and no error.
  EXPECT_FALSE(document(L"qFormFactory").Object());
  EXPECT_DOUBLE_EQ(document(L"Parameters")(L"Item", L"Len")(L"Value").Number(), 3.0);
  // Its private factory answers the member's own row by its name, and no other.
  CComPtr<_IKxCalvoraPvtFactory> own;
  ASSERT_OK(document.As<_IKxTarvelonDocumentSupport>()->GetPrivateFactory(&own));
  CComPtr<IUnknown> row;
  ASSERT_OK(own->GetqFormTableRowObject(L"Bolt-30", IID_IUnknown, reinterpret_cast<void**>(&row)));
  EXPECT_EQ(member(L"Row").As<IUnknown>(), row);
  CComPtr<IUnknown> other;
  EXPECT_HR(own->GetqFormTableRowObject(L"Bolt-20", IID_IUnknown, reinterpret_cast<void**>(&other)),
            E_FAIL);
  const Late feature = member(L"ReferenceFeature");
  ASSERT_OK(feature.Result());
  EXPECT_EQ(feature(L"Name").Text(), L"Bolt-30");
  EXPECT_EQ(document(L"PartFeatures")(L"ReferenceFeatures")(L"Count").Integer(), 1);
  // The volume is zero although the factory part may have bodies, since the reference feature
  // brings in no shape.
  EXPECT_EQ(document(L"MassProperties")(L"Volume").Number(), 0.0);

  // Editing the row puts the member out of date until it is updated.
  ASSERT_OK(Cell(2, 2).Put(L"Value", L"35 mm"));
  EXPECT_EQ(member(L"HealthStatus").Integer(), kOutOfDateHealth);
  // The row that the member asked for shows the member's values; the table keeps its own.
  EXPECT_EQ(member(L"Row")(L"Item", LONG{2})(L"Value").Text(), L"30 mm");
  // Row 1 of the table is read as well, to show that the member's view of its row does not spill
  // into the others.
  EXPECT_EQ(Rows()(L"Item", LONG{1})(L"Item", LONG{2})(L"Value").Text(), L"20 mm");
  EXPECT_EQ(Factory()(L"TableText").Text(), L"Member\tLen\r\nBolt-20\t20 mm\r\nBolt-30\t35 mm\r\n");
  // The factory's UpdateDesign brings its open members back to their rows; undo in the member
  // takes that back.
  ASSERT_OK(Factory()(L"UpdateDesign").Result());
  EXPECT_EQ(member(L"HealthStatus").Integer(), kUpToDateHealth);
  // The update was a step in the member's own undo history, so undoing it in that document leaves
  // the table at 35 mm and the member behind it again.
  ASSERT_OK(document(L"Undo").Result());
  EXPECT_EQ(member(L"HealthStatus").Integer(), kOutOfDateHealth);
  ASSERT_OK(member(L"Update").Result());
  EXPECT_EQ(member(L"HealthStatus").Integer(), kUpToDateHealth);
  // 35 mm in the row arrives as 3.5 in the member's own parameter.
  EXPECT_DOUBLE_EQ(document(L"Parameters")(L"Item", L"Len")(L"Value").Number(), 3.5);

  // The row that the member names; its values stay until it is updated.
  EXPECT_HR(member(L"SetRowName", L"").Result(), E_INVALIDARG);
  ASSERT_OK(member(L"SetRowName", L"Bolt-20").Result());
  // The member points at row 1 at once, but its parameter still has the old row's value, hence the
  // status below.
  EXPECT_EQ(member(L"Row")(L"Index").Integer(), 1);
  EXPECT_EQ(member(L"HealthStatus").Integer(), kOutOfDateHealth);
}

// The link's derived flag 1 tells only for a member that is not up to date.
TEST_F(QFormTest, TheDerivedFlagTellsOnlyForAMemberOutOfDate) {
  MakeFactory();
  const Late member = Factory()(L"CreateMember", LONG{2});
  RDxComplexTemplate* root = nullptr;
  ASSERT_OK(
      member(L"Parent")(L"Document").As<_IKxTarvelonDocumentSupport>()->GetRootComponent(&root));
  const UFKxInstanceToFactory* record = KxFindAttribute<UFKxInstanceToFactory>(root);
  // Both pointers are used in the transaction that follows, so the test must stop here if either
  // is null.
  ASSERT_TRUE(record && record->GetLink());
  // The change to the link is made inside a transaction on the member's own database, not the
  // factory's.
  ASSERT_OK(root->Database()->Transact(L"Flag", [&] { record->GetLink()->SetDerivedFlag(1); }));
  // With the member up to date, the flag alters neither the status nor the way to the factory.
  EXPECT_EQ(member(L"HealthStatus").Integer(), kUpToDateHealth);
  EXPECT_EQ(member(L"ParentFactory").Object(), Factory().Object());
  ASSERT_OK(Cell(2, 2).Put(L"Value", L"35 mm"));
  // The same edit gives the plain out-of-date status in a member without the flag; with it the
  // status is comatose and the parent factory can no longer be reached.
  EXPECT_EQ(member(L"HealthStatus").Integer(), kComatoseHealth);
  EXPECT_HR(member(L"ParentFactory").Result(), E_FAIL);
}

// A member's document answers its own row by name; asked for another, it leaves the row bound to
// the member that asked for it last.
TEST_F(QFormTest, AskingAMemberForAnotherRowLeavesTheRowsBinding) {
  MakeFactory();
  // This member is made at 30 mm and the next one at 35 mm after the edit, so the value that the
  // shared row object shows tells which member it is bound to.
  const Late older = Factory()(L"CreateMember", LONG{2});
  ASSERT_OK(Cell(2, 2).Put(L"Value", L"35 mm"));
  const Late newer = Factory()(L"CreateMember", LONG{2});
  const Late row = newer(L"Row");
  EXPECT_EQ(row(L"Item", LONG{2})(L"Value").Text(), L"35 mm");

  CComPtr<_IKxCalvoraPvtFactory> own;
  ASSERT_OK(
      older(L"Parent")(L"Document").As<_IKxTarvelonDocumentSupport>()->GetPrivateFactory(&own));
  CComPtr<IUnknown> other;
  // The failed request must not rebind the row as a side effect; it still shows the newer member's
  // 35 mm.
  EXPECT_HR(own->GetqFormTableRowObject(L"Bolt-20", IID_IUnknown, reinterpret_cast<void**>(&other)),
            E_FAIL);
  EXPECT_EQ(row(L"Item", LONG{2})(L"Value").Text(), L"35 mm");
  CComPtr<IUnknown> same;
  ASSERT_OK(own->GetqFormTableRowObject(L"Bolt-30", IID_IUnknown, reinterpret_cast<void**>(&same)));
  EXPECT_EQ(row.As<IUnknown>(), same);
  // Asking the older member's document for its own row gives the same object but binds it to that
  // member, so a row already held now reads 30 mm.
  EXPECT_EQ(row(L"Item", LONG{2})(L"Value").Text(), L"30 mm");
}

TEST_F(QFormTest, TheDefaultRowMakesAMemberWhenNoneIsNamed) {
  MakeFactory();
  // Row 2 is made the default because row 1 is the default from the start, and would not show that
  // the setting is used.
  ASSERT_OK(Factory().Put(L"DefaultRow", Rows()(L"Item", LONG{2})));
  const Late member = Factory()(L"CreateMember");
  ASSERT_OK(member.Result());
  EXPECT_EQ(member(L"Row")(L"Key").Text(), L"Bolt-30");
  // A row can also be named by text, without regard to case, or passed as an object.
  EXPECT_EQ(Factory()(L"CreateMember", L"bolt-20")(L"Row")(L"Key").Text(), L"Bolt-20");
  EXPECT_EQ(Factory()(L"CreateMember", Rows()(L"Item", LONG{1}))(L"Row")(L"Index").Integer(), 1);
  EXPECT_HR(Factory()(L"CreateMember", L"Bolt-40").Result(), E_INVALIDARG);
}

}  // namespace

namespace {

// A client's road through a standard factory, from its table to a member and an export.
TEST_F(QFormTest, AClientsRoadThroughAFactory) {
  MakeFactory();
  // Codes are written as plain numbers in this test, so a changed value of an enumerator would
  // show here.
  EXPECT_EQ(Factory()(L"Type").Integer(), 0x500B900);
  EXPECT_FALSE(Factory()(L"IsCustomFactory").Flag());
  EXPECT_EQ(Factory()(L"TableColumns")(L"Count").Integer(), 2);
  EXPECT_EQ(Factory()(L"TableRows")(L"Count").Integer(), 2);
  EXPECT_EQ(Factory()(L"TableRows")(L"Item", LONG{2})(L"Item", LONG{2})(L"Value").Text(), L"30 mm");

  EXPECT_HR(Factory()(L"CreateCustomMember", L"M1", LONG{1}).Result(), E_FAIL);
  EXPECT_HR(Factory()(L"CreateMember", LONG{0}).Result(), E_INVALIDARG);

  const Late member = Factory()(L"CreateMember", LONG{2});
  EXPECT_EQ(member(L"Type").Integer(), 0x500BA00);
  EXPECT_EQ(member(L"HealthStatus").Integer(), 11778);
  EXPECT_FALSE(member(L"IsCustomMember").Flag());
  EXPECT_EQ(member(L"Row")(L"Index").Integer(), 2);
  EXPECT_EQ(member(L"Row")(L"Item", LONG{2})(L"Value").Text(), L"30 mm");
  EXPECT_EQ(member(L"ParentFactory").Object(), Factory().Object());

  ASSERT_OK(Factory()(L"TableRows")(L"Item", LONG{2})(L"Item", LONG{2}).Put(L"Value", L"35 mm"));
  // The status moves from 11778 to 11779 with the edit, and back again once the member is updated.
  EXPECT_EQ(member(L"HealthStatus").Integer(), 11779);
  ASSERT_OK(member(L"Update").Result());
  EXPECT_EQ(member(L"HealthStatus").Integer(), 11778);

  EXPECT_HR(Factory()(L"Export", L"bolts.xls", LONG{0x12302}).Result(), E_INVALIDARG);
  EXPECT_HR(Factory()(L"Export", L"bolts.xlsx", LONG{0x12301}).Result(), E_INVALIDARG);
  ASSERT_OK(Factory()(L"Export", L"bolts.xlsx", LONG{0x12302}).Result());
  // Row 2 of the table is row 3 of the sheet, below the headings, and carries the text edited
  // above.
  EXPECT_EQ(Late(host_)(L"GetWorkbookCell", L"bolts.xlsx", L"B3").Text(), L"35 mm");
  // This export goes to the working directory and not to a scratch folder, so the test removes it
  // itself.
  std::remove("bolts.xlsx");

  const Late options = Factory()(L"FactoryOptions");
  ASSERT_OK(options.Put(L"PrimaryMode", LONG{0x14101}));
  const LONG digits = options(L"PrimaryDigits").Integer();
  ASSERT_OK(options.Put(L"PrimaryDigits", LONG{12}));
  EXPECT_EQ(options(L"PrimaryDigits").Integer(), digits);
  EXPECT_HR(options.Put(L"SecondaryMode", LONG{0x14001}), E_FAIL);
}

}  // namespace

namespace {

TEST_F(QFormTest, ACustomMemberTakesTextsOfItsOwnAndChangesRow) {
  MakeFactory(true);
  EXPECT_TRUE(Factory()(L"IsCustomFactory").Flag());
  // A custom factory turns down the standard call, the mirror image of a standard one.
  EXPECT_HR(Factory()(L"CreateMember", LONG{1}).Result(), E_FAIL);
  EXPECT_HR(Factory()(L"CreateCustomMember", L"", LONG{1}).Result(), E_INVALIDARG);
  // The texts must come as an array; a bare string is refused. The failed call does not use up the
  // name, as the next one succeeds with "m1".
  EXPECT_HR(Factory()(L"CreateCustomMember", L"m1", LONG{1}, L"32 mm").Result(), E_INVALIDARG);

  const Late member = Factory()(L"CreateCustomMember", L"m1", LONG{2}, TextArray({L"32 mm"}));
  ASSERT_OK(member.Result());
  EXPECT_TRUE(member(L"IsCustomMember").Flag());
  EXPECT_EQ(member(L"HealthStatus").Integer(), kUpToDateHealth);
  const Late document = member(L"Parent")(L"Document");
  EXPECT_EQ(document(L"FullFileName").Text(), L"m1");
  const auto length = [&] { return document(L"Parameters")(L"Item", L"Len")(L"Value").Number(); };
  // The array holds one text for the one parameter column, and it wins over the row: 32 mm gives
  // 3.2 where row 2 would give 3.0.
  EXPECT_DOUBLE_EQ(length(), 3.2);
  // The name now belongs to the member just made, so a second one cannot take it.
  EXPECT_HR(Factory()(L"CreateCustomMember", L"m1", LONG{1}).Result(), E_INVALIDARG);

  // Without texts of its own it takes the row's; a row is named by number, name or object.
  ASSERT_OK(member(L"ChangeRow", LONG{1}).Result());
  EXPECT_DOUBLE_EQ(length(), 2.0);
  EXPECT_EQ(member(L"Row")(L"Index").Integer(), 1);
  ASSERT_OK(member(L"ChangeRow", L"Bolt-30", TextArray({L"31 mm"})).Result());
  // Texts given along with a new row replace that row's own, so Bolt-30 comes out at 3.1.
  EXPECT_DOUBLE_EQ(length(), 3.1);
  ASSERT_OK(member(L"ChangeRow", Rows()(L"Item", LONG{1})).Result());
  EXPECT_DOUBLE_EQ(length(), 2.0);
  EXPECT_HR(member(L"ChangeRow", LONG{0}).Result(), E_INVALIDARG);
  EXPECT_HR(member(L"ChangeRow", L"Bolt-40").Result(), E_INVALIDARG);
  // Refused changes leave the member as it was, still up to date. Unlike `SetRowName`, `ChangeRow`
  // brings in the values at once.
  EXPECT_EQ(member(L"HealthStatus").Integer(), kUpToDateHealth);
}

// A member whose factory is closed keeps its own model, and cannot be brought up to its row.
TEST_F(QFormTest, AMemberOfAClosedFactorySaysSoWhenUpdated) {
  MakeFactory();
  const Late member = Factory()(L"CreateMember", LONG{2});
  // Updating works while the factory is open, so the failure below can come from nothing but the
  // close.
  ASSERT_OK(member(L"Update").Result());
  ASSERT_OK(part_.Script()->Close());

  // The reference feature is held in the member's document and still answers.
  EXPECT_EQ(member(L"ReferenceFeature")(L"Name").Text(), L"Bolt-30");
  const Late update = member(L"Update");
  EXPECT_HR(update.Result(), E_FAIL);
  EXPECT_EQ(update.Description(), L"qFormMember.Update failed: the factory's document is closed");
}

}  // namespace
