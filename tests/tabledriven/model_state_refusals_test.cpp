#include "support/refusals.h"
#include "tabledriven/model_states_test.h"

namespace {

using ModelStateRefusalsTest = ModelStatesTest;

// What model states and their table refuse names the argument, as the interface does, and says
// what is wrong with it; the code stays what it was.
TEST_F(ModelStateRefusalsTest, NameTheArgumentAndWhy) {
  const Late state = AddLongState();
  const std::wstring columns = std::to_wstring(Table()(L"Columns")(L"Count").Integer());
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
  ASSERT_OK(long_(L"Activate").Result());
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

}  // namespace
