#pragma once

#include <cstdint>
#include <string>

#include "core/automation.h"
#include "core/cache.h"
#include "core/child.h"
#include "core/object_support.h"
#include "idl/tabledriven/qstamp.h"
#include "tabledriven/table/table_core.h"
#include "tablesvc/table_service.h"

class CCalvoraPvtFactory;
class CKxqStampDefinition;
class CKxqStampTableCell;
class CKxqStampTableColumn;
class CKxqStampTableColumns;
class CKxqStampTableRow;
class CKxqStampTableRows;
struct qStamp;
class IKxTableService;
struct KxFamilySettings;
struct KxqStampGrid;

// Which text of a column's or a cell's settings.
enum class KxStampText { kText, kFirstPair, kSecondPair };

// Where the table of a definition is, for the present call.
struct KxStampTableAccess {
  IKxTableService* service = nullptr;
  ULONGLONG handle = 0;
  const KxqStampGrid* table = nullptr;
  // The table is the qStamp document's own, whose rows its paths name.
  bool inDocument = false;
  // The table object of the qStamp that the document's table is of, held while the access is
  // used: with it go that qStamp's definition and its handle.
  CComPtr<IUnknown> keeper;
};

// The table of variants of a qStamp definition. It holds no values: its objects keep only
// coordinates, and every call finds the table again through the definition's handle. Cells and
// columns go stale with the next transaction, their own writes included.
class CKxqStampTable final : public KxAutomation<XObjectSupport, qStampTable> {
 public:
  explicit CKxqStampTable(CKxqStampDefinition& definition);

  LONG TypeCode() const override { return kqStampTableObject; }

  CKxqStampDefinition& Definition() const { return OwnerAs<CKxqStampDefinition>(); }
  std::uint64_t Now();
  // The table of the definition now; E_FAIL without one. In a qStamp document, a placed qStamp's
  // definition shows the document's own table, that of its first qStamp.
  HRESULT Locate(KxStampTableAccess& access);
  CComPtr<CKxqStampTableColumns> GetColumns();
  CComPtr<CKxqStampTableRows> GetRows();
  CComPtr<CKxqStampTableCell> GetCell(KxCellKey key);
  // Makes the held cells of the column and of those after it stale, once it has been deleted.
  void RetireCellsFrom(LONG column);

  // The settings of a cell, or of a column in row 0.
  HRESULT GetFlag(KxCellKey cell, VARIANT_BOOL* result);
  HRESULT PutFlag(KxCellKey cell, VARIANT_BOOL value);
  HRESULT GetText(KxCellKey cell, KxStampText which, BSTR* result);
  HRESULT PutText(KxCellKey cell, KxStampText which, BSTR value);
  HRESULT GetNumber(KxCellKey cell, LONG* result);
  HRESULT PutNumber(KxCellKey cell, LONG value);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_ActiveRow(qStampTableRow** result) override;
  HRESULT put_ActiveRow(qStampTableRow* row) override;
  HRESULT get_Columns(qStampTableColumns** result) override;
  HRESULT get_Rows(qStampTableRows** result) override;
  HRESULT UpdateDesign() override;
  HRESULT get_TableSpreadsheet(IDispatch** result) override;
  HRESULT Export(BSTR fileName, LONG format) override;

 private:
  template <class Edit>
  HRESULT EditSettings(KxCellKey cell, Edit&& edit);
  // The table that the definition's own handle finds.
  HRESULT LocateOwn(KxStampTableAccess& access);

  KxChild<CKxqStampTableColumns> columns_;
  KxChild<CKxqStampTableRows> rows_;
  KxStampedCache<KxCellKey, CKxqStampTableCell> cells_;
};

// The columns of a qStamp's table, each kept by its key while anybody holds it.
class CKxqStampTableColumns final : public KxAutomation<XObjectSupport, qStampTableColumns> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kqStampTableColumnsObject; }

  CKxqStampTable& Table() const { return OwnerAs<CKxqStampTable>(); }
  // The column at an index from 1; E_INVALIDARG outside the table.
  HRESULT GetColumnAt(LONG index, CComPtr<CKxqStampTableColumn>& column);

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT index, qStampTableColumn** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  KxStampedCache<std::wstring, CKxqStampTableColumn> columns_;
};

// A column, named by its key; it finds its index on every use.
class CKxqStampTableColumn final : public KxAutomation<XObjectSupport, qStampTableColumn> {
 public:
  CKxqStampTableColumn(CKxqStampTableColumns& columns, std::wstring key, std::uint64_t stamp)
      : KxAutomation(columns), key_(std::move(key)), stamp_(stamp) {}

  LONG TypeCode() const override { return kqStampTableColumnObject; }
  KxTableStamp& Stamp() { return stamp_; }
  const KxTableStamp& Stamp() const { return stamp_; }

  HRESULT get_Parent(qStampTable** result) override;
  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT row, qStampTableCell** result) override;
  HRESULT get_DisplayHeading(BSTR* result) override;
  HRESULT get_Heading(BSTR* result) override;
  HRESULT get_Key(BSTR* result) override;
  HRESULT get_Index(LONG* result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT get_LongSetting(LONG* result) override;
  HRESULT put_LongSetting(LONG value) override;
  HRESULT Delete() override;
  HRESULT get_BoolSetting(VARIANT_BOOL* result) override;
  HRESULT put_BoolSetting(VARIANT_BOOL value) override;
  HRESULT get_TextSetting(BSTR* result) override;
  HRESULT put_TextSetting(BSTR value) override;
  HRESULT get_SecondPairText(BSTR* result) override;
  HRESULT put_SecondPairText(BSTR value) override;
  HRESULT get_FirstPairText(BSTR* result) override;
  HRESULT put_FirstPairText(BSTR value) override;

 private:
  CKxqStampTable& Table() const { return OwnerAs<CKxqStampTableColumns>().Table(); }
  HRESULT CheckCurrent();
  // The column's index from 0, looked up by its key; E_FAIL for a key no column has now.
  HRESULT FindIndex(const KxqStampGrid& table, LONG& index) const;
  // The header cell of the column, for the settings.
  HRESULT HeaderCell(KxCellKey& cell);

  const std::wstring key_;
  KxTableStamp stamp_;
};

// The rows of a qStamp's table, one object for each variant's key while anybody holds it. Rows
// never go stale: each finds its number by its key on every call.
class CKxqStampTableRows final : public KxAutomation<XObjectSupport, qStampTableRows> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kqStampTableRowsObject; }

  CKxqStampTable& Table() const { return OwnerAs<CKxqStampTable>(); }
  // The row of a number from 1; E_INVALIDARG past the last, E_FAIL without a table.
  HRESULT GetRowOfNumber(LONG number, CComPtr<CKxqStampTableRow>& row);

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT index, qStampTableRow** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  KxCache<std::wstring, CKxqStampTableRow> rows_;
};

// The row of one variant, named by its key.
class CKxqStampTableRow final : public KxAutomation<XObjectSupport, qStampTableRow> {
 public:
  CKxqStampTableRow(CKxqStampTableRows& rows, std::wstring key)
      : KxAutomation(rows), key_(std::move(key)) {}

  LONG TypeCode() const override { return kqStampTableRowObject; }

  // The row's number now; E_FAIL when no row has its key.
  HRESULT FindNumber(LONG& number);
  // The document's text id of the row: only a qStamp document's own table has one.
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  HRESULT get_Parent(qStampTable** result) override;
  HRESULT get_Item(VARIANT column, qStampTableCell** result) override;
  HRESULT get_Count(LONG* result) override;
  HRESULT get_Key(BSTR* result) override;
  HRESULT get_Index(LONG* result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Activate() override;
  HRESULT RowOfKey(qStampTableRow** result) override;

 private:
  CKxqStampTableRows& Rows() const { return OwnerAs<CKxqStampTableRows>(); }
  CKxqStampTable& Table() const { return Rows().Table(); }

  const std::wstring key_;
};

// A cell, at a row number and a column from 0.
class CKxqStampTableCell final : public KxAutomation<XObjectSupport, qStampTableCell> {
 public:
  CKxqStampTableCell(CKxqStampTable& table, KxCellKey key, std::uint64_t stamp)
      : KxAutomation(table), key_(key), stamp_(stamp) {}

  LONG TypeCode() const override { return kqStampTableCellObject; }
  KxCellKey Key() const { return key_; }
  KxTableStamp& Stamp() { return stamp_; }
  const KxTableStamp& Stamp() const { return stamp_; }

  HRESULT get_Parent(qStampTable** result) override;
  HRESULT get_Column(qStampTableColumn** result) override;
  HRESULT get_Row(qStampTableRow** result) override;
  HRESULT get_Value(BSTR* result) override;
  HRESULT put_Value(BSTR text) override;
  HRESULT get_ReadOnly(VARIANT_BOOL* result) override;
  HRESULT get_CellFlag(VARIANT_BOOL* result) override;
  HRESULT get_BoolSetting(VARIANT_BOOL* result) override;
  HRESULT put_BoolSetting(VARIANT_BOOL value) override;
  HRESULT get_TextSetting(BSTR* result) override;
  HRESULT put_TextSetting(BSTR value) override;
  HRESULT get_SecondPairText(BSTR* result) override;
  HRESULT put_SecondPairText(BSTR value) override;
  HRESULT get_FirstPairText(BSTR* result) override;
  HRESULT put_FirstPairText(BSTR value) override;

 private:
  CKxqStampTable& Table() const { return OwnerAs<CKxqStampTable>(); }
  HRESULT CheckCurrent();
  HRESULT ReadFlag(HRESULT (IKxTableService::*reader)(ULONGLONG, KxTableCell, bool&),
                   VARIANT_BOOL* result);

  const KxCellKey key_;
  KxTableStamp stamp_;
};

// Whether the factory's document is a qStamp document: one whose file name ends ".qst", in any
// letter case.
// E_OUTOFMEMORY when the name cannot be read for want of memory; a document that tells no name is
// none.
HRESULT KxIsStampDocument(CCalvoraPvtFactory& factory, bool& stampDocument);

// The table of the definition of a placed qStamp: E_FAIL without a table; the definition's
// failures are returned.
HRESULT KxGetStampTable(qStamp& stamp, CComPtr<CKxqStampTable>& table);

// The table of the definition of the first qStamp of the factory's part: E_FAIL without a qStamp
// or a table.
HRESULT KxGetFirstStampTable(CCalvoraPvtFactory& factory, CComPtr<CKxqStampTable>& table);
