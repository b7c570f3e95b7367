#pragma once

#include <string>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/calvora_object.h"
#include "core/child.h"
#include "idl/tabledriven/model_states.h"
#include "tabledriven/table/table_core.h"

class CKxModelStates;
class CKxModelStateTableCell;
class CKxModelStateTableColumn;
class CKxModelStateTableColumns;
class CKxModelStateTableRow;
class CKxModelStateTableRows;
class IKxTableService;
class RDxDeselTable;

// The table of the values that each model state gives the parameters and features of its columns.
// Its objects hold coordinates only: the host's table is looked up on every call.
class CKxModelStateTable final : public KxAutomation<XObjectSupport, ModelStateTable> {
 public:
  static constexpr KxTablePolicy kPolicy = {.renewsAfterWrite = true};

  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kModelStateTableObject; }

  CKxModelStates& States() const { return OwnerAs<CKxModelStates>(); }
  HRESULT GetTableService(IKxTableService*& service);
  RDxDeselTable* GetActiveTable();
  std::uint64_t Now() { return KxCurrentTransactionId(Factory()); }

  // The current cell at those coordinates, made anew when the one kept is stale.
  CComPtr<CKxModelStateTableCell> GetCell(KxCellKey key);
  CComPtr<CKxModelStateTableColumns> GetColumns();
  CComPtr<CKxModelStateTableRows> GetRows();
  // The cells and columns that are current, held across a write of the table; then renewed, so
  // that they stay usable after it.
  struct CachedObjects {
    std::vector<CComPtr<CKxModelStateTableCell>> cells;
    std::vector<CComPtr<CKxModelStateTableColumn>> columns;
  };
  CachedObjects SnapshotCachedObjects();
  void RestampCachedObjects(const CachedObjects& held);

  HRESULT GetPathedObject(FBxPathedObject* result) override;

  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT get_Parent(ModelStates** result) override;
  HRESULT get_Rows(ModelStateTableRows** result) override;
  HRESULT get_Columns(ModelStateTableColumns** result) override;

 private:
  KxStampedCache<KxCellKey, CKxModelStateTableCell> cells_;
  KxChild<CKxModelStateTableColumns> columns_;
  KxChild<CKxModelStateTableRows> rows_;
};

// The columns of the table, each kept by its key while anybody holds it.
class CKxModelStateTableColumns final : public KxAutomation<KxObject, ModelStateTableColumns> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kModelStateTableColumnsObject; }

  CKxModelStateTable& Table() const { return OwnerAs<CKxModelStateTable>(); }
  CComPtr<CKxModelStateTableColumn> GetColumn(const std::wstring& key);
  std::vector<CComPtr<CKxModelStateTableColumn>> CurrentColumns();

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT index, ModelStateTableColumn** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Add(VARIANT object, LONG setting, ModelStateTableColumn** result) override;

 private:
  KxStampedCache<std::wstring, CKxModelStateTableColumn> columns_;
};

// A column, named by its key; it finds its index once, and goes stale with the next transaction.
class CKxModelStateTableColumn final : public KxAutomation<XObjectSupport, ModelStateTableColumn> {
 public:
  CKxModelStateTableColumn(CKxModelStateTableColumns& columns, std::wstring key,
                           std::uint64_t stamp)
      : KxAutomation(columns), key_(std::move(key)), stamp_(stamp) {}

  LONG TypeCode() const override { return kModelStateTableColumnObject; }
  KxTableStamp& Stamp() { return stamp_; }
  const KxTableStamp& Stamp() const { return stamp_; }

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT row, ModelStateTableCell** result) override;
  HRESULT get_Parent(ModelStateTable** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Delete() override;
  HRESULT get_Key(BSTR* result) override;
  HRESULT get_DisplayHeading(BSTR* result) override;
  HRESULT get_Heading(BSTR* result) override;
  HRESULT get_Index(LONG* result) override;
  HRESULT put_ColumnSetting(LONG setting) override;
  HRESULT get_ColumnSetting(LONG* result) override;

 private:
  CKxModelStateTable& Table() const { return OwnerAs<CKxModelStateTableColumns>().Table(); }
  HRESULT CheckCurrent();
  HRESULT ResolveIndex(IKxTableService& service, const RDxDeselTable& table);

  const std::wstring key_;
  KxTableStamp stamp_;
  KxColumnIndex index_;
};

// A cell, at a host row and a column; it goes stale with the next transaction.
class CKxModelStateTableCell final : public KxAutomation<XObjectSupport, ModelStateTableCell> {
 public:
  CKxModelStateTableCell(CKxModelStateTable& table, KxCellKey key, std::uint64_t stamp)
      : KxAutomation(table), key_(key), stamp_(stamp) {}

  LONG TypeCode() const override { return kModelStateTableCellObject; }
  KxTableStamp& Stamp() { return stamp_; }
  const KxTableStamp& Stamp() const { return stamp_; }

  HRESULT get_Parent(ModelStateTable** result) override;
  HRESULT get_Column(LONG* result) override;
  HRESULT get_Row(LONG* result) override;
  HRESULT get_ReadOnly(VARIANT_BOOL* result) override;
  HRESULT get_CellFlag(VARIANT_BOOL* result) override;
  HRESULT get_Value(BSTR* result) override;
  HRESULT put_Value(BSTR text) override;

 private:
  CKxModelStateTable& Table() const { return OwnerAs<CKxModelStateTable>(); }
  HRESULT CheckCurrent();
  HRESULT ReadText(std::wstring& text);

  const KxCellKey key_;
  KxTableStamp stamp_;
};
