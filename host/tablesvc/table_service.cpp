/*
 * Serves three linked things: the model-state table of a part or assembly, the family table of a
 * factory, and the member documents made from a factory's rows. Both tables are attributes of the
 * root component. Calls that change the model test their arguments first and then do the change in
 * a named transaction. For model states, the live model holds the active state's values, and its
 * stored cells catch up when another state is activated. A family's cells are plain stored texts
 * that reach the model on activation, or a member document through its record of the factory row.
 */
#include "tablesvc/seed.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/document_support.h"
#include "apikit/early_return.h"
#include "apikit/gone.h"
#include "app/application.h"
#include "app/model_builder.h"
#include "asmmodel/features/body_modifying.h"
#include "compmodel/derived_components.h"
#include "dsgmodel/feature.h"
#include "dsgmodel/part.h"
#include "idl/common.h"
#include "objstore/representation.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/real.h"
#include "paramcore/units/unit_context.h"
#include "platform/atl/com_bstr.h"
#include "tablemodel/family_table.h"
#include "tablemodel/model_states.h"
#include "tablemodel/qstamp.h"
#include "tablesvc/stamp_service.h"
#include "tablesvc/table_service.h"

namespace {

// These name the transactions. The first covers columns and cells of the model-state table, the
// second its rows, delegates and settings, and the third edits of the family table other than
// activating a row, which has a name of its own.
constexpr wchar_t kEditTable[] = L"Edit Model State Table";
constexpr wchar_t kEditModelStates[] = L"Edit Model States";
constexpr wchar_t kEditFamilyTable[] = L"Edit Family Table";

// Adding, renaming and copying a state share this refusal, so a taken name gives the same code and
// text in all three.
HRESULT RefuseTakenName(const std::wstring& name) {
  return KxFailBecause(E_INVALIDARG, L"\"" + name + L"\" is the name of another model state");
}

bool SameWithoutCase(std::wstring_view left, std::wstring_view right) {
  // The sizes are compared first because this form of std::equal takes its length from the left
  // range alone and would read past the end of a shorter right one. L"10 MM" equals L"10 mm", but
  // a trailing blank makes a difference.
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

// What the model-state table and a family's table share: their header, and columns that stand
// for parameters and features.
template <class Table>
HRESULT ColumnKeyOf(const Table& table, ULONG column, std::wstring& key) {
  // Row 0 is the header, so a column's key is its text there. Column 0, which holds the member
  // names, is accepted too.
  KX_REQUIRE(column < table.NumCols(), E_INVALIDARG);
  key = table.GetField(0, column);
  return S_OK;
}

template <class Table>
HRESULT DisplayHeadingOf(const Table& table, ULONG column, std::wstring& heading) {
  // The present name of the parameter or feature is preferred. The header text steps in when the
  // column has no field, as for the names, or when its node is gone, so a valid column still gets
  // a heading.
  KX_REQUIRE(column < table.NumCols(), E_INVALIDARG);
  const RDxDeselColumn* field = table.ColumnAt(column);
  const RDxNode* node = field ? field->GetNode() : nullptr;
  heading = node ? node->GetName() : table.GetField(0, column);
  return S_OK;
}

template <class Table>
HRESULT FindColumnOf(const Table& table, std::wstring_view key, LONG& column) {
  // The heading of the names is tested before the look-up because the names have no RDxDeselColumn
  // to find.
  if (key == Table::kMemberHeading) {
    column = 0;
    return S_OK;
  }
  const RDxDeselColumn* found = table.FindColumn(key);
  KX_REQUIRE(found, KxFailBecause(E_FAIL, L"no column of the table is headed \"" +
                                              std::wstring(key) + L"\""));
  // Columns() leaves out the names, so the position moves up by one: the first parameter or
  // feature has index 0 there and is column 1 of the table. IndexOf can be dereferenced because
  // the column was just found in this same table.
  column = static_cast<LONG>(*table.Columns().IndexOf(found) + 1);
  return S_OK;
}

template <class Table>
HRESULT ReadCellOf(const Table& table, KxTableCell cell, std::wstring& text) {
  // The header counts as a row, so a table of three members has the valid rows 0 to 3, and row 0
  // reads the headings.
  KX_REQUIRE(cell.row < table.NumRows() && cell.column < table.NumCols(), E_INVALIDARG);
  text = table.GetField(cell.row, cell.column);
  return S_OK;
}

template <class Table>
HRESULT IsCellReadOnlyOf(const Table& table, KxTableCell cell, bool& flag) {
  KX_REQUIRE(cell.row < table.NumRows() && cell.column < table.NumCols(), E_INVALIDARG);
  const RDxDeselColumn* column = table.ColumnAt(cell.column);
  // The header is locked, and so is a column whose parameter or feature is gone. WriteCell and
  // WriteFamilyCell refuse such cells as well, so a change to this rule has to be made there too.
  flag = cell.row == 0 || (column && !column->GetNode());
  return S_OK;
}

template <class Table>
HRESULT ColumnSettingOf(const Table& table, ULONG column, LONG& setting) {
  const RDxDeselColumn* field = table.ColumnAt(column);
  // There is no separate range check here: a column number without a field, such as that of the
  // names, is refused through the null pointer.
  KX_REQUIRE(field, E_INVALIDARG);
  setting = field->GetSetting();
  return S_OK;
}

template <class Table>
HRESULT SetColumnSettingOf(RSeDatabase& database, Table& table, ULONG column, LONG setting,
                           const wchar_t* step) {
  RDxDeselColumn* field = table.ColumnAt(column);
  // Refusing before Transact means that a bad column number opens no transaction. The step's name
  // comes from the caller because both tables use this function.
  KX_REQUIRE(field, E_INVALIDARG);
  return database.Transact(step, [&] { field->SetSetting(setting); });
}

// Why a node of a kind that the table takes cannot head a new column of it, or S_OK.
template <class Table>
HRESULT CheckColumnObject(const RDxNode& node, const RSeDatabase& database, const Table& table) {
  // A column points at its node directly, so the node has to live in the same database as the
  // table.
  KX_REQUIRE(node.Database() == &database,
             KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kOtherDocument));
  KX_REQUIRE(!node.IsDeleted(), KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kGone));
  const std::wstring key = node.GetName();
  KX_REQUIRE(!key.empty(), KxFailBecause(E_INVALIDARG, L"object has no name to head a column"));
  // Rows store their cells by the column's key, which is the node's name here. Two columns with
  // one key would read and write the same cell.
  KX_REQUIRE(!table.FindColumn(key), KxFailBecause(E_INVALIDARG, L"object already has a column"));
  return S_OK;
}

// The model states of one part or assembly, kept in its table.
class KxTableService final : public KxStampService {
 public:
  using KxStampService::KxStampService;

  HRESULT GetColumnKey(const RDxDeselTable& table, ULONG column, std::wstring& key) override {
    return ColumnKeyOf(table, column, key);
  }

  HRESULT GetDisplayHeading(const RDxDeselTable& table, ULONG column,
                            std::wstring& heading) override {
    return DisplayHeadingOf(table, column, heading);
  }

  HRESULT FindColumn(const RDxDeselTable& table, Text key, LONG& column) override {
    return FindColumnOf(table, key, column);
  }

  HRESULT AddColumn(const RSeIDed* object, LONG setting) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    // A missing object is told apart from one of the wrong kind, so the caller learns which of the
    // two it was.
    KX_REQUIRE(object, KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kNotGiven));
    // The const is cast away because the column keeps the node for later edits: ApplyCell
    // suppresses a feature or sets an expression through it.
    auto* node = const_cast<RDxNode*>(KxMetaCast<RDxNode>(object));
    // A part's features, and an assembly's own, which its features collection lists.
    const bool feature = KxIsA<RDxFeature, RDxBodyModifyingFeature>(node);
    if (!feature && !KxIsA<RDxReal>(node)) {
      return KxFailBecause(E_INVALIDARG, L"object is neither a numeric parameter nor a feature");
    }
    KX_TRY(CheckColumnObject(*node, database_, *table));
    const std::wstring key = node->GetName();
    return database_.Transact(kEditTable, [&] {
      const RDxDeselColumn* column = table->AddColumn(key, node, feature, setting);
      // The text is read from the model through the new column and goes into every row, so adding
      // a column makes no state differ from another. With a parameter at 25 mm, each state starts
      // with that value.
      const std::wstring present = KxPresentCellText(*column);
      for (UFKxFactoryRow* row : table->Rows())
        row->SetCell(key, present);
    });
  }

  HRESULT DeleteColumn(RDxDeselTable& table, ULONG column) override {
    // Column 0 gets a reason of its own before the general check, which would refuse it with a
    // bare E_INVALIDARG.
    KX_REQUIRE(column > 0, KxFailBecause(E_INVALIDARG,
                                         L"the column of the names stays: only a "
                                         L"parameter's or a feature's goes"));
    RDxDeselColumn* field = table.ColumnAt(column);
    KX_REQUIRE(field, E_INVALIDARG);
    return database_.Transact(kEditTable, [&] { table.RemoveColumn(*field); });
  }

  HRESULT GetColumnSetting(const RDxDeselTable& table, ULONG column, LONG& setting) override {
    return ColumnSettingOf(table, column, setting);
  }

  HRESULT SetColumnSetting(RDxDeselTable& table, ULONG column, LONG setting) override {
    return SetColumnSettingOf(database_, table, column, setting, kEditTable);
  }

  HRESULT ReadCell(const RDxDeselTable& table, KxTableCell cell, std::wstring& text) override {
    return ReadCellOf(table, cell, text);
  }

  HRESULT WriteCell(RDxDeselTable& table, KxTableCell cell, Text text) override {
    // Row 0 is the header and cannot be written. Since Rows() does not contain it, table row 1 is
    // Rows()[0], hence the subtraction below.
    KX_REQUIRE(cell.row >= 1 && cell.row < table.NumRows(), E_INVALIDARG);
    RDxDeselColumn* column = table.ColumnAt(cell.column);
    KX_REQUIRE(column && column->GetNode(), E_INVALIDARG);
    UFKxFactoryRow& row = *table.Rows()[cell.row - 1];
    std::wstring written(text);
    // The text is checked before the transaction opens, so a refused value leaves the table and
    // the model untouched.
    KX_TRY(CheckCellText(*column, text));
    // CheckCellText lets the two words through in any case, and here they take their standard
    // spelling. ActivateModelState compares cells exactly, so another spelling would look like a
    // change there. After the check, whatever is not the one word must be the other.
    if (column->IsFeature())
      written = SameWithoutCase(text, kSuppressedCell) ? kSuppressedCell : kUnsuppressedCell;
    return database_.Transact(kEditTable, [&]() -> HRESULT {
      // The active state's value lives in the model, so the model is changed and the stored cell
      // is left as it was. ActivateModelState and CopyRow take this into account by reading the
      // model for the active state. For any other state only the stored cell changes.
      if (row.GetLODRepID() == table.ActiveRepID())
        return ApplyCell(*column, written);
      row.SetCell(column->GetKey(), written);
      return S_OK;
    });
  }

  HRESULT IsCellReadOnly(const RDxDeselTable& table, KxTableCell cell, bool& flag) override {
    return IsCellReadOnlyOf(table, cell, flag);
  }

  HRESULT IsCellOverride(const RDxDeselTable& table, KxTableCell cell, bool& flag) override {
    KX_REQUIRE(cell.row < table.NumRows() && cell.column < table.NumCols(), E_INVALIDARG);
    // Row 1 is the reference that later rows are measured against, so it overrides nothing itself,
    // nor do the header and the names. If row 1 holds 10 mm, a cell of row 3 with 12 mm is an
    // override and one with 10 MM is not.
    flag = cell.row > 1 && cell.column > 0 &&
           !SameWithoutCase(table.GetField(cell.row, cell.column), table.GetField(1, cell.column));
    return S_OK;
  }

  HRESULT FindMemberRow(const RDxDesignUnit& unit, Text name, LONG& row) override {
    // The table is taken from the given unit, not from this service's root, and a unit without one
    // gives E_FAIL rather than E_INVALIDARG.
    const RDxDeselTable* table = RDxDeselTable::Of(&unit);
    KX_REQUIRE(table, E_FAIL);
    const UFKxFactoryRow* member = table->GetFactoryRow(name);
    KX_REQUIRE(member, KxFailBecause(E_INVALIDARG, L"no row of the table is named \"" +
                                                       std::wstring(name) + L"\""));
    row = static_cast<LONG>(table->RowOf(*member));
    return S_OK;
  }

  HRESULT GetMemberName(const RDxDeselTable& table, ULONG row, std::wstring& name) override {
    KX_REQUIRE(row < table.NumRows(), E_INVALIDARG);
    name = table.GetField(row, 0);
    return S_OK;
  }

  HRESULT AcceptTable(const RDxDeselTable& table) override {
    RDxDeselTable* own = nullptr;
    KX_TRY(GetTable(own));
    // Tables are compared by address, so an equal table of another document is refused. A closed
    // document has already failed with E_FAIL in GetTable.
    return own == &table ? S_OK : E_INVALIDARG;
  }

  HRESULT ApplyNamingScheme(RDxDeselTable& table) override {
    const RDxNamingScheme& scheme = *table.GetNamingScheme();
    // A scheme of another mode or without numbers succeeds and renames nothing.
    if (scheme.primaryMode != 1 || !scheme.primaryNumbered)
      return S_OK;
    std::vector<std::pair<UFKxFactoryRow*, std::wstring>> names;
    std::uint64_t number = scheme.primaryStart;
    for (UFKxFactoryRow* row : table.Rows()) {
      // The master keeps its name and uses up no number. With text P-, start 1, increment 1 and
      // three digits, the first two other states become P-001 and P-002 wherever the master
      // stands.
      if (KxIsSystemRepID(row->GetLODRepID()))
        continue;
      names.emplace_back(row, NumberedName(scheme, number));
    }
    // The placeholder joins a control character to the state's id, so the interim names differ
    // from one another as the ids do.
    return database_.Transact(kEditModelStates, [&]() -> HRESULT {
      // Every old name goes first, so that a new name may be one that another member had.
      for (auto& [row, name] : names)
        table.RenameRow(*row, L"\x1" + std::to_wstring(row->GetLODRepID()));
      for (auto& [row, name] : names) {
        // By now the real names left are those of skipped rows and those given earlier in this
        // loop. A hit therefore means a clash with one of them, for instance when an increment of
        // 0 produces the same name twice.
        KX_REQUIRE(!table.GetFactoryRow(name), E_INVALIDARG);
        table.RenameRow(*row, name);
      }
      return S_OK;
    });
  }

  HRESULT IsTableEditable(bool& editable) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    // A single row does not count as a table to edit; it takes a second state. HasTable answers by
    // the same rule.
    editable = table->Rows().size() > 1;
    return S_OK;
  }

  HRESULT HasTable(bool& shown) override { return IsTableEditable(shown); }

  HRESULT AddModelStateByName(Text name, ULONG& id) override {
    // With no source named, the new state is copied from the active one and is of the primary
    // kind.
    return AddModelState({.name = std::wstring(name), .source = {}, .substitute = false}, id);
  }

  HRESULT AddModelState(const KxNewModelState& state, ULONG& id) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    // An empty source stands for the active state; otherwise it is looked up by name, not by id.
    const UFKxFactoryRow* source = state.source.empty() ? table->GetFactoryRow(table->ActiveRepID())
                                                        : table->GetFactoryRow(state.source);
    KX_REQUIRE(source,
               KxFailBecause(E_INVALIDARG, L"source \"" + state.source + L"\" is no model state"));
    std::wstring name = state.name;
    // An empty name is replaced by State1, or State2 if that is taken, and so on. The test below
    // can then fail only for a name that the caller gave.
    if (name.empty())
      name = UniqueName(*table, L"State");
    KX_REQUIRE(!table->GetFactoryRow(name), RefuseTakenName(name));
    const UFKxRepKind kind = state.substitute ? UFKxRepKind::kSubstitute : UFKxRepKind::kPrimary;
    return database_.Transact(kEditModelStates, [&] { id = CopyRow(*table, *source, name, kind); });
  }

  HRESULT RenameModelState(ULONG id, Text name) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    UFKxFactoryRow* row = table->GetFactoryRow(id);
    KX_REQUIRE(row, KxFailGone(E_INVALIDARG));
    KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"Name", KxArgumentFault::kEmpty));
    // Finding the same row is no conflict, so a state may be given the name that it already has.
    const UFKxFactoryRow* named = table->GetFactoryRow(name);
    KX_REQUIRE(!named || named == row, RefuseTakenName(std::wstring(name)));
    return database_.Transact(kEditModelStates,
                              [&] { table->RenameRow(*row, std::wstring(name)); });
  }

  HRESULT CopyModelState(ULONG id, Text name, ULONG& copy) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    const UFKxFactoryRow* row = table->GetFactoryRow(id);
    KX_REQUIRE(row, KxFailGone(E_INVALIDARG));
    // A copy under the state's own name takes a fresh one made from it; another state's name
    // is refused, as a new state's is.
    std::wstring copyName(name.empty() ? std::wstring_view(row->GetMemberName()) : name);
    const UFKxFactoryRow* named = table->GetFactoryRow(copyName);
    KX_REQUIRE(!named || named == row, RefuseTakenName(copyName));
    // A match that got past the check above is the state itself, so its name becomes the stem of a
    // new one: a copy of Wide is called Wide1, or Wide2 if Wide1 exists.
    if (named)
      copyName = UniqueName(*table, copyName);
    return database_.Transact(kEditModelStates,
                              [&] { copy = CopyRow(*table, *row, copyName, row->GetKind()); });
  }

  HRESULT DeleteModelState(ULONG id) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    UFKxFactoryRow* row = table->GetFactoryRow(id);
    KX_REQUIRE(row, KxFailGone(E_INVALIDARG));
    KX_REQUIRE(!KxIsSystemRepID(id),
               KxFailBecause(E_FAIL, L"the master model state is never deleted"));
    // The active state must stay because the model holds its values and ActiveRepID has to lead to
    // a row.
    KX_REQUIRE(id != table->ActiveRepID(),
               KxFailBecause(E_FAIL, L"it is the active model state: activate another first"));
    // States that delegate to this one are set back to 0, meaning no delegate, in the same
    // transaction as the removal, so none is left pointing at a missing row.
    return database_.Transact(kEditModelStates, [&] {
      for (UFKxFactoryRow* other : table->Rows()) {
        if (other->DelegateRepId() == id)
          other->SetDelegateRepId(0);
      }
      table->RemoveRow(*row);
    });
  }

  HRESULT GetModelStateRow(ULONG id, UFKxFactoryRow*& row) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    row = table->GetFactoryRow(id);
    // The row is null when this fails. GetStateSetting and SetStateSetting reach their row through
    // here and so share its checks for a closed document and a missing state.
    return row ? S_OK : KxFailGone(E_INVALIDARG);
  }

  HRESULT GetActiveModelState(ULONG& id) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    id = table->ActiveRepID();
    return S_OK;
  }

  HRESULT ActivateModelState(ULONG id) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    const UFKxFactoryRow* target = table->GetFactoryRow(id);
    KX_REQUIRE(target, KxFailGone(E_INVALIDARG));
    // Activating the state that is already active succeeds without opening a transaction.
    if (id == table->ActiveRepID())
      return S_OK;
    // The row being left may be null, and the code below then applies the target without storing
    // anything.
    UFKxFactoryRow* leaving = table->GetFactoryRow(table->ActiveRepID());
    // Only what differs is written, so that the undo history of many switches holds what they
    // change, and no copy of each cell that stays as it is.
    return database_.Transact(L"Activate Model State", [&]() -> HRESULT {
      // The model's texts are all captured before the first value changes, or the leaving state
      // would be stored with values of the target. The list runs parallel to Columns(), so a
      // column without a node adds an empty string to keep the positions aligned.
      std::vector<std::wstring> present;
      for (const RDxDeselColumn* column : table->Columns()) {
        present.push_back(column->GetNode() ? KxPresentCellText(*column) : std::wstring());
        // WriteCell changes the model for the active state, so its stored cell can be out of date
        // or missing. If it holds 10 mm and the model says 12 mm, 12 mm is stored now.
        const std::wstring* kept = leaving ? leaving->FindCell(column->GetKey()) : nullptr;
        if (leaving && column->GetNode() && (!kept || *kept != present.back()))
          leaving->SetCell(column->GetKey(), present.back());
      }
      std::size_t position = 0;
      for (const RDxDeselColumn* column : table->Columns()) {
        // A target without a cell for a column leaves the model's value as it is. If both states
        // have a height of 5 mm and widths of 10 mm and 20 mm, only the width is applied.
        const std::wstring* text = target->FindCell(column->GetKey());
        if (text && column->GetNode() && *text != present[position])
          KX_TRY(ApplyCell(*column, *text));
        // This advances for skipped columns too, because present has an entry for each of them.
        ++position;
      }
      // The id changes last, once every cell has been applied. A cell that fails returns earlier,
      // so the new state is not marked active over a half-applied model.
      table->SetActiveRepID(id);
      return S_OK;
    });
  }

  HRESULT GetDelegate(ULONG id, ULONG& delegate) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    const UFKxFactoryRow* row = table->GetFactoryRow(id);
    KX_REQUIRE(row, KxFailGone(E_INVALIDARG));
    // A stored delegate that no longer leads to a row is reported as 0, the same as having none.
    delegate = table->GetFactoryRow(row->DelegateRepId()) ? row->DelegateRepId() : 0;
    return S_OK;
  }

  HRESULT SetDelegates(ULONG source, const std::vector<ULONG>& ids) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    // A source of 0 clears the delegates of the listed states.
    KX_REQUIRE(source == 0 || table->GetFactoryRow(source), E_INVALIDARG);
    std::vector<UFKxFactoryRow*> rows;
    for (const ULONG id : ids) {
      UFKxFactoryRow* row = table->GetFactoryRow(id);
      // Every id is checked before anything is written, so one bad id leaves all states unchanged.
      // No state may delegate to itself: with source 3, the list 4, 5 is accepted and 4, 3 is
      // refused.
      KX_REQUIRE(row && id != source, E_INVALIDARG);
      rows.push_back(row);
    }
    return database_.Transact(kEditModelStates, [&] {
      for (UFKxFactoryRow* row : rows)
        row->SetDelegateRepId(source);
    });
  }

  HRESULT GetModeSetting(LONG& value) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    value = table->GetModeSetting();
    return S_OK;
  }

  HRESULT SetModeSetting(LONG value) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    return database_.Transact(kEditModelStates, [&] { table->SetModeSetting(value); });
  }

  HRESULT GetStatesSetting(LONG& value) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    value = table->GetStatesSetting();
    return S_OK;
  }

  HRESULT SetStatesSetting(LONG value) override {
    RDxDeselTable* table = nullptr;
    KX_TRY(GetTable(table));
    return database_.Transact(kEditModelStates, [&] { table->SetStatesSetting(value); });
  }

  HRESULT GetStateSetting(ULONG id, LONG& value) override {
    UFKxFactoryRow* row = nullptr;
    KX_TRY(GetModelStateRow(id, row));
    value = row->GetSetting();
    return S_OK;
  }

  HRESULT SetStateSetting(ULONG id, LONG value) override {
    UFKxFactoryRow* row = nullptr;
    KX_TRY(GetModelStateRow(id, row));
    return database_.Transact(kEditModelStates, [&] { row->SetSetting(value); });
  }

  HRESULT AcceptFamilyTable(const RDxFamilyTable& table) override {
    RDxFamilyTable* own = nullptr;
    KX_TRY(GetFamilyTable(own));
    return own == &table ? S_OK : E_INVALIDARG;
  }

  HRESULT GetFamilyColumnKey(const RDxFamilyTable& table, ULONG column,
                             std::wstring& key) override {
    return ColumnKeyOf(table, column, key);
  }

  HRESULT GetFamilyDisplayHeading(const RDxFamilyTable& table, ULONG column,
                                  std::wstring& heading) override {
    return DisplayHeadingOf(table, column, heading);
  }

  HRESULT FindFamilyColumn(const RDxFamilyTable& table, Text key, LONG& column) override {
    return FindColumnOf(table, key, column);
  }

  HRESULT AddFamilyColumn(const RSeIDed* object, LONG setting) override {
    RDxFamilyTable* table = nullptr;
    KX_TRY(GetFamilyTable(table));
    auto* parameter = const_cast<RDxReal*>(KxMetaCast<RDxReal>(object));
    // A family takes numeric parameters alone, while the model-state table takes features as well.
    // A null object also ends here, since the cast yields no parameter.
    KX_REQUIRE(parameter, KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kWrongKind,
                                           L"a numeric parameter"));
    KX_TRY(CheckColumnObject(*parameter, database_, *table));
    const std::wstring key = parameter->GetName();
    return database_.Transact(kEditFamilyTable, [&] {
      const RDxDeselColumn* column = table->AddColumn(key, parameter, setting);
      // As in AddColumn, each row starts with the model's present text, so a new column changes no
      // member.
      const std::wstring present = KxPresentCellText(*column);
      for (UFKxFamilyRow* row : table->Rows())
        row->SetCell(key, present);
    });
  }

  HRESULT DeleteFamilyColumn(RDxFamilyTable& table, ULONG column) override {
    RDxDeselColumn* field = table.ColumnAt(column);
    KX_REQUIRE(field, E_INVALIDARG);
    return database_.Transact(kEditFamilyTable, [&] { table.RemoveColumn(*field); });
  }

  HRESULT GetFamilyColumnSetting(const RDxFamilyTable& table, ULONG column,
                                 LONG& setting) override {
    return ColumnSettingOf(table, column, setting);
  }

  HRESULT SetFamilyColumnSetting(RDxFamilyTable& table, ULONG column, LONG setting) override {
    return SetColumnSettingOf(database_, table, column, setting, kEditFamilyTable);
  }

  HRESULT ReadFamilyCell(const RDxFamilyTable& table, KxTableCell cell,
                         std::wstring& text) override {
    return ReadCellOf(table, cell, text);
  }

  HRESULT WriteFamilyCell(RDxFamilyTable& table, KxTableCell cell, Text text) override {
    // RowAt takes the table's row number with the header counted, unlike an index into Rows().
    UFKxFamilyRow* row = table.RowAt(cell.row);
    KX_REQUIRE(row && cell.column < table.NumCols(), E_INVALIDARG);
    KX_REQUIRE(!text.empty(), KxRefuseArgument(E_INVALIDARG, L"Value", KxArgumentFault::kEmpty));
    if (cell.column == 0) {
      // FindRow gives 0 for an unknown name, which no member can have as its number because row 0
      // is the header. Writing a row's own name back is allowed.
      const ULONG named = table.FindRow(text);
      KX_REQUIRE(named == 0 || named == cell.row,
                 KxFailBecause(E_INVALIDARG, L"Value \"" + std::wstring(text) +
                                                 L"\" is the name of another row"));
      return database_.Transact(kEditFamilyTable, [&] { row->SetMemberName(std::wstring(text)); });
    }
    // The names were dealt with above and the range was checked, so a column object is expected
    // here; it is its node that may be gone.
    const RDxDeselColumn* column = table.ColumnAt(cell.column);
    KX_REQUIRE(column->GetNode(), E_FAIL);
    // This changes the stored text alone. The factory's model follows when ActivateFamilyRow runs,
    // and existing members when they are updated.
    return database_.Transact(kEditFamilyTable,
                              [&] { row->SetCell(column->GetKey(), std::wstring(text)); });
  }

  HRESULT ReadFamilyMemberCell(const RSeIDed& design, const RDxFamilyTable& table, KxTableCell cell,
                               std::wstring& text) override {
    const auto* unit = KxMetaCast<RDxDesignUnit>(&design);
    KX_REQUIRE(unit && cell.row < table.NumRows() && cell.column < table.NumCols(), E_INVALIDARG);
    if (cell.column == 0) {
      // The answer comes from the member's own document: the row name that it recorded, or further
      // down the expression of its own copy of the parameter. The factory's table supplies the
      // heading to look up, and cell.row is held to the range but selects nothing.
      const auto* record = KxFindAttribute<UFKxInstanceToFactory>(unit->OwnerNode());
      KX_REQUIRE(record, E_INVALIDARG);
      text = record->GetRowName();
      return S_OK;
    }
    const auto* copy = KxMetaCast<RDxReal>(unit->FindParameter(table.GetField(0, cell.column)));
    KX_REQUIRE(copy, E_FAIL);
    text = ExpressionText(*copy, *unit);
    return S_OK;
  }

  HRESULT IsFamilyCellReadOnly(const RDxFamilyTable& table, KxTableCell cell, bool& flag) override {
    return IsCellReadOnlyOf(table, cell, flag);
  }

  HRESULT FindFamilyRow(const RDxDesignUnit& unit, Text name, LONG& row) override {
    const RDxFamilyTable* table = RDxFamilyTable::Of(&unit);
    KX_REQUIRE(table, E_FAIL);
    const ULONG found = table->FindRow(name);
    KX_REQUIRE(found, KxFailBecause(E_INVALIDARG, L"no row of the table is named \"" +
                                                      std::wstring(name) + L"\""));
    row = static_cast<LONG>(found);
    return S_OK;
  }

  HRESULT GetFamilyRowKey(const RDxFamilyTable& table, ULONG row, std::wstring& key) override {
    const UFKxFamilyRow* member = table.RowAt(row);
    KX_REQUIRE(member, E_INVALIDARG);
    key = member->GetMemberName();
    return S_OK;
  }

  HRESULT GetFamilyDefaultRow(const RDxFamilyTable& table, LONG& row) override {
    // The default row may be a number that leads to no row, as in a table without members, so it
    // is tested before it is given out.
    KX_REQUIRE(table.RowAt(table.DefaultRow()), E_FAIL);
    row = static_cast<LONG>(table.DefaultRow());
    return S_OK;
  }

  HRESULT SetFamilyDefaultRow(RDxFamilyTable& table, ULONG row) override {
    KX_REQUIRE(table.RowAt(row), E_INVALIDARG);
    return database_.Transact(kEditFamilyTable, [&] { table.SetDefaultRow(row); });
  }

  HRESULT GetDesignatedColumn(const RDxFamilyTable& table, int which, LONG& column) override {
    KX_REQUIRE(which >= 0 && which < RDxFamilyTable::kDesignatedColumns, E_INVALIDARG);
    column = table.DesignatedColumn(which);
    return S_OK;
  }

  HRESULT SetDesignatedColumn(RDxFamilyTable& table, int which, LONG column) override {
    KX_REQUIRE(which >= 0 && which < RDxFamilyTable::kDesignatedColumns, E_INVALIDARG);
    // The value -1 is accepted besides real columns, so four columns allow -1 to 3. The cast keeps
    // the comparison signed; an unsigned one would turn -1 into a huge number and refuse it.
    KX_REQUIRE(column >= -1 && column < static_cast<LONG>(table.NumCols()), E_INVALIDARG);
    return database_.Transact(kEditFamilyTable, [&] { table.SetDesignatedColumn(which, column); });
  }

  HRESULT GetFamilySettings(const RDxFamilyTable& table, KxTableCell cell,
                            KxFamilySettings& settings) override {
    KX_REQUIRE(cell.row < table.NumRows() && cell.column < table.NumCols(), E_INVALIDARG);
    settings = table.GetSettings(cell.row, cell.column);
    return S_OK;
  }

  HRESULT SetFamilySettings(RDxFamilyTable& table, KxTableCell cell,
                            const KxFamilySettings& settings) override {
    KX_REQUIRE(cell.row < table.NumRows() && cell.column < table.NumCols(), E_INVALIDARG);
    return database_.Transact(kEditFamilyTable,
                              [&] { table.SetSettings(cell.row, cell.column, settings); });
  }

  HRESULT IsFamilyNameEditable(const RDxFamilyTable& table, ULONG row, bool& flag) override {
    const UFKxFamilyRow* member = table.RowAt(row);
    KX_REQUIRE(member, E_INVALIDARG);
    // The name is editable when looking it up leads back to this row. Of two rows with one name,
    // the one that FindRow does not reach gives false.
    flag = table.FindRow(member->GetMemberName()) == row;
    return S_OK;
  }

  HRESULT IsFamilyCellOverride(const RDxFamilyTable& table, KxTableCell cell, bool& flag) override {
    KX_REQUIRE(cell.row < table.NumRows() && cell.column < table.NumCols(), E_INVALIDARG);
    const RDxDeselColumn* column = table.ColumnAt(cell.column);
    // Unlike IsCellOverride, this compares with what the model holds now, not with row 1. The same
    // cell can therefore change its answer after another row is activated.
    flag = cell.row > 0 && column && column->GetNode() &&
           !SameWithoutCase(table.GetField(cell.row, cell.column), KxPresentCellText(*column));
    return S_OK;
  }

  HRESULT ActivateFamilyRow(RDxFamilyTable& table, ULONG row) override {
    const UFKxFamilyRow* member = table.RowAt(row);
    KX_REQUIRE(member, E_INVALIDARG);
    return database_.Transact(L"Activate Member", [&]() -> HRESULT {
      // Columns whose parameter is gone are passed over, and the first text that cannot be applied
      // ends the loop with its error. The table is not told which row was activated.
      for (const RDxDeselColumn* column : table.Columns()) {
        if (column->GetNode())
          KX_TRY(ApplyCell(*column, member->GetCell(column->GetKey())));
      }
      return S_OK;
    });
  }

  HRESULT ApplyFamilyNamingScheme(RDxFamilyTable& table) override {
    const RDxNamingScheme& scheme = *table.GetNamingScheme();
    if (scheme.primaryMode != 1 || !scheme.primaryNumbered)
      return S_OK;
    std::vector<std::wstring> names;
    std::uint64_t number = scheme.primaryStart;
    // Every row takes a number here, as a family has no master row to skip. A start of 10 and an
    // increment of 5 number three rows 10, 15 and 20.
    for (std::size_t row = 0; row < table.Rows().size(); ++row)
      names.push_back(NumberedName(scheme, number));
    return database_.Transact(kEditFamilyTable, [&] {
      for (std::size_t row = 0; row < names.size(); ++row)
        table.Rows()[row]->SetMemberName(names[row]);
    });
  }

  HRESULT CreateFamilyMember(RDxFamilyTable& table, const KxFamilyMemberRequest& request,
                             HostDocument** member) override {
    KX_CLEAR_OUT(member);
    const LONG row = request.row;
    // A row of -1 asks for the default row. Lower values give no source, whatever their cast to
    // unsigned would yield, and are refused below.
    const ULONG number = row == -1 ? table.DefaultRow() : static_cast<ULONG>(row);
    const UFKxFamilyRow* source = row < -1 ? nullptr : table.RowAt(number);
    const bool custom = table.IsCustom();
    // A custom member is saved under the caller's file name, so that name is checked before a
    // document is created. For other members the name is ignored.
    KX_REQUIRE(!custom || SUCCEEDED(CheckMemberFileName(request.fileName)), E_INVALIDARG);
    KX_REQUIRE(source, E_INVALIDARG);
    auto* factory = KxMetaCast<RDxComponent>(root_);
    KX_REQUIRE(factory, E_FAIL);
    CComPtr<CKxApplication> application;
    KX_TRY(CKxApplication::Start(application));
    CComPtr<HostDocument> made;
    KX_TRY(application->NewDocument(KxDocumentType::kPart, KxHostMode::kFull, &made));
    // The inner handler turns a std::runtime_error into E_FAIL. std::bad_alloc does not derive
    // from it and so passes on to this outer wrapper.
    return KxCatchAllocation([&]() -> HRESULT {
      try {
        const KxModelBuilder builder(made);
        builder.Edit([&] {
          // The record must have its row name and custom values before the loop, because TextFor
          // is asked of the record for each parameter's text.
          auto* record = KxEnsureAttribute<UFKxInstanceToFactory>(builder.Root());
          record->SetRowName(source->GetMemberName());
          record->SetCustom(custom, custom ? request.customValues : std::vector<std::wstring>());
          for (const RDxDeselColumn* column : table.Columns()) {
            const auto* parameter = KxMetaCast<RDxReal>(column->GetNode());
            // A column whose node is missing or is not numeric gets no copy. The health check and
            // updates pass over such columns in the same way.
            if (!parameter)
              continue;
            auto* copy = builder.Fragment().Create<RDxReal>(0, parameter->GetUnitType());
            KX_TRY(copy->SetExpression(record->TextFor(table, *source, *column)));
            // The copy takes the name of the factory's parameter, since the member's parameters
            // are later looked up by name.
            KX_TRY(copy->Publish(RDxParameterRole::kUser, parameter->GetName()));
          }
          // The feature is created before the link because the link names it as its dependency.
          // The record then keeps the link, which is the way FindMemberSource gets back to the
          // factory.
          auto* feature = builder.Fragment().Create<RDxFeature>(RDxDerivedPartFeature::kTemplate);
          feature->SetName(source->GetMemberName());
          auto* link = builder.Fragment().Create<RDxDerivedPart>();
          link->SetName(source->GetMemberName());
          link->SetDependencies({feature});
          link->SetCompDef(factory);
          link->ShowInBrowser();
          feature->ShowInBrowser(link);
          record->SetLink(link);
          return S_OK;
        });
        builder.Service(&CKxDocument::GetRepresentation).SetRole(UFKxRep::Role::kFamilyMember);
        if (custom) {
          CComBSTR fileName;
          KX_TRY(CopyToBstr(request.fileName, &fileName));
          KX_TRY(made->put_FullFileName(fileName));
        }
      } catch (const std::runtime_error&) {
        return E_FAIL;
      }
      // The list takes its own reference before Detach hands the other to the caller. In the
      // reverse order, made would already be empty and a null would be stored.
      members_.push_back(made);
      *member = made.Detach();
      return S_OK;
    });
  }

  HRESULT UpdateFamilyDesign(const RDxDesignUnit& unit) override {
    KX_REQUIRE(RDxFamilyTable::Of(&unit), E_FAIL);
    // This reaches the members that this service object has made. Those that cannot be asked, are
    // up to date or have lost their source are skipped, but an update that fails ends the walk,
    // and later members keep their old values.
    for (const CComPtr<HostDocument>& member : members_) {
      const CComQIPtr<_IKxTarvelonDocumentSupport> document(member);
      IKxTableService* service = nullptr;
      LONG health = 0;
      if (!document || FAILED(document->GetTableService(&service)) || !service ||
          FAILED(service->GetFamilyMemberHealth(health)) || health != kOutOfDateHealth)
        continue;
      // The update is run by the member's own service, whose root and database are those of the
      // member.
      KX_TRY(service->UpdateFamilyMember());
    }
    return S_OK;
  }

  HRESULT CheckMemberFileName(Text fileName) override {
    KX_REQUIRE(!fileName.empty() && fileName.find(L'\0') == Text::npos, E_INVALIDARG);
    for (const CComPtr<HostDocument>& member : members_) {
      CComBSTR name;
      // A member whose file name cannot be read does not block the new name.
      KX_REQUIRE(FAILED(member->get_FullFileName(&name)) || name.View() != fileName, E_INVALIDARG);
    }
    return S_OK;
  }

  HRESULT ChangeFamilyMemberRow(LONG row, const std::vector<std::wstring>& values) override {
    auto* record = KxFindAttribute<UFKxInstanceToFactory>(root_);
    const UFKxFamilyRow* current = nullptr;
    const RDxFamilyTable* table = nullptr;
    // This runs in the member's document, not the factory's, and only a custom member may move to
    // another row. Its present row must still be found too, since FindMemberSource fails without
    // it.
    KX_REQUIRE(record && record->IsCustom(), E_FAIL);
    KX_TRY(FindMemberSource(table, current));
    // As in CreateFamilyMember, -1 means the default row and anything lower is refused.
    const ULONG number = row == -1 ? table->DefaultRow() : static_cast<ULONG>(row);
    const UFKxFamilyRow* target = row < -1 ? nullptr : table->RowAt(number);
    KX_REQUIRE(target, E_INVALIDARG);
    return database_.Transact(L"Change Member Row", [&]() -> HRESULT {
      // The record is changed first because CopyRowIntoMember takes the texts from it, the new
      // custom values included.
      record->SetRowName(target->GetMemberName());
      record->SetCustom(true, values);
      return CopyRowIntoMember(*record, *table, *target);
    });
  }

  HRESULT GetFamilyMemberHealth(LONG& health) override {
    // Trouble with the source is itself an answer, so the call still returns S_OK with the sick
    // state. UpdateFamilyMember returns the failure for the same condition.
    health = kSickHealth;
    const UFKxFamilyRow* row = nullptr;
    const RDxFamilyTable* table = nullptr;
    if (FAILED(FindMemberSource(table, row)))
      return S_OK;
    health = kUpToDateHealth;
    const auto* record = KxFindAttribute<UFKxInstanceToFactory>(root_);
    // One differing column is enough to be out of date. Texts are compared, not values, so 10 mm
    // and 1 cm count as different. A column for which the member has no numeric copy has no
    // influence.
    for (const RDxDeselColumn* column : table->Columns()) {
      const RDxScalar* copy = MemberParameter(column->GetKey());
      const auto* real = KxMetaCast<RDxReal>(copy);
      const RDxDesignUnit* unit = real ? RDxDesignUnit::Of(real->GetFragment()) : nullptr;
      if (unit &&
          !SameWithoutCase(ExpressionText(*real, *unit), record->TextFor(*table, *row, *column)))
        health = kOutOfDateHealth;
    }
    return S_OK;
  }

  HRESULT UpdateFamilyMember() override {
    const UFKxFamilyRow* row = nullptr;
    const RDxFamilyTable* table = nullptr;
    KX_TRY(FindMemberSource(table, row));
    const auto* record = KxFindAttribute<UFKxInstanceToFactory>(root_);
    return database_.Transact(L"Update Member",
                              [&] { return CopyRowIntoMember(*record, *table, *row); });
  }

  HRESULT GetFamilyTableText(const RDxDesignUnit& unit, std::wstring& text) override {
    const RDxFamilyTable* table = RDxFamilyTable::Of(&unit);
    KX_REQUIRE(table, E_FAIL);
    text.clear();
    // The header is row 0 and comes first. Cells are parted by tabs and each row ends in CR LF,
    // the last one included, so two rows of two columns give a, tab, b, CR LF, c, tab, d, CR LF.
    for (ULONG row = 0; row < table->NumRows(); ++row) {
      for (ULONG column = 0; column < table->NumCols(); ++column) {
        if (column > 0)
          text += L'\t';
        text += table->GetField(row, column);
      }
      text += L"\r\n";
    }
    return S_OK;
  }

  HRESULT GetStateInfo(ULONG, VARIANT&) override { return E_NOTIMPL; }
  HRESULT CallDocument(int, const VARIANT&) override { return E_NOTIMPL; }
  HRESULT CallModelState(int, ULONG, const VARIANT&) override { return E_NOTIMPL; }

 private:
  HRESULT GetTable(RDxDeselTable*& table) const {
    table = KxFindAttribute<RDxDeselTable>(root_);
    // A closed document fails even though the table was found, so callers must go by the result
    // and not by the pointer. GetFamilyTable works the same way.
    return table && !database_.IsClosed() ? S_OK : E_FAIL;
  }

  static std::wstring ExpressionText(const RDxReal& parameter, const RDxDesignUnit& unit) {
    // The text is written in the units of the given design unit. ReadFamilyMemberCell and the
    // health check both use it, so a change of format here also changes which members count as out
    // of date.
    RDxUnitContext context(unit.GetUnitManager());
    context.DisplaySettings().reuseInitialPrecision = true;
    return parameter.GetExpression().Text(context);
  }

  // In a member's document: the factory's table and the member's row there.
  HRESULT FindMemberSource(const RDxFamilyTable*& table, const UFKxFamilyRow*& row) const {
    const auto* record = KxFindAttribute<UFKxInstanceToFactory>(root_);
    const RDxDerivedPart* link = record ? record->GetLink() : nullptr;
    // A closed factory gets a message because the user can open it again; the other breaks in the
    // chain from record to link to table end in a plain E_FAIL.
    KX_REQUIRE(!link || !link->IsSourceClosed(),
               KxFailBecause(E_FAIL, L"the factory's document is closed"));
    const RDxComponent* factory = link && !link->IsLinkBroken() ? link->GetCompDef() : nullptr;
    table = factory ? KxFindAttribute<RDxFamilyTable>(factory) : nullptr;
    // The row is found by its recorded name, not its number, so a member keeps its row when others
    // are removed above it. Renaming the row in the factory makes this fail, and the member then
    // reports itself sick.
    row = table ? table->RowAt(table->FindRow(record->GetRowName())) : nullptr;
    return row ? S_OK : E_FAIL;
  }

  // Within a transaction: the member's copies take the texts that its row and its own give.
  HRESULT CopyRowIntoMember(const UFKxInstanceToFactory& record, const RDxFamilyTable& table,
                            const UFKxFamilyRow& row) const {
    for (const RDxDeselColumn* column : table.Columns()) {
      // A column for which the member has no numeric copy is skipped, and the first expression
      // that is refused stops the rest.
      if (auto* real = KxMetaCast<RDxReal>(MemberParameter(column->GetKey())))
        KX_TRY(real->SetExpression(record.TextFor(table, row, *column)));
    }
    return S_OK;
  }

  RDxScalar* MemberParameter(const std::wstring& name) const {
    const RDxDesignUnit* unit = RDxDesignUnit::Of(root_->GetFragment());
    return unit ? unit->FindParameter(name) : nullptr;
  }

  HRESULT GetFamilyTable(RDxFamilyTable*& table) const {
    table = KxFindAttribute<RDxFamilyTable>(root_);
    return table && !database_.IsClosed() ? S_OK : E_FAIL;
  }

  // A feature's cell takes a suppression, a parameter's what its own expression takes.
  static HRESULT CheckCellText(const RDxDeselColumn& column, Text text) {
    // This must accept no more than ApplyCell can carry out, because ApplyCell takes any text but
    // the suppressed word as unsuppressed.
    if (column.IsFeature()) {
      if (SameWithoutCase(text, kSuppressedCell) || SameWithoutCase(text, kUnsuppressedCell))
        return S_OK;
      return KxFailBecause(E_INVALIDARG, L"Value of the cell of " + column.GetKey() +
                                             L" is neither Suppressed nor Unsuppressed");
    }
    const auto* parameter = KxMetaCast<RDxReal>(column.GetNode());
    KX_REQUIRE(parameter, E_FAIL);
    const HRESULT checked = parameter->CheckExpression(text);
    // Success and other errors pass through unchanged; only a text that is no expression gets the
    // longer explanation.
    if (checked != E_INVALIDARG)
      return checked;
    return KxFailBecause(E_INVALIDARG, L"Value \"" + std::wstring(text) +
                                           L"\" is no expression of the unit of " +
                                           column.GetKey());
  }

  // Within a transaction: the model takes the cell's text.
  static HRESULT ApplyCell(const RDxDeselColumn& column, const std::wstring& text) {
    RDxNode* node = column.GetNode();
    KX_REQUIRE(node, E_FAIL);
    // Suppression is set on the node itself, while a parameter takes the text as its expression
    // and can refuse it.
    if (column.IsFeature()) {
      node->SetSuppressed(SameWithoutCase(text, kSuppressedCell));
      return S_OK;
    }
    auto* parameter = KxMetaCast<RDxReal>(node);
    KX_REQUIRE(parameter, E_FAIL);
    return parameter->SetExpression(text);
  }

  // The scheme's text and the number, padded to its digits; the number moves on by the increment.
  static std::wstring NumberedName(const RDxNamingScheme& scheme, std::uint64_t& number) {
    std::wstring digits = std::to_wstring(number);
    // Longer numbers are kept whole: with three digits, 7 becomes 007 and 1234 stays 1234. The
    // test also keeps the unsigned subtraction from wrapping round.
    if (digits.size() < scheme.primaryDigits)
      digits.insert(0, scheme.primaryDigits - digits.size(), L'0');
    number += scheme.primaryIncrement;
    return scheme.primaryText + digits;
  }

  static ULONG CopyRow(RDxDeselTable& table, const UFKxFactoryRow& source, const std::wstring& name,
                       UFKxRepKind kind) {
    // The stored cells of the active state may lag behind the model, so for that state the texts
    // are read from the model. A column without a node has no present text and falls back on the
    // stored one; where neither exists, the copy gets no cell.
    const bool active = source.GetLODRepID() == table.ActiveRepID();
    // This changes the table, so callers run it within a transaction.
    UFKxFactoryRow* row = table.AddRow(name, kind);
    for (const RDxDeselColumn* column : table.Columns()) {
      const std::wstring* text = source.FindCell(column->GetKey());
      if (active && column->GetNode())
        row->SetCell(column->GetKey(), KxPresentCellText(*column));
      else if (text)
        row->SetCell(column->GetKey(), *text);
    }
    return row->GetLODRepID();
  }

  static std::wstring UniqueName(const RDxDeselTable& table, const std::wstring& stem) {
    // Counting starts at 1 for each stem and takes the first free number, so a number freed by a
    // deletion is used again. The loop ends because the table has finitely many names.
    for (ULONG number = 1;; ++number) {
      std::wstring name = stem + std::to_wstring(number);
      if (!table.GetFactoryRow(name))
        return name;
    }
  }

  // The members that this document, a factory, has made.
  std::vector<CComPtr<HostDocument>> members_;
};

}  // namespace

HRESULT KxSeedTables(KxDocumentType, KxDocumentContent& content) {
  // A document whose root is no component succeeds without a table service, so users of the
  // content must allow for none.
  if (!KxIsA<RDxComponent>(content.root))
    return S_OK;
  // GetTable looks for the table but does not create it, so it has to be there before the service
  // is used. No family table is made here, and until one exists the calls that rely on
  // GetFamilyTable give E_FAIL.
  KxEnsureAttribute<RDxDeselTable>(*content.root);
  // The service keeps a reference to the database and a pointer to the root without owning either,
  // so both must outlive its use.
  content.tableService = std::make_shared<KxTableService>(content.database, *content.root);
  return S_OK;
}
