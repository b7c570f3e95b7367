/*
 * Reads and edits a factory's table through the scripting interface, starting from rows Bolt-20
 * and Bolt-30 and the columns Member and Len. Rows, columns and cells are counted from 1, and
 * column 1 holds the member names. Cells and columns go stale once the table changes and must be
 * taken again, while a row object lives on through edits, renames and undo. Model values are read
 * in centimetres, so the text "30 mm" is compared with 3.0.
 */
#include "apikit/object_support.h"
#include "objpaths/pathed_object.h"
#include "objstore/representation.h"
#include "tabledriven/qform_test.h"
#include "tabledriven/row_keys.h"

namespace {

TEST_F(QFormTest, OnlyAFactoryDocumentHasAFactory) {
  // Before a factory is made the property reads without error and gives a null object, so a client
  // must test the object and not just the result.
  ASSERT_OK(Factory().Result());
  EXPECT_FALSE(Factory().Object());
  ASSERT_OK(Part()(L"qFormMember").Result());
  EXPECT_FALSE(Part()(L"qFormMember").Object());

  MakeFactory();
  EXPECT_EQ(Factory()(L"Type").Integer(), kqFormFactoryObject);
  // Asking twice gives the same object, which lets the other tests compare objects by pointer.
  EXPECT_EQ(Factory().Object(), Factory().Object());
  EXPECT_FALSE(Factory()(L"IsCustomFactory").Flag());
  // The factory's parent is its document, not the definition that a member answers.
  EXPECT_EQ(Factory()(L"Parent").Object(), Part().Object());
  // A drawing fails the call outright, unlike a part without a factory.
  EXPECT_HR(Late(NewDrawing().Script())(L"qFormFactory").Result(), E_FAIL);
}

TEST_F(QFormTest, TheTableListsMembersAndParameters) {
  MakeFactory();
  EXPECT_EQ(Columns()(L"Count").Integer(), 2);
  EXPECT_EQ(Rows()(L"Count").Integer(), 2);
  EXPECT_EQ(Columns()(L"Type").Integer(), kqFormTableColumnsObject);
  EXPECT_EQ(Rows()(L"Type").Integer(), kqFormTableRowsObject);
  EXPECT_EQ(Cell(2, 2)(L"Value").Text(), L"30 mm");
  EXPECT_EQ(Cell(1, 1)(L"Value").Text(), L"Bolt-20");
  EXPECT_EQ(Rows()(L"Item", LONG{2})(L"Item", L"Len")(L"Value").Text(), L"30 mm");
  EXPECT_EQ(Columns()(L"Item", LONG{2})(L"Item", L"Bolt-20")(L"Value").Text(), L"20 mm");
  EXPECT_EQ(Columns()(L"Item", LONG{2})(L"Key").Text(), L"Len");
  EXPECT_EQ(Columns()(L"Item", LONG{2})(L"Heading").Text(), L"Len");
  EXPECT_EQ(Columns()(L"Item", LONG{2})(L"Count").Integer(), 2);
  EXPECT_EQ(Rows()(L"Item", LONG{2})(L"Key").Text(), L"Bolt-30");
  EXPECT_EQ(Rows()(L"Item", LONG{2})(L"Index").Integer(), 2);
  EXPECT_EQ(Rows()(L"Item", LONG{2})(L"Count").Integer(), 2);
  EXPECT_EQ(Rows()(L"Item", LONG{1}).Object(), Rows()(L"Item", LONG{1}).Object());
  EXPECT_EQ(Cell(1, 2).Object(), Cell(1, 2).Object());
  // Tabs part the columns, and every line ends in CR LF, the last one too.
  EXPECT_EQ(Factory()(L"TableText").Text(), L"Member\tLen\r\nBolt-20\t20 mm\r\nBolt-30\t30 mm\r\n");

  // With two rows and two columns, 0 and 3 are the nearest indexes outside the range.
  for (const LONG index : {LONG{0}, LONG{3}}) {
    EXPECT_HR(Rows()(L"Item", index).Result(), E_INVALIDARG);
    EXPECT_HR(Columns()(L"Item", index).Result(), E_INVALIDARG);
  }
  EXPECT_HR(Columns()(L"Item", LONG{2})(L"Item", LONG{3}).Result(), E_INVALIDARG);
  EXPECT_HR(Rows()(L"Item", LONG{1})(L"Item", LONG{3}).Result(), E_INVALIDARG);
  // An unknown heading gives E_FAIL, where an index out of range gives E_INVALIDARG.
  EXPECT_HR(Rows()(L"Item", LONG{1})(L"Item", L"Width").Result(), E_FAIL);
}

TEST_F(QFormTest, CellsWriteTheTableAndGoStaleWithTheTransaction) {
  MakeFactory();
  // Both are taken before the write so that their staleness can be seen after it.
  const Late cell = Cell(2, 2);
  const Late column = Columns()(L"Item", LONG{2});
  ASSERT_OK(cell.Put(L"Value", L"35 mm"));
  // A cell is stale after its own write, as its column is; the table's cell of now reads the
  // text.
  EXPECT_HR(cell(L"Value").Result(), E_FAIL);
  EXPECT_EQ(ErrorInfoDescription(),
            L"qFormTableCell.Value failed: the cell was taken before the table changed: take it "
            L"again");
  EXPECT_HR(column(L"Count").Result(), E_FAIL);
  EXPECT_EQ(ErrorInfoDescription(),
            L"qFormTableColumn.Count failed: the column was taken before the table changed: take "
            L"it again");
  EXPECT_NE(Cell(2, 2).Object(), cell.Object());
  EXPECT_EQ(Cell(2, 2)(L"Value").Text(), L"35 mm");
  EXPECT_TRUE(Cell(2, 2)(L"CellFlag").Flag());
  EXPECT_FALSE(Cell(1, 2)(L"CellFlag").Flag());
  // Editing row 2 does not touch the model: `Len` stays at 20 mm, read as 2.0, because the row has
  // not been activated.
  EXPECT_EQ(length_(L"Value").Number(), 2.0);

  // The same text in other letters writes nothing.
  const Late fresh = Cell(2, 2);
  ASSERT_OK(fresh.Put(L"Value", L"35 MM"));
  // That `fresh` still answers proves nothing was written, since a real write would have made it
  // stale. The text keeps its old letters.
  EXPECT_EQ(fresh(L"Value").Text(), L"35 mm");
  EXPECT_HR(fresh.Put(L"Value", L""), E_INVALIDARG);

  // A single undo goes back past "35 mm" to "30 mm", so neither the write of the same text nor the
  // refused empty one left an undo step.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(Cell(2, 2)(L"Value").Text(), L"30 mm");
}

TEST_F(QFormTest, RowsAreRenamedAndActivated) {
  MakeFactory();
  const Late row = Rows()(L"Item", LONG{2});
  EXPECT_TRUE(row(L"MemberNameEditable").Flag());
  EXPECT_TRUE(row(L"FileNameFromMemberName").Flag());
  // Taken before the rename, because a change of the member's name ages the cells of the table as
  // a change of value does.
  const Late held = Cell(2, 2);
  ASSERT_OK(row.Put(L"MemberName", L"Bolt-35"));
  // A cell held across the rename is stale, and says so.
  const Late stale = held(L"Value");
  EXPECT_HR(stale.Result(), E_FAIL);
  EXPECT_EQ(stale.Description(),
            L"qFormTableCell.Value failed: the cell was taken before the table changed: take it "
            L"again");
  EXPECT_EQ(Cell(2, 2)(L"Value").Text(), L"30 mm");
  // The row outlives its own write, unlike a cell, and answers the new name as its key.
  EXPECT_EQ(row(L"Key").Text(), L"Bolt-35");
  EXPECT_EQ(row(L"Name").Text(), L"Bolt-35");
  EXPECT_EQ(Rows()(L"Item", LONG{2}).Object(), row.Object());
  // Names are compared without regard to case, so "bolt-20" clashes with row 1.
  EXPECT_HR(row.Put(L"MemberName", L"bolt-20"), E_INVALIDARG);
  EXPECT_HR(row.Put(L"MemberName", L""), E_INVALIDARG);
  // Any row can be asked for another by name; the search covers the table and not just the row
  // itself.
  EXPECT_EQ(row(L"GetRowByText", L"Bolt-20").Object(), Rows()(L"Item", LONG{1}).Object());

  // Activating a row gives the factory's parameters its texts.
  ASSERT_OK(row(L"Activate").Result());
  EXPECT_DOUBLE_EQ(length_(L"Value").Number(), 3.0);
  // This undo takes back the activation alone. The rename is a step of its own, undone further
  // down, and the two refused names between them added none.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(length_(L"Value").Number(), 2.0);

  // A row held through the undo of its rename, and its redo, finds its member again.
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_EQ(row(L"Key").Text(), L"Bolt-30");
  EXPECT_EQ(row(L"MemberName").Text(), L"Bolt-30");
  EXPECT_EQ(row(L"Index").Integer(), 2);
  EXPECT_EQ(Rows()(L"Item", LONG{2}).Object(), row.Object());
  EXPECT_EQ(row(L"GetRowByText", L"Bolt-30").Object(), row.Object());
  ASSERT_OK(Part()(L"Redo").Result());
  EXPECT_EQ(row(L"Key").Text(), L"Bolt-35");
  // The same object serves row 2 again after the redo, so a client may hold a row across undo and
  // redo.
  EXPECT_EQ(Rows()(L"Item", LONG{2}).Object(), row.Object());
}

TEST_F(QFormTest, DefaultRowDesignatedColumnsAndSettings) {
  MakeFactory();
  EXPECT_EQ(Factory()(L"DefaultRow").Object(), Rows()(L"Item", LONG{1}).Object());
  ASSERT_OK(Factory().Put(L"DefaultRow", Rows()(L"Item", LONG{2})));
  EXPECT_EQ(Factory()(L"DefaultRow").Object(), Rows()(L"Item", LONG{2}).Object());

  ASSERT_OK(Factory()(L"DesignatedColumn1").Result());
  // A designated column that was never set reads as null without an error.
  EXPECT_FALSE(Factory()(L"DesignatedColumn1").Object());
  ASSERT_OK(Factory().Put(L"DesignatedColumn2", Columns()(L"Item", LONG{2})));
  EXPECT_EQ(Factory()(L"DesignatedColumn2").Object(), Columns()(L"Item", LONG{2}).Object());
  // Writing a null object clears the designation.
  ASSERT_OK(Factory().Put(L"DesignatedColumn2", CComVariant(static_cast<IDispatch*>(nullptr))));
  EXPECT_FALSE(Factory()(L"DesignatedColumn2").Object());

  // A column's settings live in the table's header; each write leaves the column stale.
  const auto column = [&] { return Columns()(L"Item", LONG{2}); };
  // The lambda takes the column anew at each call, which is needed because every successful write
  // below ages the one it was made through.
  EXPECT_EQ(column()(L"LongSetting").Integer(), -1);
  const Late held = column();
  ASSERT_OK(held.Put(L"LongSetting", LONG{7}));
  // Fails because the write just before, made through the same object, left it stale; the argument
  // itself is accepted on a fresh column in the next line.
  EXPECT_HR(held.Put(L"FirstPairText", L"a"), E_FAIL);
  ASSERT_OK(column().Put(L"FirstPairText", L"a"));
  EXPECT_HR(column().Put(L"TextSetting", L""), E_INVALIDARG);
  EXPECT_EQ(column()(L"LongSetting").Integer(), 7);
  EXPECT_EQ(column()(L"FirstPairText").Text(), L"a");
  ASSERT_OK(column().Put(L"SecondPairText", L"b"));
  // The two pair texts exclude each other: writing the second empties the first.
  EXPECT_EQ(column()(L"FirstPairText").Text(), L"");
  EXPECT_EQ(column()(L"SecondPairText").Text(), L"b");
  ASSERT_OK(Cell(1, 2).Put(L"BoolSetting", true));
  EXPECT_TRUE(Cell(1, 2)(L"BoolSetting").Flag());
  // This setting belongs to a single cell, so the other row of the same column keeps its own.
  EXPECT_FALSE(Cell(2, 2)(L"BoolSetting").Flag());

  EXPECT_HR(Factory().Put(L"ModeSetting", LONG{5}), E_INVALIDARG);
  ASSERT_OK(Factory().Put(L"ModeSetting", LONG{0xE102}));
  EXPECT_EQ(Factory()(L"ModeSetting").Integer(), 0xE102);
  EXPECT_HR(Factory()(L"TableSpreadsheet").Result(), E_NOTIMPL);
}

TEST_F(QFormTest, ColumnsAreAddedForParametersAndDeleted) {
  MakeFactory();
  const Late width =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Width", L"5 mm", L"mm");
  // An empty variant names no parameter and is refused.
  EXPECT_HR(Columns()(L"Add", CComVariant(), LONG{0}).Result(), E_INVALIDARG);
  const Late added = Columns()(L"Add", width, LONG{0});
  ASSERT_OK(added.Result());
  EXPECT_EQ(Columns()(L"Count").Integer(), 3);
  // A new column goes last, and row 2 is filled with the parameter's present text.
  EXPECT_EQ(Cell(2, 3)(L"Value").Text(), L"5 mm");
  // A parameter can have one column at most, so adding it again is refused.
  EXPECT_HR(Columns()(L"Add", width, LONG{0}).Result(), E_INVALIDARG);
  ASSERT_OK(Columns()(L"Item", LONG{3})(L"Delete").Result());
  EXPECT_EQ(Columns()(L"Count").Integer(), 2);
}

TEST_F(QFormTest, FactoryOptionsAndTheRowObjectByName) {
  MakeFactory();
  const Late options = Factory()(L"FactoryOptions");
  ASSERT_OK(options.Put(L"PrimaryMode", LONG{0x14101}));
  // The present value is read first so that the check does not depend on the default.
  const LONG digits = options(L"PrimaryDigits").Integer();
  ASSERT_OK(options.Put(L"PrimaryDigits", LONG{12}));
  // In this mode the write of 12 reports success yet changes nothing; a client has to read the
  // value back to know.
  EXPECT_EQ(options(L"PrimaryDigits").Integer(), digits);
  EXPECT_HR(options.Put(L"SecondaryMode", LONG{0x14001}), E_FAIL);
  ASSERT_OK(options.Put(L"PrimaryMode", LONG{0x14102}));
  ASSERT_OK(options.Put(L"PrimaryNumbered", true));
  ASSERT_OK(options.Put(L"PrimaryText", L"Bolt-"));
  ASSERT_OK(options(L"Apply").Result());
  // `Apply` renames the rows from the text and the row's number: "Bolt-" and 2 give "Bolt-02".
  EXPECT_EQ(Rows()(L"Item", LONG{2})(L"MemberName").Text(), L"Bolt-02");

  CComPtr<IUnknown> row;
  ASSERT_OK(part_.Factory()->GetqFormTableRowObject(L"Bolt-02", IID_IUnknown,
                                                    reinterpret_cast<void**>(&row)));
  // COM identity is settled by comparing IUnknown pointers, so this shows that the lookup by name
  // hands out the table's own row object.
  EXPECT_EQ(Rows()(L"Item", LONG{2}).As<IUnknown>(), row);
  CComPtr<IUnknown> none;
  EXPECT_HR(part_.Factory()->GetqFormTableRowObject(L"Bolt-40", IID_IUnknown,
                                                    reinterpret_cast<void**>(&none)),
            E_FAIL);
}

}  // namespace

namespace {

// A row is named by its key: its path and its reference key hold that text, which finds the row
// again after edits and their undo, and its companion stands beside it.
TEST_F(QFormTest, ARowsKeyIsItsOwnKeyAndFindsItAgain) {
  // The key is taken once and tried again after each edit. Changing a value and undoing it leave
  // the key good, as it holds the member's name and not the row's contents.
  MakeFactory();
  const Late row = Rows()(L"Item", LONG{2});
  FBxPathedObject path;
  ASSERT_OK(As<_IKxObjectSupport>(row.Object())->GetPathedObject(&path));
  const FBxStrIDObject* named = path.Object()->FBxStrIDObj();
  ASSERT_TRUE(named);
  EXPECT_EQ(named->ID(), L"Bolt-30");
  EXPECT_EQ(named->Type(), kqFormTableRowObject);
  EXPECT_OK(row(L"CompanionObject").Result());
  const std::vector<BYTE> key = KeyOf(row.Object());
  EXPECT_TRUE(KeyFindsObject(part_, key, row));

  ASSERT_OK(Cell(2, 2).Put(L"Value", L"35 mm"));
  EXPECT_TRUE(KeyFindsObject(part_, key, row));
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_TRUE(KeyFindsObject(part_, key, row));

  ASSERT_OK(row.Put(L"MemberName", L"Bolt-35"));
  // After the rename no row bears the old name, so the old key binds to nothing, while a key taken
  // now finds the row.
  EXPECT_FALSE(part_.Bind(key));
  EXPECT_TRUE(KeyFindsObject(part_, KeyOf(row.Object()), row));
  // A part without this table cannot resolve the key either.
  EXPECT_FALSE(NewPart().Bind(KeyOf(row.Object())));
}

}  // namespace
