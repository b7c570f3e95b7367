/*
 * Keeps model states as rows and the parameters or features they vary as columns. Row 0 holds the
 * headings and column 0 the member names, so number n means element n - 1 of the lists. OnCreated
 * adds the master row first, and AddRow, RemoveRow and RenameRow keep the indexes byId_ and
 * byName_ in step with rows_. Names are indexed in lower case, so GetFactoryRow ignores case.
 */
#include "tablemodel/model_states.h"

#include <cwctype>

#include "dsgmodel/feature.h"
#include "paramcore/parameters/design_unit.h"
#include "paramcore/parameters/real.h"
#include "paramcore/units/unit_context.h"

RSE_DEFINE_OBJECT(UFKxFactoryRow);
RSE_DEFINE_OBJECT(RDxDeselColumn);
RSE_DEFINE_OBJECT(RDxDeselTable);

bool KxIsMasterName(std::wstring_view name) {
  constexpr std::wstring_view master = kMasterStateName;
  // Equal lengths are needed first, so that one index is valid in both texts.
  if (name.size() != master.size())
    return false;
  for (std::size_t index = 0; index < name.size(); ++index) {
    if (std::towlower(name[index]) != std::towlower(master[index]))
      return false;
  }
  return true;
}

UFKxFactoryRow::UFKxFactoryRow(ULONG id, std::wstring name, UFKxRepKind kind)
    : id_(id), kind_(kind), name_(this, std::move(name)) {}

RDxDeselColumn::RDxDeselColumn(std::wstring key, RDxNode* node, bool feature, LONG setting)
    : key_(std::move(key)), node_(node), feature_(feature), setting_(this, setting) {}

RDxNode* RDxDeselColumn::GetNode() const {
  return node_.get();
}

RDxDeselTable* RDxDeselTable::Of(const RDxDesignUnit* unit) {
  return unit ? KxFindAttribute<RDxDeselTable>(unit->OwnerNode()) : nullptr;
}

void RDxDeselTable::OnCreated() {
  AddRow(kMasterStateName, UFKxRepKind::kPrimary);
}

std::wstring RDxDeselTable::Folded(std::wstring_view name) {
  std::wstring folded(name);
  for (wchar_t& character : folded)
    character = static_cast<wchar_t>(std::towlower(character));
  return folded;
}

std::wstring RDxDeselTable::GetField(ULONG row, ULONG column) const {
  if (row >= NumRows() || column >= NumCols())
    return {};
  if (row == 0)
    return column == 0 ? kMemberHeading : columns_[column - 1]->GetKey();
  const UFKxFactoryRow& state = *rows_[row - 1];
  if (column == 0)
    return state.GetMemberName();
  const RDxDeselColumn& field = *columns_[column - 1];
  // The active state is read from the model itself, so a changed parameter or suppression shows at
  // once. The text stored in its row is not consulted; it counts for the other states.
  if (state.GetLODRepID() == ActiveRepID())
    return KxPresentCellText(field);
  const std::wstring* text = state.FindCell(field.GetKey());
  return text ? *text : std::wstring();
}

std::vector<UFKxRepInfo> RDxDeselTable::RepInfos() const {
  std::vector<UFKxRepInfo> infos;
  infos.reserve(rows_.size());
  for (const UFKxFactoryRow* row : rows_) {
    const UFKxRepKind kind = row->GetKind();
    // The type and the three flags come from the same kind, so they agree. A kind other than these
    // three leaves every flag false.
    infos.push_back({.RepID = row->GetLODRepID(),
                     .Name = row->GetMemberName(),
                     .Type = static_cast<ULONG>(kind),
                     .IsPrimary = kind == UFKxRepKind::kPrimary,
                     .IsSubstituteRep = kind == UFKxRepKind::kSubstitute,
                     .IsAltRep = kind == UFKxRepKind::kAlternate});
  }
  return infos;
}

UFKxFactoryRow* RDxDeselTable::GetFactoryRow(std::wstring_view name) const {
  return byName_.ValueOr(Folded(name));
}

ULONG RDxDeselTable::RowOf(const UFKxFactoryRow& row) const {
  const auto index = rows_.IndexOf(&row);
  return index ? static_cast<ULONG>(*index + 1) : 0;
}

RDxDeselColumn* RDxDeselTable::ColumnAt(ULONG column) const {
  return column >= 1 && column < NumCols() ? columns_[column - 1] : nullptr;
}

UFKxFactoryRow* RDxDeselTable::AddRow(const std::wstring& name, UFKxRepKind kind) {
  // The first row gets kMasterRepID without using up a number; a later row takes nextId_ and moves
  // it on by one. RemoveRow does not turn the counter back, so a number it has handed out is not
  // given again.
  const ULONG id = rows_.empty() ? kMasterRepID : *nextId_;
  if (!rows_.empty())
    nextId_.Set(id + 1);
  auto* row = Database()->Create<UFKxFactoryRow>(id, name, kind);
  rows_.Append(row);
  byId_.Set(id, row);
  byName_.Set(Folded(name), row);
  return row;
}

void RDxDeselTable::RemoveRow(UFKxFactoryRow& row) {
  byName_.Erase(Folded(row.GetMemberName()));
  byId_.Erase(row.GetLODRepID());
  rows_.Remove(&row);
}

// A change of case alone keeps the row's entry, so a name given as it is changes nothing.
void RDxDeselTable::RenameRow(UFKxFactoryRow& row, const std::wstring& name) {
  // Read before SetMemberName, which replaces the name that the old entry is filed under.
  const std::wstring former = Folded(row.GetMemberName());
  const std::wstring folded = Folded(name);
  row.SetMemberName(name);
  if (folded != former) {
    byName_.Erase(former);
    byName_.Set(folded, &row);
  }
}

RDxDeselColumn* RDxDeselTable::AddColumn(const std::wstring& key, RDxNode* node, bool feature,
                                         LONG setting) {
  auto* column = Database()->Create<RDxDeselColumn>(key, node, feature, setting);
  columns_.Append(column);
  byKey_.Set(key, column);
  return column;
}

void RDxDeselTable::RemoveColumn(RDxDeselColumn& column) {
  for (UFKxFactoryRow* row : rows_)
    row->EraseCell(column.GetKey());
  byKey_.Erase(column.GetKey());
  columns_.Remove(&column);
}

// A feature column gives the word for its suppression, a parameter column the parameter's
// expression in the units of its design unit. The text is empty when the node is gone, is no
// parameter, or belongs to no design unit.
std::wstring KxPresentCellText(const RDxDeselColumn& column) {
  const RDxNode* node = column.GetNode();
  if (!node)
    return {};
  if (column.IsFeature())
    return node->IsDirectlySuppressed() ? kSuppressedCell : kUnsuppressedCell;
  const auto* parameter = KxMetaCast<RDxReal>(node);
  const RDxDesignUnit* unit = parameter ? RDxDesignUnit::Of(parameter->GetFragment()) : nullptr;
  if (!unit)
    return {};
  RDxUnitContext context(unit->GetUnitManager());
  context.DisplaySettings().reuseInitialPrecision = true;
  return parameter->GetExpression().Text(context);
}
