/*
 * Provokes failing calls on model states and their table and pairs each with the HRESULT and the
 * error text that it must give. A test first builds the model through the fixture, then lists its
 * cases as lambdas and hands them to ExpectRefusals, so that a call runs against the model as it
 * stands at that moment and not where the case is written. Objects that must outlast a deletion or
 * the closing of the part are taken beforehand and held. Deletions, activations and the closing
 * are asserted, since the texts expected after them mean nothing if they did not happen.
 */
#include "support/refusals.h"
#include "tabledriven/model_states_test.h"

namespace {

using ModelStateRefusalsTest = ModelStatesTest;

// What model states and their table refuse names the argument, as the interface does, and says
// what is wrong with it; the code stays what it was.
TEST_F(ModelStateRefusalsTest, NameTheArgumentAndWhy) {
  // The fixture leaves two rows, the master's and Long's, which is why row index 3 is refused
  // below with the range 1 to 2.
  const Late state = AddLongState();
  // The upper bound is read from the table, so that the text follows the number of columns that
  // the fixture adds. With the column of the names and those of Len and Boss it is 3, and the text
  // ends in "(1 to 3)".
  const std::wstring columns = std::to_wstring(Table()(L"Columns")(L"Count").Integer());
  // Near neighbours differ on purpose in code or text. A number given as the object is of the
  // wrong kind, but a null pointer is not given at all. An unknown heading asked of a row is
  // E_FAIL, while an unknown row name asked of a column is E_INVALIDARG.
  const RefusalCase cases[] = {
      {"States()('Add', 'Short', 'Nowhere')",
       [&] { return States()(L"Add", L"Short", L"Nowhere"); }, E_INVALIDARG,
       L"ModelStates.Add failed: source \"Nowhere\" is no model state"},
      {"States()('Add', 'Long')", [&] { return States()(L"Add", L"Long"); }, E_INVALIDARG,
       L"ModelStates.Add failed: \"Long\" is the name of another model state"},
      {"States().Assign('ModeSetting', LONG{99})",
       [&] { return States().Assign(L"ModeSetting", LONG{99}); }, E_INVALIDARG,
       L"ModelStates.ModeSetting failed: ModeSetting is an unknown code"},
      {"state.Assign('Name', '')", [&] { return state.Assign(L"Name", L""); }, E_INVALIDARG,
       L"ModelState.Name failed: Name is empty"},
      {"state.Assign('HasDelegate', true)", [&] { return state.Assign(L"HasDelegate", true); },
       E_INVALIDARG,
       L"ModelState.HasDelegate failed: HasDelegate is out of its range (False alone, as no "
       L"member adds a delegate)"},
      {"Table()('Columns')('Add', LONG{1}, LONG{0})",
       [&] { return Table()(L"Columns")(L"Add", LONG{1}, LONG{0}); }, E_INVALIDARG,
       L"ModelStateTableColumns.Add failed: object is of the wrong kind (a numeric parameter or "
       L"a feature)"},
      {"Table()('Columns')('Add', nothing, LONG{0})",
       [&] { return Table()(L"Columns")(L"Add", static_cast<IDispatch*>(nullptr), LONG{0}); },
       E_INVALIDARG, L"ModelStateTableColumns.Add failed: object is not given"},
      {"Table()('Rows')('Item', LONG{3})", [&] { return Table()(L"Rows")(L"Item", LONG{3}); },
       E_INVALIDARG, L"ModelStateTableRows.Item failed: index is out of its range (1 to 2)"},
      {"Table()('Rows')('Item', LONG{1})('Item', LONG{0})",
       [&] { return Table()(L"Rows")(L"Item", LONG{1})(L"Item", LONG{0}); }, E_INVALIDARG,
       L"ModelStateTableRow.Item failed: column is out of its range (1 to " + columns + L")"},
      {"a cell of a column of no such heading",
       [&] { return Table()(L"Rows")(L"Item", LONG{1})(L"Item", L"Nowhere"); }, E_FAIL,
       L"ModelStateTableRow.Item failed: no column of the table is headed \"Nowhere\""},
      {"a cell of a row of no such name",
       [&] { return Table()(L"Columns")(L"Item", LONG{1})(L"Item", L"Nowhere"); }, E_INVALIDARG,
       L"ModelStateTableColumn.Item failed: no row of the table is named \"Nowhere\""},
  };
  ExpectRefusals(cases);
}

// A state that is deleted says so by every member, and the master and the active state, which are
// never deleted, say why.
TEST_F(ModelStateRefusalsTest, ADeletedStateSaysSo) {
  const Late gone = States()(L"Add", L"Gone");
  ASSERT_OK(gone(L"Delete").Result());
  const Late long_ = AddLongState();
  // With Long active the master is an inactive state, so its refused Delete can only be due to its
  // being the master. Without this step Long would not be the active state either, and its Delete
  // would have no reason to fail.
  ASSERT_OK(long_(L"Activate").Result());
  // One reason can come with two codes: Activate on the deleted state gives E_INVALIDARG and Name
  // gives E_FAIL, both with the text "it is deleted".
  const RefusalCase cases[] = {
      {"gone('Activate')", [&] { return gone(L"Activate"); }, E_INVALIDARG,
       L"ModelState.Activate failed: it is deleted"},
      {"gone('Name')", [&] { return gone(L"Name"); }, E_FAIL,
       L"ModelState.Name failed: it is deleted"},
      {"the master's Delete", [&] { return States()(L"Item", LONG{1})(L"Delete"); }, E_FAIL,
       L"ModelState.Delete failed: the master model state is never deleted"},
      {"the active state's Delete", [&] { return long_(L"Delete"); }, E_FAIL,
       L"ModelState.Delete failed: it is the active model state: activate another first"},
  };
  ExpectRefusals(cases);
}

// A copy takes no other state's name, as a new state does; a cell takes no text that its parameter
// refuses, whichever state's row it is in; a column that is gone, and the column of the names,
// which never goes, say so.
TEST_F(ModelStateRefusalsTest, CopiesCellsAndColumnsRefuseWhatTheModelRefuses) {
  const Late long_ = AddLongState();
  ASSERT_OK(States()(L"Add", L"Short").Result());
  // Twice depends on Len, so "Twice / 2" in Len's cell closes the ring Len, Twice, Len. It would
  // come to 40 mm / 2, the very 20 mm that Len has, and is still refused: the reference counts,
  // not the value.
  ASSERT_OK(
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Twice", L"Len * 2", L"mm")
          .Result());
  const Late gone =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Gone", L"1 mm", L"mm");
  ASSERT_OK(gone(L"Delete").Result());
  // This row's state is not active, so its cell is stored text and not the live parameter. A
  // circular text must be refused when it is written, not left for a later activation to find.
  const Late row = Table()(L"Rows")(L"Item", L"Long");
  // Names are compared without regard to case, so "master" collides with Master; the text quotes
  // the name as the caller spelled it.
  const RefusalCase cases[] = {
      {"Copy to a taken name", [&] { return long_(L"Copy", L"Short"); }, E_INVALIDARG,
       L"ModelState.Copy failed: \"Short\" is the name of another model state"},
      {"Copy to the master's name", [&] { return long_(L"Copy", L"master"); }, E_INVALIDARG,
       L"ModelState.Copy failed: \"master\" is the name of another model state"},
      {"a row's Copy to a taken name", [&] { return row(L"Copy", L"Short"); }, E_INVALIDARG,
       L"ModelStateTableRow.Copy failed: \"Short\" is the name of another model state"},
      {"a state's cell that names its own parameter",
       [&] { return row(L"Item", LONG{2}).Assign(L"Value", L"Len + 1 mm"); }, E_FAIL,
       L"ModelStateTableCell.Value failed: Len refers to itself"},
      {"a state's cell that comes back to its parameter",
       [&] { return row(L"Item", LONG{2}).Assign(L"Value", L"Twice / 2"); }, E_FAIL,
       L"ModelStateTableCell.Value failed: Len refers to itself"},
      {"the master's cell that names its own parameter",
       [&] {
         // Here the master is active and its cell stands for the parameter itself, yet the refusal
         // reads the same as for Long's stored cell.
         return Table()(L"Rows")(L"Item", LONG{1})(L"Item", LONG{2}).Assign(L"Value", L"Len");
       },
       E_FAIL, L"ModelStateTableCell.Value failed: Len refers to itself"},
      {"a column of a deleted parameter",
       [&] { return Table()(L"Columns")(L"Add", gone, LONG{0}); }, E_INVALIDARG,
       L"ModelStateTableColumns.Add failed: object is deleted"},
      {"the names' column's Delete",
       [&] { return Table()(L"Columns")(L"Item", LONG{1})(L"Delete"); }, E_INVALIDARG,
       L"ModelStateTableColumn.Delete failed: the column of the names stays: only a "
       L"parameter's or a feature's goes"},
  };
  ExpectRefusals(cases);
  // Three are Master, Long and Short: none of the refused copies left a state behind.
  EXPECT_EQ(States()(L"Count").Integer(), 3);
  EXPECT_EQ(row(L"Item", LONG{2})(L"Value").Text(), L"20 mm");
  // Activation writes Long's row into the model, which would bring out a refused text that had
  // been kept after all. The 20 mm reads as 2.0 because Length() is in centimetres.
  ASSERT_OK(long_(L"Activate").Result());
  EXPECT_DOUBLE_EQ(Length(), 2.0);

  // A copy under its own name is given a fresh one.
  EXPECT_EQ(long_(L"Copy", L"Long")(L"Name").Text(), L"Long1");
  // An empty name asks for a fresh one too. Long1 was taken by the copy just before, so the number
  // moves on to 2.
  EXPECT_EQ(long_(L"Copy", L"")(L"Name").Text(), L"Long2");

  // Column 3 is the feature's, which may go, unlike column 1 with the names. The object is held so
  // that its members can be asked after the deletion.
  const Late column = Table()(L"Columns")(L"Item", LONG{3});
  ASSERT_OK(column(L"Delete").Result());
  const RefusalCase deleted[] = {
      {"a deleted column's Heading", [&] { return column(L"Heading"); }, E_FAIL,
       L"ModelStateTableColumn.Heading failed: the column is deleted"},
      {"a deleted column's Delete", [&] { return column(L"Delete"); }, E_FAIL,
       L"ModelStateTableColumn.Delete failed: the column is deleted"},
  };
  ExpectRefusals(deleted);
}

// A table of states that has no columns yet, or of the master alone, says why it takes none.
TEST_F(ModelStateRefusalsTest, ATableWithoutColumnsSaysWhy) {
  const Late gone =
      Part()(L"Parameters")(L"UserParameters")(L"AddByExpression", L"Gone", L"1 mm", L"mm");
  ASSERT_OK(gone(L"Delete").Result());
  // Short is added without the fixture's columns, so the deleted parameter is offered as the first
  // column that the table would have.
  const Late state = States()(L"Add", L"Short");
  ASSERT_OK(state.Result());
  ExpectRefusals({
      {"a column of a deleted parameter",
       [&] { return Table()(L"Columns")(L"Add", gone, LONG{0}); }, E_INVALIDARG,
       L"ModelStateTableColumns.Add failed: object is deleted"},
  });
  // Taken while Short still has a row, and held, so that the call below reaches the same table
  // once only the master's row is left.
  const Late columns = Table()(L"Columns");
  ASSERT_OK(state(L"Delete").Result());
  ExpectRefusals({
      {"a column of a table of the master alone", [&] { return columns(L"Add", length_, LONG{0}); },
       E_FAIL,
       L"ModelStateTableColumns.Add failed: the table has no row but the master's: add a model "
       L"state first"},
  });
}

// A column of nothing, and a deleted state's row, say what is wrong.
TEST_F(ModelStateRefusalsTest, NothingAndADeletedStatesRowSayWhy) {
  const Late state = States()(L"Add", L"Short");
  const Late columns = Table()(L"Columns");
  // The row is taken before its state goes: looked up afterwards by name, the lookup itself would
  // fail and the row's own members would never be asked.
  const Late row = Table()(L"Rows")(L"Item", L"Short");
  ASSERT_OK(row.Result());
  // A null pointer wrapped in Late must be refused in the same words as the bare null IDispatch
  // pointer in NameTheArgumentAndWhy.
  ExpectRefusals({
      {"a column of nothing",
       [&] { return columns(L"Add", Late(static_cast<IDispatch*>(nullptr)), LONG{0}); },
       E_INVALIDARG, L"ModelStateTableColumns.Add failed: object is not given"},
  });
  ASSERT_OK(state(L"Delete").Result());
  ExpectRefusals({
      {"a deleted state's row's Index", [&] { return row(L"Index"); }, E_FAIL,
       L"ModelStateTableRow.Index failed: it is deleted"},
      {"a deleted state's row's MemberName", [&] { return row(L"MemberName"); }, E_FAIL,
       L"ModelStateTableRow.MemberName failed: it is deleted"},
  });
}

// Once the part is closed, the states say so.
TEST_F(ModelStateRefusalsTest, AClosedPartsStatesSaySo) {
  // The collection is taken before the part closes, so the failures below come from its own
  // members and not from reaching it through a closed document.
  const Late states = States();
  ASSERT_OK(states.Result());
  ASSERT_OK(part_.Script()->Close());
  const RefusalCase cases[] = {
      {"Item(1)", [&] { return states(L"Item", LONG{1}); }, E_INVALIDARG,
       L"ModelStates.Item failed: its document is closed"},
      {"TableSpreadsheet", [&] { return states(L"TableSpreadsheet"); }, E_FAIL,
       L"ModelStates.TableSpreadsheet failed: its document is closed"},
  };
  ExpectRefusals(cases);
}

}  // namespace
