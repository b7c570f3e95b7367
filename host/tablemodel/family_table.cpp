/*
 * Stores the members of a family as a grid that callers address by numbers. Row 0 holds the
 * headings and column 0 the member names, so number n stands for element n - 1 of rows_ or
 * columns_, and a 0 from FindRow means no match. Cells are kept in their row under the column's
 * key, not its place, which is why removing a column must erase that key from each row.
 */
#include "tablemodel/family_table.h"

#include <algorithm>
#include <cwctype>

#include "paramcore/parameters/design_unit.h"

RSE_DEFINE_OBJECT(UFKxFamilyRow);
RSE_DEFINE_OBJECT(RDxFamilyTable);
RSE_DEFINE_OBJECT(UFKxInstanceToFactory);

UFKxFamilyRow::UFKxFamilyRow(std::wstring name) : name_(this, std::move(name)) {}

std::wstring UFKxFamilyRow::GetCell(std::wstring_view key) const {
  const std::wstring* text = cells_.Find(key);
  return text ? *text : std::wstring();
}

RDxFamilyTable* RDxFamilyTable::Of(const RDxDesignUnit* unit) {
  return unit ? KxFindAttribute<RDxFamilyTable>(unit->OwnerNode()) : nullptr;
}

std::wstring RDxFamilyTable::GetField(ULONG row, ULONG column) const {
  if (row >= NumRows() || column >= NumCols())
    return {};
  if (row == 0)
    return column == 0 ? kMemberHeading : columns_[column - 1]->GetKey();
  const UFKxFamilyRow& member = *rows_[row - 1];
  return column == 0 ? member.GetMemberName() : member.GetCell(columns_[column - 1]->GetKey());
}

UFKxFamilyRow* RDxFamilyTable::RowAt(ULONG row) const {
  return row >= 1 && row < NumRows() ? rows_[row - 1] : nullptr;
}

ULONG RDxFamilyTable::FindRow(std::wstring_view name) const {
  for (ULONG row = 1; row < NumRows(); ++row) {
    const std::wstring& member = rows_[row - 1]->GetMemberName();
    if (member.size() == name.size() &&
        std::equal(member.begin(), member.end(), name.begin(),
                   [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); }))
      return row;
  }
  return 0;
}

RDxDeselColumn* RDxFamilyTable::ColumnAt(ULONG column) const {
  return column >= 1 && column < NumCols() ? columns_[column - 1] : nullptr;
}

UFKxFamilyRow* RDxFamilyTable::AddRow(const std::wstring& name) {
  auto* row = Database()->Create<UFKxFamilyRow>(name);
  rows_.Append(row);
  return row;
}

RDxDeselColumn* RDxFamilyTable::AddColumn(const std::wstring& key, RDxNode* node, LONG setting) {
  auto* column = Database()->Create<RDxDeselColumn>(key, node, false, setting);
  columns_.Append(column);
  byKey_.Set(key, column);
  return column;
}

void RDxFamilyTable::RemoveColumn(RDxDeselColumn& column) {
  for (UFKxFamilyRow* row : rows_)
    row->EraseCell(column.GetKey());
  // Designations name columns by place: the one removed names none, those after it move up.
  const auto place = static_cast<LONG>(columns_.IndexOf(&column).value_or(0) + 1);
  // With place 2 removed, a designation of 1 stays, 2 becomes -1 and 3 becomes 2. The place counts
  // from 1 and must be taken before the column leaves columns_.
  for (int which = 0; which < kDesignatedColumns; ++which) {
    const LONG designated = DesignatedColumn(which);
    if (designated >= place)
      SetDesignatedColumn(which, designated == place ? -1 : designated - 1);
  }
  byKey_.Erase(column.GetKey());
  columns_.Remove(&column);
}

// Settings are filed under texts, not numbers: member "M6" and column key "d0" give "M6", a line
// feed and "d0". For the heading row the part before the line feed is empty.
std::wstring RDxFamilyTable::SettingsKey(ULONG row, ULONG column) const {
  const std::wstring member = row == 0 ? std::wstring() : GetField(row, 0);
  return member + L'\n' + GetField(0, column);
}

KxFamilySettings RDxFamilyTable::GetSettings(ULONG row, ULONG column) const {
  return settings_.ValueOr(SettingsKey(row, column));
}

void RDxFamilyTable::SetSettings(ULONG row, ULONG column, KxFamilySettings settings) {
  settings_.Set(SettingsKey(row, column), std::move(settings));
}

RDxDerivedPart* UFKxInstanceToFactory::GetLink() const {
  return *link_;
}

void UFKxInstanceToFactory::SetLink(RDxDerivedPart* link) {
  link_.Set(link);
}

std::wstring UFKxInstanceToFactory::TextFor(const RDxFamilyTable& table, const UFKxFamilyRow& row,
                                            const RDxDeselColumn& column) const {
  const auto place = table.Columns().IndexOf(&column);
  const std::vector<std::wstring>& values = GetCustomValues();
  // Custom values are matched to columns by place, and their list may be shorter than the table. A
  // missing or empty value falls back to the member's own cell.
  if (IsCustom() && place && *place < values.size() && !values[*place].empty())
    return values[*place];
  return row.GetCell(column.GetKey());
}
