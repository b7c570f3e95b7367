#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "geomlib/forward.h"

#include "platform/com.h"

class RDxDeselTable;
class RDxDesignUnit;
class RDxFamilyTable;
class RDxNode;
class UTxGUID;
struct KxFamilySettings;
struct KxqStampGrid;
class RSeIDed;
struct HostDocument;
class UFKxFactoryRow;

// A new model state: its name (one is issued when empty), the state whose row it copies (the
// active one when empty), and whether it is a substitute.
struct KxNewModelState {
  std::wstring name;
  std::wstring source;
  bool substitute = false;
};

// A cell of a table: the host row (1 for the first member) and the column from 0.
struct KxTableCell {
  ULONG row = 0;
  ULONG column = 0;
};

// A member to make from a family's table: its row (-1 for the default one) and, for a custom
// factory, the file name of its document and its own texts for the parameter columns in order.
// What an input of a stamp's definition keeps of the objects that a user picks, and its flags.
enum class KxStampInputObject { kEntity, kSketchPlane, kVector, kWorkPlane };
enum class KxStampInputFlag { kSketchPlane, kVector, kWorkPlane };

struct KxFamilyMemberRequest {
  LONG row = -1;
  std::wstring fileName;
  std::vector<std::wstring> customValues;
};

// Every edit of a document's tables of members: its model states and their table. Each operation
// that changes something is one transaction, which undo takes back whole. Ids are those of the
// states' representations; the master's is 2.
class IKxTableService {
 public:
  using Text = std::wstring_view;

  virtual ~IKxTableService() = default;

  // The table's columns, which stand for parameters and features.
  virtual HRESULT GetColumnKey(const RDxDeselTable& table, ULONG column, std::wstring& key) = 0;
  // The present name of the parameter or feature.
  virtual HRESULT GetDisplayHeading(const RDxDeselTable& table, ULONG column,
                                    std::wstring& heading) = 0;
  // E_FAIL for a key that names no column.
  virtual HRESULT FindColumn(const RDxDeselTable& table, Text key, LONG& column) = 0;
  // A parameter (`RDxReal`) or a feature; its cells start with what the model has now.
  virtual HRESULT AddColumn(const RSeIDed* object, LONG setting) = 0;
  virtual HRESULT DeleteColumn(RDxDeselTable& table, ULONG column) = 0;
  virtual HRESULT GetColumnSetting(const RDxDeselTable& table, ULONG column, LONG& setting) = 0;
  virtual HRESULT SetColumnSetting(RDxDeselTable& table, ULONG column, LONG setting) = 0;

  // A cell of the active state's row reads and edits the model; another row keeps its texts.
  virtual HRESULT ReadCell(const RDxDeselTable& table, KxTableCell cell, std::wstring& text) = 0;
  virtual HRESULT WriteCell(RDxDeselTable& table, KxTableCell cell, Text text) = 0;
  // A cell whose parameter or feature is gone.
  virtual HRESULT IsCellReadOnly(const RDxDeselTable& table, KxTableCell cell, bool& flag) = 0;
  // A cell whose text differs from the master's.
  virtual HRESULT IsCellOverride(const RDxDeselTable& table, KxTableCell cell, bool& flag) = 0;

  // The host row of a member, and the member of a host row (row 0 names the header).
  virtual HRESULT FindMemberRow(const RDxDesignUnit& unit, Text name, LONG& row) = 0;
  virtual HRESULT GetMemberName(const RDxDeselTable& table, ULONG row, std::wstring& name) = 0;
  // A client looks at the table.
  virtual HRESULT AcceptTable(const RDxDeselTable& table) = 0;
  // Renames the members by the table's naming scheme.
  virtual HRESULT ApplyNamingScheme(RDxDeselTable& table) = 0;

  // The table is there to edit while the document has more than one state.
  virtual HRESULT IsTableEditable(bool& editable) = 0;
  virtual HRESULT HasTable(bool& shown) = 0;

  virtual HRESULT AddModelStateByName(Text name, ULONG& id) = 0;
  virtual HRESULT AddModelState(const KxNewModelState& state, ULONG& id) = 0;
  // E_INVALIDARG for an empty name, or one that another state has.
  virtual HRESULT RenameModelState(ULONG id, Text name) = 0;
  // An empty name, or one that another state has, is made unique.
  virtual HRESULT CopyModelState(ULONG id, Text name, ULONG& copy) = 0;
  // E_FAIL for the master and for the active state.
  virtual HRESULT DeleteModelState(ULONG id) = 0;
  virtual HRESULT GetModelStateRow(ULONG id, UFKxFactoryRow*& row) = 0;
  virtual HRESULT GetActiveModelState(ULONG& id) = 0;
  // Saves the model into the leaving state's row, then sets the parameters and suppressions
  // from the new one. An expression that does not evaluate fails it, and nothing changes.
  virtual HRESULT ActivateModelState(ULONG id) = 0;

  // 0 for none.
  virtual HRESULT GetDelegate(ULONG id, ULONG& delegate) = 0;
  // Each of the states delegates to `source` from now on; 0 ends their delegation.
  virtual HRESULT SetDelegates(ULONG source, const std::vector<ULONG>& ids) = 0;

  // How the document shows its states, and the settings of the states and of each.
  virtual HRESULT GetModeSetting(LONG& value) = 0;
  virtual HRESULT SetModeSetting(LONG value) = 0;
  virtual HRESULT GetStatesSetting(LONG& value) = 0;
  virtual HRESULT SetStatesSetting(LONG value) = 0;
  virtual HRESULT GetStateSetting(ULONG id, LONG& value) = 0;
  virtual HRESULT SetStateSetting(ULONG id, LONG value) = 0;

  // The table of a family's factory, in a document that is one: host rows from 1 for the members,
  // columns from 0 (the members' names), each further one a parameter whose cells are texts.
  virtual HRESULT AcceptFamilyTable(const RDxFamilyTable& table) = 0;
  virtual HRESULT GetFamilyColumnKey(const RDxFamilyTable& table, ULONG column,
                                     std::wstring& key) = 0;
  // The present name of the column's parameter.
  virtual HRESULT GetFamilyDisplayHeading(const RDxFamilyTable& table, ULONG column,
                                          std::wstring& heading) = 0;
  // E_FAIL for a key that names no column.
  virtual HRESULT FindFamilyColumn(const RDxFamilyTable& table, Text key, LONG& column) = 0;
  // A parameter of the factory (`RDxReal`), its cells filled with its present expression.
  virtual HRESULT AddFamilyColumn(const RSeIDed* object, LONG setting) = 0;
  virtual HRESULT DeleteFamilyColumn(RDxFamilyTable& table, ULONG column) = 0;
  virtual HRESULT GetFamilyColumnSetting(const RDxFamilyTable& table, ULONG column,
                                         LONG& setting) = 0;
  virtual HRESULT SetFamilyColumnSetting(RDxFamilyTable& table, ULONG column, LONG setting) = 0;
  virtual HRESULT ReadFamilyCell(const RDxFamilyTable& table, KxTableCell cell,
                                 std::wstring& text) = 0;
  // A parameter's cell takes any text; column 0 renames the member, to a name no other has.
  virtual HRESULT WriteFamilyCell(RDxFamilyTable& table, KxTableCell cell, Text text) = 0;
  // A cell as a member sees it: its copy of the column's parameter, or its row's name in column 0.
  // `design` is the member's design unit; E_INVALIDARG for another object.
  virtual HRESULT ReadFamilyMemberCell(const RSeIDed& design, const RDxFamilyTable& table,
                                       KxTableCell cell, std::wstring& text) = 0;
  // A cell of a column whose parameter is gone.
  virtual HRESULT IsFamilyCellReadOnly(const RDxFamilyTable& table, KxTableCell cell,
                                       bool& flag) = 0;
  // The host row of a member by its name, without regard to case; E_INVALIDARG for none.
  virtual HRESULT FindFamilyRow(const RDxDesignUnit& unit, Text name, LONG& row) = 0;
  // A member's key, which is its name.
  virtual HRESULT GetFamilyRowKey(const RDxFamilyTable& table, ULONG row, std::wstring& key) = 0;
  virtual HRESULT GetFamilyDefaultRow(const RDxFamilyTable& table, LONG& row) = 0;
  virtual HRESULT SetFamilyDefaultRow(RDxFamilyTable& table, ULONG row) = 0;
  // One of the table's three designations; -1 for none.
  virtual HRESULT GetDesignatedColumn(const RDxFamilyTable& table, int which, LONG& column) = 0;
  virtual HRESULT SetDesignatedColumn(RDxFamilyTable& table, int which, LONG column) = 0;
  // The settings of a cell, or of a column in row 0. E_INVALIDARG outside the table.
  virtual HRESULT GetFamilySettings(const RDxFamilyTable& table, KxTableCell cell,
                                    KxFamilySettings& settings) = 0;
  virtual HRESULT SetFamilySettings(RDxFamilyTable& table, KxTableCell cell,
                                    const KxFamilySettings& settings) = 0;
  // Whether a member's name may be written: while no other row is named so.
  virtual HRESULT IsFamilyNameEditable(const RDxFamilyTable& table, ULONG row, bool& flag) = 0;
  // Whether a cell's text differs from its parameter's present expression.
  virtual HRESULT IsFamilyCellOverride(const RDxFamilyTable& table, KxTableCell cell,
                                       bool& flag) = 0;
  // The factory's parameters take the row's texts, in one transaction; a text that does not
  // evaluate fails it, and nothing changes.
  virtual HRESULT ActivateFamilyRow(RDxFamilyTable& table, ULONG row) = 0;
  // Renames the members by the table's naming scheme, in one transaction.
  virtual HRESULT ApplyFamilyNamingScheme(RDxFamilyTable& table) = 0;
  // A new part document made from a row (-1 for the default one): copies of the factory's
  // parameters at the row's texts, and a link to the factory with one reference feature that
  // shapes nothing. The factory's document keeps its members open while it lives.
  virtual HRESULT CreateFamilyMember(RDxFamilyTable& table, const KxFamilyMemberRequest& request,
                                     HostDocument** member) = 0;
  // Brings every member that the factory has made, and that is still open, back to its row.
  virtual HRESULT UpdateFamilyDesign(const RDxDesignUnit& unit) = 0;
  // Whether a custom member may be made under that file name: one that names a file, and that no
  // open document has.
  virtual HRESULT CheckMemberFileName(Text fileName) = 0;
  // In a custom member's document: it takes another row (-1 for the default) and its own texts.
  virtual HRESULT ChangeFamilyMemberRow(LONG row, const std::vector<std::wstring>& values) = 0;
  // In a member's document: 11778 while its parameters are its row's, 11779 once the row differs,
  // 11780 when the factory or the row is gone.
  virtual HRESULT GetFamilyMemberHealth(LONG& health) = 0;
  // In a member's document: its parameters take its row's texts again, in one transaction.
  virtual HRESULT UpdateFamilyMember() = 0;
  // The whole table as text: a line for the header and one for each member, fields by tabs.
  virtual HRESULT GetFamilyTableText(const RDxDesignUnit& unit, std::wstring& text) = 0;

  // Definitions of stamps, known by a handle that the service issues and that lives until it is
  // released. A file serves when a template is registered under its name.
  virtual HRESULT CanServeAsStamp(Text fileName, bool& serves) = 0;
  virtual HRESULT OpenStampDefinition(Text fileName, ULONGLONG& handle) = 0;
  // Of a placed stamp (or punch tool): a handle issued earlier for the same feature is released.
  virtual HRESULT OpenPlacedStampDefinition(const RSeIDed* feature, bool punchTool,
                                            ULONGLONG& handle) = 0;
  // Of a placed stamp or punch tool seen as a component: a handle of its own, which replaces none.
  virtual HRESULT OpenComponentStampDefinition(const RSeIDed* feature, ULONGLONG& handle) = 0;
  virtual HRESULT ReleaseStampDefinition(ULONGLONG handle) = 0;
  virtual HRESULT GetStampDefinitionFlag(ULONGLONG handle, bool& flag) = 0;
  virtual HRESULT GetStampDefinitionText(ULONGLONG handle, std::wstring& text) = 0;
  virtual HRESULT StampDefinitionHasTable(ULONGLONG handle, bool& table) = 0;
  // The identity of the handle's template.
  virtual HRESULT GetStampDefinitionTemplate(ULONGLONG handle, UTxGUID& guid) = 0;
  // Places a stamp of the handle's template in the part, in one transaction: one parameter for
  // each parameter input, at the input's expression.
  virtual HRESULT PlaceStamp(ULONGLONG handle, RSeIDed*& feature) = 0;

  // The inputs of a definition, each known by an id of its own while the handle lives. What the
  // user picks and types is kept by a definition of a file (a fresh one) outside the journal,
  // until it is placed; a placed stamp's definition offers only its parameters, and refuses the
  // rest with E_FAIL.
  virtual HRESULT ListStampInputs(ULONGLONG handle, std::vector<ULONGLONG>& inputs) = 0;
  // The kind's code, `KxqStampInputKind`.
  virtual HRESULT GetStampInputKind(ULONGLONG input, LONG& kind) = 0;
  virtual HRESULT GetStampInputName(ULONGLONG input, std::wstring& name) = 0;
  virtual HRESULT GetStampInputText(ULONGLONG input, std::wstring& text) = 0;
  virtual HRESULT GetStampInputCode(ULONGLONG input, ULONG& code) = 0;
  // Null for none. An object of another document is E_INVALIDARG.
  virtual HRESULT GetStampInputObject(ULONGLONG input, KxStampInputObject which,
                                      RSeIDed*& object) = 0;
  virtual HRESULT SetStampInputObject(ULONGLONG input, KxStampInputObject which,
                                      RSeIDed* object) = 0;
  virtual HRESULT GetStampInputFlag(ULONGLONG input, KxStampInputFlag which, bool& flag) = 0;
  virtual HRESULT SetStampInputFlag(ULONGLONG input, KxStampInputFlag which, bool flag) = 0;
  // A sketch plane's offset, and where its sketch lies.
  virtual HRESULT SetStampInputOffset(ULONGLONG input, double offset) = 0;
  virtual HRESULT SetStampInputPlacement(ULONGLONG input, const ZmGePoint3d& origin,
                                         const ZmGeVector3d& direction) = 0;
  // A placed stamp's parameter of the input (an `RDxReal`).
  virtual HRESULT GetStampInputParameter(ULONGLONG input, RSeIDed*& parameter) = 0;
  virtual HRESULT GetStampInputParameterText(ULONGLONG input, std::wstring& text) = 0;
  virtual HRESULT GetStampInputExpression(ULONGLONG input, std::wstring& expression) = 0;
  virtual HRESULT SetStampInputExpression(ULONGLONG input, Text expression) = 0;
  // Whether the input stands for a parameter of a placed stamp.
  virtual HRESULT IsStampInputLinked(ULONGLONG input, bool& linked) = 0;
  virtual HRESULT GetStampInputList(ULONGLONG input, std::vector<std::wstring>& items) = 0;
  virtual HRESULT GetStampInputStrings(ULONGLONG input, std::array<std::wstring, 4>& strings) = 0;
  // What the full host keeps besides: E_NOTIMPL here.
  virtual HRESULT GetStampInputSetting(ULONGLONG input, LONG& setting) = 0;
  // The text of the input's units, whatever the document's defaults: "cm", "rad" or "ul".
  virtual HRESULT GetStampInputUnits(ULONGLONG input, std::wstring& units) = 0;

  // The table of variants of a definition: a fresh one's own copy, or the placed stamp's. E_FAIL
  // for a template without one. The table stays what it is until the next edit of it.
  virtual HRESULT GetStampTable(ULONGLONG handle, const KxqStampGrid*& table) = 0;
  // Row 0 the headings; the active row's parameter cells are the placed stamp's parameters'.
  virtual HRESULT ReadStampCell(ULONGLONG handle, KxTableCell cell, std::wstring& text) = 0;
  // From 1.
  virtual HRESULT GetStampActiveRow(ULONGLONG handle, LONG& row) = 0;
  // The inputs' parameters take the row's texts: a fresh definition's at once, a placed stamp's
  // in one transaction. A text that does not evaluate fails it, and nothing changes.
  virtual HRESULT SetStampActiveRow(ULONGLONG handle, ULONG row) = 0;
  // The placed stamp's parameters take its active row's texts again.
  virtual HRESULT UpdateStampDesign(ULONGLONG handle) = 0;
  // Row from 1 and column from 1; a placed stamp's in one transaction. The active row's cells
  // are its parameters'.
  virtual HRESULT WriteStampCell(ULONGLONG handle, KxTableCell cell, Text text) = 0;
  // The header.
  virtual HRESULT IsStampCellReadOnly(ULONGLONG handle, KxTableCell cell, bool& flag) = 0;
  // A cell whose text differs from the template's.
  virtual HRESULT IsStampCellOverride(ULONGLONG handle, KxTableCell cell, bool& flag) = 0;
  // A row by its key, without regard to case; E_INVALIDARG for none.
  virtual HRESULT FindStampRow(ULONGLONG handle, Text key, LONG& row) = 0;
  virtual HRESULT DeleteStampColumn(ULONGLONG handle, ULONG column) = 0;
  virtual HRESULT GetStampSettings(ULONGLONG handle, KxTableCell cell,
                                   KxFamilySettings& settings) = 0;
  virtual HRESULT SetStampSettings(ULONGLONG handle, KxTableCell cell,
                                   const KxFamilySettings& settings) = 0;

  // Points those of the nodes that are stamps of the template `from` at the template registered
  // under the file name, in one transaction. E_FAIL for a file that no template is registered
  // under; the other nodes are left alone.
  virtual HRESULT ReplaceStampTemplate(const std::vector<RDxNode*>& nodes, const UTxGUID& from,
                                       Text fileName) = 0;

  // What the full host tells of a state, and asks of the document, beyond these: E_NOTIMPL here.
  virtual HRESULT GetStateInfo(ULONG id, VARIANT& info) = 0;
  virtual HRESULT CallDocument(int call, const VARIANT& argument) = 0;
  virtual HRESULT CallModelState(int call, ULONG id, const VARIANT& argument) = 0;
};
