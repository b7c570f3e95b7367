#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "geomlib/point.h"
#include "geomlib/vector.h"
#include "objstore/ref.h"
#include "tablemodel/qstamp.h"
#include "tablesvc/table_service.h"

class RDxComplexTemplate;
class RSeDatabase;

// The stamp definitions of a document, which the table service issues handles for. A handle of
// a file keeps what the user picks and types for its inputs, and its own copy of the template's
// table, outside the journal: none of that edits the model until the stamp is placed. A handle
// of a placed stamp reads and edits the stamp itself, each edit one transaction.
class KxStampService : public IKxTableService {
 public:
  KxStampService(RSeDatabase& database, RDxComplexTemplate& root)
      : database_(database), root_(&root) {}

  HRESULT CanServeAsStamp(Text fileName, bool& serves) override;
  HRESULT OpenStampDefinition(Text fileName, ULONGLONG& handle) override;
  HRESULT OpenPlacedStampDefinition(const RSeIDed* feature, bool punchTool,
                                    ULONGLONG& handle) override;
  HRESULT OpenComponentStampDefinition(const RSeIDed* feature, ULONGLONG& handle) override;
  HRESULT ReleaseStampDefinition(ULONGLONG handle) override;
  HRESULT GetStampDefinitionFlag(ULONGLONG handle, bool& flag) override;
  HRESULT GetStampDefinitionText(ULONGLONG handle, std::wstring& text) override;
  HRESULT StampDefinitionHasTable(ULONGLONG handle, bool& table) override;
  HRESULT GetStampDefinitionTemplate(ULONGLONG handle, UTxGUID& guid) override;
  HRESULT PlaceStamp(ULONGLONG handle, RSeIDed*& feature) override;
  HRESULT ReplaceStampTemplate(const std::vector<RDxNode*>& nodes, const UTxGUID& from,
                               Text fileName) override;

  HRESULT ListStampInputs(ULONGLONG handle, std::vector<ULONGLONG>& inputs) override;
  HRESULT GetStampInputKind(ULONGLONG input, LONG& kind) override;
  HRESULT GetStampInputName(ULONGLONG input, std::wstring& name) override;
  HRESULT GetStampInputText(ULONGLONG input, std::wstring& text) override;
  HRESULT GetStampInputCode(ULONGLONG input, ULONG& code) override;
  HRESULT GetStampInputObject(ULONGLONG input, KxStampInputObject which, RSeIDed*& object) override;
  HRESULT SetStampInputObject(ULONGLONG input, KxStampInputObject which, RSeIDed* object) override;
  HRESULT GetStampInputFlag(ULONGLONG input, KxStampInputFlag which, bool& flag) override;
  HRESULT SetStampInputFlag(ULONGLONG input, KxStampInputFlag which, bool flag) override;
  HRESULT SetStampInputOffset(ULONGLONG input, double offset) override;
  HRESULT SetStampInputPlacement(ULONGLONG input, const ZmGePoint3d& origin,
                                 const ZmGeVector3d& direction) override;
  HRESULT GetStampInputParameter(ULONGLONG input, RSeIDed*& parameter) override;
  HRESULT GetStampInputParameterText(ULONGLONG input, std::wstring& text) override;
  HRESULT GetStampInputExpression(ULONGLONG input, std::wstring& expression) override;
  HRESULT SetStampInputExpression(ULONGLONG input, Text expression) override;
  HRESULT IsStampInputLinked(ULONGLONG input, bool& linked) override;
  HRESULT GetStampInputList(ULONGLONG input, std::vector<std::wstring>& items) override;
  HRESULT GetStampInputStrings(ULONGLONG input, std::array<std::wstring, 4>& strings) override;
  HRESULT GetStampInputSetting(ULONGLONG input, LONG& setting) override;
  HRESULT GetStampInputUnits(ULONGLONG input, std::wstring& units) override;

  HRESULT GetStampTable(ULONGLONG handle, const KxqStampGrid*& table) override;
  HRESULT ReadStampCell(ULONGLONG handle, KxTableCell cell, std::wstring& text) override;
  HRESULT GetStampActiveRow(ULONGLONG handle, LONG& row) override;
  HRESULT SetStampActiveRow(ULONGLONG handle, ULONG row) override;
  HRESULT UpdateStampDesign(ULONGLONG handle) override;
  HRESULT WriteStampCell(ULONGLONG handle, KxTableCell cell, Text text) override;
  HRESULT IsStampCellReadOnly(ULONGLONG handle, KxTableCell cell, bool& flag) override;
  HRESULT IsStampCellOverride(ULONGLONG handle, KxTableCell cell, bool& flag) override;
  HRESULT FindStampRow(ULONGLONG handle, Text key, LONG& row) override;
  HRESULT DeleteStampColumn(ULONGLONG handle, ULONG column) override;
  HRESULT GetStampSettings(ULONGLONG handle, KxTableCell cell, KxFamilySettings& settings) override;
  HRESULT SetStampSettings(ULONGLONG handle, KxTableCell cell,
                           const KxFamilySettings& settings) override;

 protected:
  RSeDatabase& database_;
  RDxComplexTemplate* root_;

 private:
  // What a fresh definition keeps of one input.
  struct FreshInput {
    std::wstring expression;
    std::array<RSeFatTransactedRef, 4> objects;
    std::array<bool, 3> flags = {};
    double offset = 0.0;
    std::optional<ZmGePoint3d> origin;
    std::optional<ZmGeVector3d> direction;
  };

  struct Handle {
    UTxGUID guid;
    // The placed stamp or punch tool of a handle of one; empty for a fresh definition.
    RSeFatTransactedRef placed;
    // Made by a placed stamp's own definition, which gives it back when it makes the next.
    bool renewed = false;
    std::vector<FreshInput> inputs;
    KxqStampGrid table;
  };

  // A handle's record and template: E_INVALIDARG for a handle not issued or released, E_FAIL for
  // a template that the process no longer knows or a placed stamp that is gone.
  HRESULT Find(ULONGLONG handle, Handle*& record, const KxqStampTemplate*& stamp);
  // An input's record, its template's model and its position.
  HRESULT FindInput(ULONGLONG input, Handle*& record, const KxqStampInputModel*& model,
                    std::size_t& position);
  // The same for a fresh definition alone: E_FAIL for one of a placed stamp.
  HRESULT FindFreshInput(ULONGLONG input, const KxqStampInputModel*& model, FreshInput*& fresh);
  // A handle of a placed stamp or punch tool of this document.
  HRESULT OpenPlaced(const RSeIDed* feature, bool punchTool, bool replacesLast, ULONGLONG& handle);
  // The placed stamp of a handle, or null for a fresh definition.
  static RDxqStampFeature* PlacedStamp(const Handle& record);
  // The table that the handle edits: its own or the placed stamp's; E_FAIL without one.
  HRESULT FindTable(ULONGLONG handle, Handle*& record, const KxqStampTemplate*& stamp,
                    const KxqStampGrid*& table);
  // Changes a handle's table: at once for a fresh one, in one transaction for a placed stamp.
  template <class Edit>
  HRESULT EditTable(ULONGLONG handle, Edit&& edit);
  // The parameters of a placed stamp take the texts of a row of its table.
  static HRESULT ApplyRow(const KxqStampTemplate& stamp, RDxqStampFeature& placed,
                          const KxqStampGrid& table, ULONG row);

  std::map<ULONGLONG, Handle> handles_;
  ULONGLONG lastHandle_ = 0;
};
