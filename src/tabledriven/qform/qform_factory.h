#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/automation.h"
#include "core/child.h"
#include "core/object_support.h"
#include "idl/tabledriven/qform.h"
#include "tabledriven/table/table_core.h"

class CCalvoraPvtFactory;
class CKxqFormTableCell;
class CKxqFormTableColumns;
class CKxqFormTableRows;
class IKxTableService;
class RDxDesignUnit;
class RDxFamilyTable;
struct KxFamilyMemberRequest;

// The factory of a family of parts: its document holds a table whose rows are the members and
// whose columns are parameters. It keeps no values of its own; every answer comes from the
// document's table through its table service.
class CKxqFormFactory final : public KxAutomation<XObjectSupport, qFormFactory> {
 public:
  static constexpr KxTablePolicy kPolicy = {.renewsAfterWrite = false};

  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kqFormFactoryObject; }

  HRESULT GetTableService(IKxTableService*& service) const;
  // The document's family table, which the service is told of; null without one.
  RDxFamilyTable* GetActiveTable();
  HRESULT GetDesignUnit(RDxDesignUnit*& unit);
  std::uint64_t Now() { return KxCurrentTransactionId(Factory()); }

  CComPtr<CKxqFormTableColumns> GetTableColumns();
  CComPtr<CKxqFormTableRows> GetTableRows();
  // The current cell at those coordinates, made anew when the one kept is stale.
  CComPtr<CKxqFormTableCell> GetCell(KxCellKey key);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT CreateMember(VARIANT row, qFormMember** result) override;
  HRESULT CreateCustomMember(BSTR fileName, VARIANT row, VARIANT customValues,
                             qFormMember** result) override;
  HRESULT get_IsCustomFactory(VARIANT_BOOL* result) override;
  HRESULT get_DefaultRow(qFormTableRow** result) override;
  HRESULT put_DefaultRow(qFormTableRow* row) override;
  HRESULT UpdateDesign() override;
  HRESULT get_TableColumns(qFormTableColumns** result) override;
  HRESULT get_TableRows(qFormTableRows** result) override;
  HRESULT get_TableSpreadsheet(IDispatch** result) override;
  HRESULT get_TableText(BSTR* result) override;
  HRESULT get_ModeSetting(LONG* result) override;
  HRESULT put_ModeSetting(LONG mode) override;
  HRESULT get_FactoryOptions(FactoryOptions** result) override;
  HRESULT get_DesignatedColumn1(qFormTableColumn** result) override;
  HRESULT put_DesignatedColumn1(qFormTableColumn* column) override;
  HRESULT get_DesignatedColumn2(qFormTableColumn** result) override;
  HRESULT put_DesignatedColumn2(qFormTableColumn* column) override;
  HRESULT get_DesignatedColumn3(qFormTableColumn** result) override;
  HRESULT put_DesignatedColumn3(qFormTableColumn* column) override;
  HRESULT Export(BSTR fileName, LONG format) override;

 private:
  HRESULT GetDesignatedColumn(int which, qFormTableColumn** result);
  HRESULT PutDesignatedColumn(int which, qFormTableColumn* column);
  // Makes the member's document, and hands out its member object.
  HRESULT MakeMember(IKxTableService& service, RDxFamilyTable& table,
                     const KxFamilyMemberRequest& request, bool standard, qFormMember** result);
  // The row that a creation names: -1 for the default one.
  HRESULT ReadRowArgument(const VARIANT& row, bool custom, LONG& number);

  KxChild<CKxqFormTableColumns> columns_;
  KxChild<CKxqFormTableRows> rows_;
  KxStampedCache<KxCellKey, CKxqFormTableCell> cells_;
};

// A custom member's own texts: none when not given, else exactly a one-dimensional array of
// texts (E_INVALIDARG for anything else).
HRESULT KxReadCustomValues(const VARIANT& values, std::vector<std::wstring>& texts);

// The factory of the document; null when memory is exhausted.
HRESULT KxGetqFormFactory(CCalvoraPvtFactory& factory, CComPtr<CKxqFormFactory>& kept);
