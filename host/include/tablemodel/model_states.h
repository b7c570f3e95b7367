#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objstore/field.h"
#include "objstore/map.h"
#include "objstore/object_list.h"
#include "objstore/ref.h"
#include "paramcore/attribute.h"
#include "platform/export.h"

class RDxDesignUnit;
class RDxNode;

// The kinds of model state that a document can have.
enum class UFKxRepKind : std::uint32_t {
  kPrimary = 1,
  kSubstitute = 2,  // A simplified stand-in, made for those who place the part.
  kAlternate = 3,   // Made by the model's author outside the table.
};

// What a document tells of one of its model states.
struct UFKxRepInfo {
  ULONG RepID = 0;
  std::wstring Name;
  ULONG Type = 0;  // 4 marks a state that is not listed.
  bool IsPrimary = false;
  bool IsSubstituteRep = false;
  bool IsAltRep = false;
};

// The master state of every part and assembly: the model as it was made.
inline constexpr ULONG kMasterRepID = 2;
inline constexpr wchar_t kMasterStateName[] = L"Master";

// Whether the state is one that the host keeps of itself, which clients may not delete.
inline bool KxIsSystemRepID(ULONG id) {
  return id == kMasterRepID;
}

// Whether a name means the master state, whatever the master is called now.
KX_HOST_API bool KxIsMasterName(std::wstring_view name);

// One model state, and its row of the model-state table: the state's name is the member's name,
// and it keeps the cells of its row by the key of their column.
class KX_HOST_API UFKxFactoryRow : public RSeIDed {
  RSE_OBJECT(UFKxFactoryRow, RSeIDed);

  UFKxFactoryRow(ULONG id, std::wstring name, UFKxRepKind kind);

  // A model state's; its automation object comes only from its collection.
  LONG GetTypeCode() const override { return 0x600B200; }

  bool IsLOD() const { return true; }
  ULONG GetLODRepID() const { return id_; }
  const std::wstring& GetMemberName() const { return *name_; }
  void SetMemberName(std::wstring name) { name_.Set(std::move(name)); }
  UFKxRepKind GetKind() const { return kind_; }

  // 0 for a state that delegates to none.
  ULONG DelegateRepId() const { return *delegate_; }
  void SetDelegateRepId(ULONG id) { delegate_.Set(id); }
  LONG GetSetting() const { return *setting_; }
  void SetSetting(LONG setting) { setting_.Set(setting); }

  // The text that the row keeps for a column; null when it keeps none.
  const std::wstring* FindCell(std::wstring_view key) const { return cells_.Find(key); }
  void SetCell(const std::wstring& key, std::wstring text) { cells_.Set(key, std::move(text)); }
  void EraseCell(const std::wstring& key) { cells_.Erase(key); }
  const RSeMap<std::wstring, std::wstring>& Cells() const { return cells_; }

 private:
  ULONG id_;
  UFKxRepKind kind_;
  RSeField<std::wstring> name_;
  RSeField<ULONG> delegate_{this};
  RSeField<LONG> setting_{this};
  RSeMap<std::wstring, std::wstring> cells_{this};
};

// A column of the model-state table: what a parameter's expression or a feature's suppression is
// in each state. Its key is the name that the parameter or feature had when the column was made.
class KX_HOST_API RDxDeselColumn : public RSeIDed {
  RSE_OBJECT(RDxDeselColumn, RSeIDed);

  RDxDeselColumn(std::wstring key, RDxNode* node, bool feature, LONG setting);

  const std::wstring& GetKey() const { return key_; }
  // Null once the parameter or feature is deleted.
  RDxNode* GetNode() const;
  bool IsFeature() const { return feature_; }
  LONG GetSetting() const { return *setting_; }
  void SetSetting(LONG setting) { setting_.Set(setting); }

 private:
  std::wstring key_;
  RSeRef<RDxNode> node_;
  bool feature_;
  RSeField<LONG> setting_;
};

// How the members of a table are named. The host keeps it outside the journal, as it keeps a
// document's paths: editing it is no edit of the model.
struct RDxNamingScheme {
  std::uint32_t primaryMode = 0;
  std::wstring primaryCustomText;
  std::uint8_t primaryNumbered = 0;
  std::wstring primaryText = L"Member";
  std::uint32_t primaryStart = 1;
  std::uint32_t primaryDigits = 2;
  std::uint32_t primaryIncrement = 1;
  std::uint32_t secondaryMode = 3;
  std::wstring secondaryCustomText;
  std::uint8_t secondaryNumbered = 1;
  std::wstring secondaryText;
  std::uint32_t secondaryStart = 1;
  std::uint32_t secondaryDigits = 2;
  std::uint32_t secondaryIncrement = 1;
};

// The model states of a part or an assembly and their table. Row 0 is the header, rows 1 and on
// the states in order (the master first); column 0 holds the states' names, and every further
// column a parameter or a feature. The active state's row shows the model as it is now; the
// others keep their texts until they are activated.
class KX_HOST_API RDxDeselTable : public RDxAttribute {
  RSE_OBJECT(RDxDeselTable, RDxAttribute);

  static constexpr wchar_t kMemberHeading[] = L"Member";

  // Its automation object is the collection of the document's model states.
  LONG GetTypeCode() const override { return 0x600B100; }

  // The table of the document of the design unit; null in a document that has none.
  static RDxDeselTable* Of(const RDxDesignUnit* unit);

  ULONG NumRows() const { return static_cast<ULONG>(rows_.size() + 1); }
  ULONG NumCols() const { return static_cast<ULONG>(columns_.size() + 1); }
  // The header's field, a state's name, or the text of a cell; empty outside the table.
  std::wstring GetField(ULONG row, ULONG column) const;

  std::vector<UFKxRepInfo> RepInfos() const;
  const RSeObjectList<UFKxFactoryRow>& Rows() const { return rows_; }
  UFKxFactoryRow* GetFactoryRow(ULONG id) const { return byId_.ValueOr(id); }
  // By name, without regard to case.
  UFKxFactoryRow* GetFactoryRow(std::wstring_view name) const;
  // From 1; 0 for a state that is not in the table.
  ULONG RowOf(const UFKxFactoryRow& row) const;

  const RSeObjectList<RDxDeselColumn>& Columns() const { return columns_; }
  // Column 0 for the states' names; null past the last.
  RDxDeselColumn* ColumnAt(ULONG column) const;
  RDxDeselColumn* FindColumn(std::wstring_view key) const { return byKey_.ValueOr(key); }

  ULONG ActiveRepID() const { return *active_; }

  RDxNamingScheme* GetNamingScheme() { return &naming_; }

  // These need an open transaction.
  UFKxFactoryRow* AddRow(const std::wstring& name, UFKxRepKind kind);
  void RemoveRow(UFKxFactoryRow& row);
  void RenameRow(UFKxFactoryRow& row, const std::wstring& name);
  RDxDeselColumn* AddColumn(const std::wstring& key, RDxNode* node, bool feature, LONG setting);
  void RemoveColumn(RDxDeselColumn& column);
  void SetActiveRepID(ULONG id) { active_.Set(id); }

  LONG GetModeSetting() const { return *modeSetting_; }
  void SetModeSetting(LONG value) { modeSetting_.Set(value); }
  LONG GetStatesSetting() const { return *statesSetting_; }
  void SetStatesSetting(LONG value) { statesSetting_.Set(value); }

 protected:
  void OnCreated() override;

 private:
  static std::wstring Folded(std::wstring_view name);

  RSeObjectList<UFKxFactoryRow> rows_{this};
  RSeMap<ULONG, UFKxFactoryRow*> byId_{this};
  RSeMap<std::wstring, UFKxFactoryRow*> byName_{this};
  RSeObjectList<RDxDeselColumn> columns_{this};
  RSeMap<std::wstring, RDxDeselColumn*> byKey_{this};
  RSeField<ULONG> active_{this, kMasterRepID};
  RSeField<ULONG> nextId_{this, kMasterRepID + 1};
  RSeField<LONG> modeSetting_{this, 0xE101};
  RSeField<LONG> statesSetting_{this};
  RDxNamingScheme naming_;
};

// The text that the model gives a column now: the parameter's expression, or "Suppressed" or
// "Unsuppressed"; empty when its node is gone.
KX_HOST_API std::wstring KxPresentCellText(const RDxDeselColumn& column);

inline constexpr wchar_t kSuppressedCell[] = L"Suppressed";
inline constexpr wchar_t kUnsuppressedCell[] = L"Unsuppressed";
