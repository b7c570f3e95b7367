/*
 * Drives the variant table of a qStamp through late-bound and typed calls, first on a definition
 * not yet placed and then on placed qStamps. The tests seed a template, take a definition from it,
 * and walk from its table to rows, columns and cells. Edits on a fresh definition reach just its
 * own table and inputs, while edits on a placed one change part parameters and can be undone. Once
 * the part's file name ends in .qst, the table of its first qStamp serves the whole document, and
 * the later tests check the lookups, paths and refusals that follow from this.
 */
#include "apikit/call_boundary.h"
#include "apikit/object_support.h"
#include "idl/assembly/qbind.h"
#include "idl/features/codes.h"
#include "idl/features/extents.h"
#include "idl/features/patterns/qstamp.h"
#include "objpaths/pathed_object.h"
#include "support/refusals.h"
#include "tabledriven/qstamp_test.h"

namespace {

// Fixture whose templates share one shape, so the expected numbers recur: Small is row 1 with 5
// mm, Large is row 2 with 9 mm, and Depth is column 2.
class QStampTableTest : public QStampTest {
 protected:
  // Resolved from the part at each call, so a test sees the features as they stand after its last
  // edit.
  Late Stamps() const { return Part()(L"PartFeatures")(L"qStampFeatures"); }

  // A template of one parameter, "Depth", in two variants.
  static void SeedTemplate(const std::wstring& fileName) {
    KxqStampTemplate stamp;
    stamp.fileName = fileName;
    stamp.sourceName = L"Boss";
    KxqStampInputModel depth;
    depth.name = L"Depth";
    // The same value as the Small row, which the tests expect to be the active row of a definition
    // fresh from this template.
    depth.expression = L"5 mm";
    stamp.inputs.push_back(depth);
    // The member heading comes first, so the first cell of a row holds its key and the parameter
    // values start at column 2.
    stamp.table.headings = {KxqStampGrid::kMemberHeading, L"Depth"};
    stamp.table.rows = {{L"Small", L"5 mm"}, {L"Large", L"9 mm"}};
    KxSeedqStampTemplate(stamp);
  }
};

TEST_F(QStampTableTest, AFreshDefinitionsTableChoosesTheValuesOfItsInputs) {
  SeedTemplate(L"table-boss.qst");
  const Late definition = Stamps()(L"CreateqStampDefinition", L"table-boss.qst");
  EXPECT_TRUE(definition(L"HasTable").Flag());
  const Late table = definition(L"qStampTable");
  ASSERT_OK(table.Result());
  // Asking again gives the same object while the first is held, so clients may compare tables by
  // identity.
  EXPECT_EQ(definition(L"qStampTable").Object(), table.Object());
  EXPECT_EQ(table(L"Type").Integer(), kqStampTableObject);
  EXPECT_EQ(table(L"Parent").Object(), definition.Object());

  const Late columns = table(L"Columns");
  EXPECT_EQ(columns(L"Type").Integer(), kqStampTableColumnsObject);
  // The member column counts too: with Depth that makes two, and Depth has index 2 because indexes
  // start at 1.
  EXPECT_EQ(columns(L"Count").Integer(), 2);
  const Late depth = columns(L"Item", L"Depth");
  EXPECT_EQ(depth(L"Index").Integer(), 2);
  EXPECT_EQ(depth(L"Key").Text(), L"Depth");
  // A column counts its cells, one for each of the two rows.
  EXPECT_EQ(depth(L"Count").Integer(), 2);
  EXPECT_EQ(columns(L"Item", LONG{2}).Object(), depth.Object());
  // Headings are found exactly.
  EXPECT_HR(columns(L"Item", L"depth").Result(), E_INVALIDARG);
  EXPECT_HR(columns(L"Item", LONG{3}).Result(), E_INVALIDARG);

  const Late rows = table(L"Rows");
  EXPECT_EQ(rows(L"Count").Integer(), 2);
  // Row keys, unlike headings, are found whatever their case: LARGE finds Large, and Key still
  // gives the spelling of the template.
  const Late large = rows(L"Item", L"LARGE");
  EXPECT_EQ(large(L"Index").Integer(), 2);
  EXPECT_EQ(large(L"Key").Text(), L"Large");
  EXPECT_EQ(rows(L"Item", LONG{2}).Object(), large.Object());
  EXPECT_HR(rows(L"Item", LONG{3}).Result(), E_INVALIDARG);
  // Called on row 1 of the two, RowOfKey hands back row 2.
  EXPECT_EQ(rows(L"Item", LONG{1})(L"RowOfKey").Object(), large.Object());
  EXPECT_EQ(table(L"ActiveRow")(L"Key").Text(), L"Small");
  EXPECT_EQ(definition(L"ActiveTableRow")(L"Key").Text(), L"Small");

  const Late cell = large(L"Item", L"Depth");
  EXPECT_EQ(cell(L"Value").Text(), L"9 mm");
  // One cell is reached by heading, by column object and from the column by row key. All three
  // roads must give the same object, or a client could hold two cells for one place.
  EXPECT_EQ(large(L"Item", depth.Object()).Object(), cell.Object());
  EXPECT_EQ(depth(L"Item", L"large").Object(), cell.Object());
  EXPECT_EQ(cell(L"Row").Object(), large.Object());
  EXPECT_EQ(cell(L"Column").Object(), depth.Object());
  EXPECT_FALSE(cell(L"ReadOnly").Flag());
  EXPECT_FALSE(cell(L"CellFlag").Flag());
  // Small is still the active row, so this write to Large changes the table and not yet the input.
  // It also turns CellFlag on, which was off for the value that came from the template.
  ASSERT_OK(cell.Put(L"Value", L"11 mm"));
  EXPECT_EQ(cell(L"Value").Text(), L"11 mm");
  EXPECT_TRUE(cell(L"CellFlag").Flag());
  EXPECT_HR(cell.Put(L"Value", L""), E_INVALIDARG);
  ASSERT_OK(cell.Put(L"TextSetting", L"note"));
  EXPECT_EQ(cell(L"TextSetting").Text(), L"note");
  ASSERT_OK(depth.Put(L"FirstPairText", L"a"));
  ASSERT_OK(depth.Put(L"SecondPairText", L"b"));
  EXPECT_EQ(depth(L"FirstPairText").Text(), L"");
  EXPECT_EQ(depth(L"SecondPairText").Text(), L"b");

  // Choosing a variant gives the inputs its values, still without an edit of the part.
  ASSERT_OK(large(L"Activate").Result());
  // The input now reads 11 mm, the text written above, and not the 9 mm of the template:
  // activation takes the values from the table as edited.
  EXPECT_EQ(table(L"ActiveRow").Object(), large.Object());
  const Late input = definition(L"qStampInputs")(L"Item", LONG{1});
  EXPECT_EQ(input(L"Expression").Text(), L"11 mm");
  // Putting ActiveTableRow does the same as Activate on the row. The input goes back to 5 mm while
  // the Large cell keeps its 11 mm, since choosing a row writes no cells.
  ASSERT_OK(definition.Put(L"ActiveTableRow", rows(L"Item", LONG{1}).Object()));
  EXPECT_EQ(input(L"Expression").Text(), L"5 mm");
  EXPECT_EQ(cell(L"Value").Text(), L"11 mm");

  // ".xls" is the one kind of file, which this host has no writer for.
  EXPECT_HR(table(L"Export", L"boss.xlsx", LONG{kSpreadsheetTableExport}).Result(), E_INVALIDARG);
  EXPECT_HR(table(L"Export", L"boss.xls", LONG{0x12301}).Result(), E_INVALIDARG);
  EXPECT_HR(table(L"Export", L"boss.XLS", LONG{kSpreadsheetTableExport}).Result(), E_NOTIMPL);
  EXPECT_HR(table(L"TableSpreadsheet").Result(), E_NOTIMPL);
}

TEST_F(QStampTableTest, APlacedStampsTableSetsItsParametersAndUndoTakesThatBack) {
  SeedTemplate(L"table-rib.qst");
  const Late definition = Stamps()(L"CreateqStampDefinition", L"table-rib.qst");
  // Chosen before placing, so that Add has to carry the active row into the part.
  ASSERT_OK(definition(L"qStampTable")(L"Rows")(L"Item", LONG{2})(L"Activate").Result());
  const Late placed = Stamps()(L"Add", definition.Object());
  ASSERT_OK(placed.Result());
  const Late own = placed(L"qStampDefinition");
  const Late parameter = own(L"qStampInputs")(L"Item", LONG{1})(L"Parameter");
  // Parameter values are in centimetres: the 9 mm of Large reads as 0.9, and the 5 mm of Small
  // below as 0.5.
  EXPECT_DOUBLE_EQ(parameter(L"Value").Number(), 0.9);
  const Late table = own(L"qStampTable");
  EXPECT_EQ(table(L"ActiveRow")(L"Key").Text(), L"Large");

  // The row in use shows the parameter; choosing another is one edit of the part.
  const Late small = table(L"Rows")(L"Item", L"Small");
  // Taken before the edit on purpose. Activating Small changes the table, and this cell must then
  // refuse to answer, although its own row was not written.
  const Late held = table(L"Rows")(L"Item", L"Large")(L"Item", LONG{2});
  ASSERT_OK(small(L"Activate").Result());
  EXPECT_DOUBLE_EQ(parameter(L"Value").Number(), 0.5);
  EXPECT_EQ(table(L"ActiveRow").Object(), small.Object());
  EXPECT_HR(held(L"Value").Result(), E_FAIL);
  EXPECT_EQ(ErrorInfoDescription(),
            L"qStampTableCell.Value failed: the cell was taken before the table changed: take it "
            L"again");
  // A cell taken after the activation is current. Small is the active row now, so writing its cell
  // drives the parameter as well, to 0.6.
  const Late cell = small(L"Item", LONG{2});
  ASSERT_OK(cell.Put(L"Value", L"6 mm"));
  EXPECT_DOUBLE_EQ(parameter(L"Value").Number(), 0.6);
  // Its own write leaves the cell stale.
  EXPECT_HR(cell(L"Value").Result(), E_FAIL);
  EXPECT_EQ(small(L"Item", LONG{2})(L"Value").Text(), L"6 mm");

  // Two edits, two steps: the first Undo takes back the 6 mm, the second the activation of Small.
  // The parameter goes from 0.6 through 0.5 to 0.9, and Large is active again. The one Redo then
  // repeats just the activation, which gives 0.5.
  ASSERT_OK(Part()(L"Undo").Result());
  ASSERT_OK(Part()(L"Undo").Result());
  EXPECT_DOUBLE_EQ(parameter(L"Value").Number(), 0.9);
  EXPECT_EQ(table(L"ActiveRow")(L"Key").Text(), L"Large");
  ASSERT_OK(Part()(L"Redo").Result());
  EXPECT_DOUBLE_EQ(parameter(L"Value").Number(), 0.5);
  ASSERT_OK(table(L"UpdateDesign").Result());
}

// A fresh definition's table is edited outside the journal, so no transaction marks the cells
// of the columns that a deletion moves.
TEST_F(QStampTableTest, ACellWhoseColumnMovedIsStaleAndWritesNothing) {
  // Needs a column on each side of the deleted one: the member column at 1 stays, Depth at 2 goes,
  // and Width moves from 3 to 2.
  KxqStampTemplate stamp;
  stamp.fileName = L"table-plate.qst";
  stamp.sourceName = L"Plate";
  KxqStampInputModel depth;
  depth.name = L"Depth";
  depth.expression = L"5 mm";
  KxqStampInputModel width;
  width.name = L"Width";
  width.expression = L"3 mm";
  stamp.inputs = {depth, width};
  stamp.table.headings = {KxqStampGrid::kMemberHeading, L"Depth", L"Width"};
  stamp.table.rows = {{L"Small", L"5 mm", L"3 mm"}};
  KxSeedqStampTemplate(stamp);
  const Late table = Stamps()(L"CreateqStampDefinition", L"table-plate.qst")(L"qStampTable");
  const Late small = table(L"Rows")(L"Item", L"Small");
  const Late name = small(L"Item", LONG{1});
  const Late deep = small(L"Item", LONG{2});
  const Late wide = small(L"Item", LONG{3});
  // Both cells must be good before the deletion, or the failures after it would prove nothing.
  ASSERT_OK(deep.Result());
  ASSERT_OK(wide.Result());

  ASSERT_OK(table(L"Columns")(L"Item", L"Depth")(L"Delete").Result());
  // The cell of the deleted column would now address the width.
  EXPECT_HR(deep.Put(L"Value", L"7 mm"), E_FAIL);
  EXPECT_HR(deep(L"Value").Result(), E_FAIL);
  // Its place, column 3, no longer exists. The cell does not follow Width to column 2 but has to
  // be taken again.
  EXPECT_HR(wide(L"Value").Result(), E_FAIL);
  const Late moved = small(L"Item", L"Width");
  // The stale cell is still held here, so its address cannot have been reused and a different
  // pointer does mean a new object.
  EXPECT_NE(moved.Object(), wide.Object());
  EXPECT_EQ(moved(L"Value").Text(), L"3 mm");
  EXPECT_EQ(small(L"Item", LONG{2}).Object(), moved.Object());
  // A column before the deleted one stays where it was.
  EXPECT_EQ(name(L"Value").Text(), L"Small");
}

TEST_F(QStampTableTest, NullsAreRefused) {
  SeedTemplate(L"table-web.qst");
  // The typed interfaces are used because they let the test pass a null out pointer itself.
  CComPtr<qStampDefinition> definition =
      Stamps()(L"CreateqStampDefinition", L"table-web.qst").As<qStampDefinition>();
  ASSERT_TRUE(definition);
  CComPtr<qStampTable> table;
  ASSERT_OK(definition->get_qStampTable(&table));
  // The code depends on the member: these table getters answer a null out pointer with E_FAIL,
  // while a null row to put, and RowOfKey below, give E_INVALIDARG.
  EXPECT_HR(table->get_ActiveRow(nullptr), E_FAIL);
  EXPECT_HR(table->put_ActiveRow(nullptr), E_INVALIDARG);
  EXPECT_HR(table->get_Rows(nullptr), E_FAIL);
  EXPECT_HR(table->get_Columns(nullptr), E_FAIL);
  CComPtr<qStampTableRows> rows;
  ASSERT_OK(table->get_Rows(&rows));
  CComPtr<qStampTableRow> row;
  // An empty variant is neither an index nor a key, so it is refused and does not fall back to a
  // first row.
  EXPECT_HR(rows->get_Item(CComVariant(), &row), E_INVALIDARG);
  ASSERT_OK(rows->get_Item(CComVariant(LONG{1}), &row));
  EXPECT_HR(row->RowOfKey(nullptr), E_INVALIDARG);
  CComPtr<qStampTableCell> cell;
  // Indexes start at 1, so 0 is out of range just as an unknown heading is.
  EXPECT_HR(row->get_Item(CComVariant(LONG{0}), &cell), E_INVALIDARG);
  EXPECT_HR(row->get_Item(CComVariant(L"Nothing"), &cell), E_INVALIDARG);
  EXPECT_HR(table->Export(nullptr, kSpreadsheetTableExport), E_INVALIDARG);
}

}  // namespace

namespace {

TEST_F(QStampTableTest, AqStampDocumentHandsOutTheRowsOfItsFirstqStamp) {
  ASSERT_OK(
      Late(RunningHost().p)(L"RegisterqStampTemplate", L"table-script.qst", L"Script").Result());
  SeedTemplate(L"table-doc.qst");
  ASSERT_OK(Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"table-doc.qst")).Result());
  CComPtr<qStampTableRow> row;
  // The part already has a qStamp with a Large row, but its file name does not yet make it a
  // qStamp document, so there is no row to hand out.
  EXPECT_HR(part_.Factory()->GetqStampTableRowObject(L"Large", KX_IID_AND_OUT(&row)), E_FAIL);
  // The extension counts whatever its case, and so does the key: large finds row 2.
  ASSERT_OK(Part().Put(L"FullFileName", L"C:\\parts\\Boss.QST"));
  ASSERT_OK(part_.Factory()->GetqStampTableRowObject(L"large", KX_IID_AND_OUT(&row)));
  LONG index = 0;
  ASSERT_OK(row->get_Index(&index));
  EXPECT_EQ(index, 2);
  CComPtr<qStampTableRow> none;
  // Now the document qualifies and just the key is unknown, which gives E_INVALIDARG in place of
  // the E_FAIL above.
  EXPECT_HR(part_.Factory()->GetqStampTableRowObject(L"Huge", KX_IID_AND_OUT(&none)), E_INVALIDARG);

  // A template that a script registered serves as any other.
  const Late scripted = Stamps()(L"CreateqStampDefinition", L"TABLE-SCRIPT.qst");
  // The file name is found without regard to case. A template registered this way has no variants,
  // hence no table.
  ASSERT_OK(scripted.Result());
  EXPECT_FALSE(scripted(L"HasTable").Flag());
  EXPECT_HR(Late(RunningHost().p)(L"RegisterqStampTemplate", L"", L"None").Result(), E_INVALIDARG);
  // A file keeps its one template: again from its source, or refused from another.
  EXPECT_OK(
      Late(RunningHost().p)(L"RegisterqStampTemplate", L"table-script.qst", L"Script").Result());
  // The name differs in case alone, so it is the same file, already bound to the source Script.
  // The failure reason names that source so that the caller can see the conflict.
  EXPECT_HR(
      Late(RunningHost().p)(L"RegisterqStampTemplate", L"Table-Script.qst", L"Other").Result(),
      E_INVALIDARG);
  EXPECT_THAT(KxFailureReason(E_INVALIDARG), testing::HasSubstr(L"source Script"));
}

}  // namespace

namespace {

// The rows that the document hands out are those of its first feature, which must be a qStamp.
TEST_F(QStampTableTest, AqStampDocumentWhoseFirstFeatureIsNoqStampHandsOutNoRows) {
  SeedTemplate(L"table-late.qst");
  const Late host(host_.p);
  const Late sketch = Part()(L"Sketches")(L"Add", Part()(L"WorkPlanes")(L"Item", L"XY Plane"));
  sketch(L"SketchLines")(L"AddAsTwoPointRectangle", host(L"Point2d", 0.0, 0.0),
                         host(L"Point2d", 1.0, 2.0));
  // Has to come before the qStamp: the extrusion becomes the first feature, and that alone makes
  // the row lookup below fail, since the file name does end in .qst.
  ASSERT_OK(Part()(L"PartFeatures")(L"ExtrudeFeatures")(
                L"AddByDistance", sketch(L"Profiles")(L"AddRegionProfile"), L"1 cm",
                LONG{kDefaultExtentDirection}, LONG{kNewBodyOperation})
                .Result());
  ASSERT_OK(Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"table-late.qst")).Result());
  ASSERT_OK(Part().Put(L"FullFileName", L"C:\\parts\\Late.qst"));
  CComPtr<qStampTableRow> row;
  EXPECT_HR(part_.Factory()->GetqStampTableRowObject(L"Large", KX_IID_AND_OUT(&row)), E_FAIL);
  EXPECT_FALSE(row);
  // The qStamp, second in the part, keeps its table and its rows.
  const Late rows = Stamps()(L"Item", LONG{1})(L"qStampDefinition")(L"qStampTable")(L"Rows");
  EXPECT_EQ(rows(L"Item", L"Large")(L"Index").Integer(), 2);
}

}  // namespace

namespace {

// In a qStamp document the table of a placed qStamp's definition is the document's own, that of
// its first qStamp, and its rows have paths by their keys, which lead back to them.
TEST_F(QStampTableTest, AqStampDocumentsRowsArePathedByTheirKeys) {
  SeedTemplate(L"table-path.qst");
  // One row against the two of the other template, so the row count alone tells which table a
  // definition hands out.
  KxqStampTemplate thin;
  thin.fileName = L"table-thin.qst";
  thin.sourceName = L"Rib";
  thin.inputs.resize(1);
  thin.inputs[0].name = L"Depth";
  thin.inputs[0].expression = L"1 mm";
  thin.table.headings = {KxqStampGrid::kMemberHeading, L"Depth"};
  thin.table.rows = {{L"Thin", L"1 mm"}};
  KxSeedqStampTemplate(thin);
  ASSERT_OK(Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"table-path.qst")).Result());
  ASSERT_OK(Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"table-thin.qst")).Result());
  // Walks from the part each time, because the table found for the second qStamp changes once the
  // document is renamed.
  const auto rowsOf = [&](LONG stamp) {
    return Stamps()(L"Item", stamp)(L"qStampDefinition")(L"qStampTable")(L"Rows");
  };
  const auto pathOf = [](const Late& row, FBxPathedObject& pathed) {
    return As<_IKxObjectSupport>(row.Object())->GetPathedObject(&pathed);
  };
  FBxPathedObject pathed;
  // Before the rename, rows have no path and the second qStamp shows its own table with one row.
  EXPECT_HR(pathOf(rowsOf(1)(L"Item", L"Large"), pathed), E_FAIL);
  EXPECT_EQ(rowsOf(2)(L"Count").Integer(), 1);

  // Done while the tables are still separate. The second definition later reports Large as active,
  // which it can know just from the first qStamp's table.
  ASSERT_OK(rowsOf(1)(L"Item", L"Large")(L"Activate").Result());
  ASSERT_OK(Part().Put(L"FullFileName", L"C:\\parts\\Path.qst"));
  const Late rows = rowsOf(2);
  // The same call that counted one row now counts two: the second definition has switched to the
  // document's table.
  EXPECT_EQ(rows(L"Count").Integer(), 2);
  const Late large = rows(L"Item", L"large");
  ASSERT_OK(pathOf(large, pathed));
  const FBxStrIDObject* named = pathed.Object()->FBxStrIDObj();
  ASSERT_TRUE(named);
  // The path stores the key as the table spells it, not the lower-case text used to find the row.
  EXPECT_EQ(named->ID(), L"Large");
  EXPECT_EQ(named->Type(), kqStampTableRowObject);
  CComPtr<qStampTableRow> found;
  ASSERT_OK(part_.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&found)));
  EXPECT_EQ(Late(found.p)(L"Key").Text(), L"Large");
  EXPECT_EQ(Late(found.p)(L"Index").Integer(), 2);
  // Another document has no such row.
  const TestDocument other = NewPart();
  EXPECT_HR(other.Factory()->GetObjectFromPathedObject(pathed, KX_IID_AND_OUT(&found)),
            E_INVALIDARG);

  // The second qStamp's definition tells and chooses the document's active row.
  const Late definition = Stamps()(L"Item", LONG{2})(L"qStampDefinition");
  EXPECT_EQ(definition(L"ActiveTableRow")(L"Key").Text(), L"Large");
  // Written through the second qStamp and read through the first, which shows that they share one
  // active row.
  ASSERT_OK(definition.Put(L"ActiveTableRow", rows(L"Item", L"Small")));
  EXPECT_EQ(Stamps()(L"Item", LONG{1})(L"qStampDefinition")(L"ActiveTableRow")(L"Key").Text(),
            L"Small");

  // What the second qStamp's definition writes is the document's table.
  const Late depth = large(L"Item", L"Depth");
  ASSERT_OK(depth.Result());
  EXPECT_EQ(depth(L"Value").Text(), L"9 mm");
  ASSERT_OK(depth.Put(L"Value", L"12 mm"));
  EXPECT_EQ(rowsOf(1)(L"Item", L"Large")(L"Item", L"Depth")(L"Value").Text(), L"12 mm");
  // A definition of a file has a table of its own, whose rows have no path.
  const Late fresh = Stamps()(L"CreateqStampDefinition", L"table-path.qst");
  EXPECT_HR(pathOf(fresh(L"qStampTable")(L"Rows")(L"Item", L"Large"), pathed), E_FAIL);
  // Still 9 mm: the 12 mm written above went into the document's table and left the template as it
  // was.
  EXPECT_EQ(fresh(L"qStampTable")(L"Rows")(L"Item", L"Large")(L"Item", L"Depth")(L"Value").Text(),
            L"9 mm");
}

// A row of a table that is not a qStamp document's own, of a placed qStamp's definition or of one
// not yet placed, stands for nothing in the model: a member that follows its argument into the
// model refuses it.
TEST_F(QStampTableTest, ARowThatTheModelDoesNotHoldIsRefusedAsAnInput) {
  SeedTemplate(L"table-own.qst");
  const Late placed = Stamps()(L"Add", Stamps()(L"CreateqStampDefinition", L"table-own.qst"));
  ASSERT_OK(placed.Result());
  // The part keeps its own file name here, so even the row of a placed qStamp is not one of the
  // document's.
  const Late placedRow = placed(L"qStampDefinition")(L"qStampTable")(L"Rows")(L"Item", LONG{1});
  const Late fresh = Stamps()(L"CreateqStampDefinition", L"table-own.qst");
  const Late row = fresh(L"qStampTable")(L"Rows")(L"Item", L"Large");
  ASSERT_OK(row.Result());
  const Late features = Part()(L"PartFeatures");
  const Late halves =
      Late(part_.Collection<qBindDefinitions>(&_IKxCalvoraPvtFactory::GetqBindDefinitions).p);
  // Each entry gives a label, the call, its expected code and the full error text. The text begins
  // with the member that was called and names the argument at fault, object in one case and entity
  // in the other, while the reason in brackets is the same.
  ExpectRefusals({
      {"a placed qStamp's row as a client feature's dependency",
       [&] {
         return features(L"ClientFeatures")(L"CreateDefinition", L"Group")(L"AddDependency",
                                                                           placedRow);
       },
       E_FAIL,
       L"ClientFeatureDefinition.AddDependency failed: object is of the wrong kind (a row of a "
       L"stamp table that is not its document's own stands for nothing in the model)"},
      {"a connection half of a row of a definition not yet placed",
       [&] { return halves(L"AddFlushDefinition", row, 0.0); }, E_FAIL,
       L"qBindDefinitions.AddFlushDefinition failed: entity is of the wrong kind (a row of a "
       L"stamp table that is not its document's own stands for nothing in the model)"},
  });
}

}  // namespace
