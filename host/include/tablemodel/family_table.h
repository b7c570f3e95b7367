#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "objstore/field.h"
#include "objstore/map.h"
#include "objstore/object_list.h"
#include "paramcore/attribute.h"
#include "platform/export.h"
#include "tablemodel/model_states.h"

class RDxDesignUnit;

// One member of a family of parts: its name, and the text of each of its cells by the key of
// the cell's column.
class KX_HOST_API UFKxFamilyRow : public RSeIDed {
  RSE_OBJECT(UFKxFamilyRow, RSeIDed);

  explicit UFKxFamilyRow(std::wstring name);

  const std::wstring& GetMemberName() const { return *name_; }
  void SetMemberName(std::wstring name) { name_.Set(std::move(name)); }
  // Empty when the row keeps no text for the column.
  std::wstring GetCell(std::wstring_view key) const;
  void SetCell(const std::wstring& key, std::wstring text) { cells_.Set(key, std::move(text)); }
  void EraseCell(const std::wstring& key) { cells_.Erase(key); }

 private:
  RSeField<std::wstring> name_;
  RSeMap<std::wstring, std::wstring> cells_{this};
};

// The settings of a cell of a family's table, or of a column (in its header, row 0).
struct KxFamilySettings {
  bool flag = false;
  std::wstring text;
  std::wstring firstPairText;
  std::wstring secondPairText;
  LONG number = -1;  // A column's; -1 for none.
};

// The table of a family's factory: row 0 the header, rows 1 and on the members; column 0 the
// members' names, every further column a parameter of the factory, whose cells are expressions.
// Unlike the model-state table, no row shows the model: each keeps its own texts.
class KX_HOST_API RDxFamilyTable : public RDxAttribute {
  RSE_OBJECT(RDxFamilyTable, RDxAttribute);

  static constexpr wchar_t kMemberHeading[] = L"Member";
  static constexpr int kDesignatedColumns = 3;

  // Its automation object is the factory of the document.
  LONG GetTypeCode() const override { return 0x500B900; }

  // The family table of the document of the design unit; null in a document that has none.
  static RDxFamilyTable* Of(const RDxDesignUnit* unit);

  ULONG NumRows() const { return static_cast<ULONG>(rows_.size() + 1); }
  ULONG NumCols() const { return static_cast<ULONG>(columns_.size() + 1); }
  // The header's field, a member's name, or the text of a cell; empty outside the table.
  std::wstring GetField(ULONG row, ULONG column) const;

  const RSeObjectList<UFKxFamilyRow>& Rows() const { return rows_; }
  // From 1; null outside the member rows.
  UFKxFamilyRow* RowAt(ULONG row) const;
  // By name, without regard to case; 0 for none.
  ULONG FindRow(std::wstring_view name) const;

  const RSeObjectList<RDxDeselColumn>& Columns() const { return columns_; }
  // Column 0 holds the names; null there and past the last.
  RDxDeselColumn* ColumnAt(ULONG column) const;
  RDxDeselColumn* FindColumn(std::wstring_view key) const { return byKey_.ValueOr(key); }

  // The row that a member is made from when none is named; from 1.
  ULONG DefaultRow() const { return *defaultRow_; }
  bool IsCustom() const { return *custom_ != 0; }
  // The column, from 0, that a designation names; -1 for none.
  LONG DesignatedColumn(int which) const { return (*designated_)[which]; }

  // A cell's settings are kept by its row and the key of its column.
  KxFamilySettings GetSettings(ULONG row, ULONG column) const;
  // Kept outside the journal, as the model-state table keeps its own.
  RDxNamingScheme* GetNamingScheme() { return &naming_; }
  // Whether members are named after their rows' member names.
  bool NamesFilesAfterMembers() const { return *namesFiles_ != 0; }

  // These need an open transaction.
  void SetSettings(ULONG row, ULONG column, KxFamilySettings settings);
  void SetNamesFilesAfterMembers(bool named) { namesFiles_.Set(named ? 1 : 0); }
  UFKxFamilyRow* AddRow(const std::wstring& name);
  RDxDeselColumn* AddColumn(const std::wstring& key, RDxNode* node, LONG setting);
  void RemoveColumn(RDxDeselColumn& column);
  void SetDefaultRow(ULONG row) { defaultRow_.Set(row); }
  void SetCustom(bool custom) { custom_.Set(custom ? 1 : 0); }
  void SetDesignatedColumn(int which, LONG column) {
    designated_.Edit(
        [&](std::array<LONG, kDesignatedColumns>& columns) { columns[which] = column; });
  }

 private:
  RSeObjectList<UFKxFamilyRow> rows_{this};
  RSeObjectList<RDxDeselColumn> columns_{this};
  RSeMap<std::wstring, RDxDeselColumn*> byKey_{this};
  std::wstring SettingsKey(ULONG row, ULONG column) const;

  RSeMap<std::wstring, KxFamilySettings> settings_{this};
  RSeField<LONG> namesFiles_{this, 1};
  RSeField<ULONG> defaultRow_{this, 1};
  RDxNamingScheme naming_;
  RSeField<LONG> custom_{this, 0};
  RSeField<std::array<LONG, kDesignatedColumns>> designated_{this, {-1, -1, -1}};
};

class RDxDerivedPart;

// What a member of a family keeps of where it came from: the link to its factory's part, under
// which its one reference feature stands, and the name of its row there. The row's name is kept
// outside the journal, as a document's paths are.
class KX_HOST_API UFKxInstanceToFactory : public RDxAttribute {
  RSE_OBJECT(UFKxInstanceToFactory, RDxAttribute);

  RDxDerivedPart* GetLink() const;
  void SetLink(RDxDerivedPart* link);
  const std::wstring& GetRowName() const { return rowName_; }
  void SetRowName(std::wstring name) { rowName_ = std::move(name); }
  // A custom member's own texts, for the parameter columns in order, in place of its row's.
  bool IsCustom() const { return *custom_ != 0; }
  const std::vector<std::wstring>& GetCustomValues() const { return *customValues_; }
  void SetCustom(bool custom, std::vector<std::wstring> values) {
    custom_.Set(custom ? 1 : 0);
    customValues_.Set(std::move(values));
  }
  // The text that the member's copy of the column's parameter is to have: its own where it is
  // custom and gave one, else its row's.
  std::wstring TextFor(const RDxFamilyTable& table, const UFKxFamilyRow& row,
                       const RDxDeselColumn& column) const;

 private:
  RSeField<RDxDerivedPart*> link_{this};
  std::wstring rowName_;
  RSeField<LONG> custom_{this, 0};
  RSeField<std::vector<std::wstring>> customValues_{this};
};
