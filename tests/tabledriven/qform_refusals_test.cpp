/*
 * Runs calls that a factory and its table must refuse, and compares the error code and the full
 * message of each. One part with a factory serves all the cases, which is possible because a
 * refused call leaves the table as it was.
 */
#include "support/refusals.h"
#include "tabledriven/qform_test.h"

namespace {

using QFormRefusalsTest = QFormTest;

// What a factory and its table refuse names the argument, as the interface does, and says what
// is wrong with it; the code stays what it was.
TEST_F(QFormRefusalsTest, NameTheArgumentAndWhy) {
  ASSERT_TRUE(MakeFactory());
  const Late depth =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Depth", L"5 mm", L"mm");
  // Gives `depth` its column beforehand; the case that adds it a second time relies on this.
  ASSERT_OK(Columns()(L"Add", depth).Result());
  // Each entry holds the call as text, the call itself, the code and the message. The calls are
  // lambdas, so building the array runs none of them, and they take cells and rows afresh when
  // run. They capture locals by reference and must not outlive this function. Writing column 1
  // renames a row, so "Bolt-30" in row 1 clashes with row 2.
  const RefusalCase cases[] = {
      {"Factory()('CreateMember', 'Bolt-99')",
       [&] { return Factory()(L"CreateMember", L"Bolt-99"); }, E_INVALIDARG,
       L"qFormFactory.CreateMember failed: no row of the table is named \"Bolt-99\""},
      {"Factory()('CreateMember', LONG{0})", [&] { return Factory()(L"CreateMember", LONG{0}); },
       E_INVALIDARG, L"qFormFactory.CreateMember failed: row is out of its range (1 or more)"},
      {"Rows()('Item', 1)('GetRowByText', 'Nut-5')",
       [&] { return Rows()(L"Item", 1)(L"GetRowByText", L"Nut-5"); }, E_INVALIDARG,
       L"qFormTableRow.GetRowByText failed: no row of the table is named \"Nut-5\""},
      {"Columns()('Add', LONG{1})", [&] { return Columns()(L"Add", LONG{1}); }, E_INVALIDARG,
       L"qFormTableColumns.Add failed: object is of the wrong kind (a numeric parameter or a "
       L"feature)"},
      {"Columns()('Add', depth)", [&] { return Columns()(L"Add", depth); }, E_INVALIDARG,
       L"qFormTableColumns.Add failed: object already has a column"},
      {"Cell(1, 2).Assign('Value', '')", [&] { return Cell(1, 2).Assign(L"Value", L""); },
       E_INVALIDARG, L"qFormTableCell.Value failed: Value is empty"},
      {"Cell(1, 1).Assign('Value', 'Bolt-30')",
       [&] { return Cell(1, 1).Assign(L"Value", L"Bolt-30"); }, E_INVALIDARG,
       L"qFormTableCell.Value failed: Value \"Bolt-30\" is the name of another row"},
      {"Factory()('Export', 'bolts.csv', LONG{kSpreadsheetTableExport})",
       [&] { return Factory()(L"Export", L"bolts.csv", LONG{kSpreadsheetTableExport}); },
       E_INVALIDARG,
       L"qFormFactory.Export failed: fileName is of the wrong kind (the name of a .xlsx file)"},
      {"Factory()('Export', 'bolts.xlsx', LONG{99})",
       [&] { return Factory()(L"Export", L"bolts.xlsx", LONG{99}); }, E_INVALIDARG,
       L"qFormFactory.Export failed: format is an unknown code"},
  };
  ExpectRefusals(cases);
}

}  // namespace
