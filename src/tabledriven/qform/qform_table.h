#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/calvora_object.h"
#include "core/object_support.h"
#include "idl/tabledriven/qform.h"
#include "objstore/ref.h"
#include "tabledriven/table/table_core.h"

class CKxqFormFactory;
class IKxTableService;
class RDxFamilyTable;
class UFKxFamilyRow;
struct KxFamilySettings;

// Which text of a column's or a cell's settings.
enum class KxFamilyText { kText, kFirstPair, kSecondPair };

// The columns of a factory's table, each kept by its key while anybody holds it.
class CKxqFormTableColumns final : public KxAutomation<XObjectSupport, qFormTableColumns> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kqFormTableColumnsObject; }

  CKxqFormFactory& Owner() const { return OwnerAs<CKxqFormFactory>(); }
  CComPtr<class CKxqFormTableColumn> GetColumn(const std::wstring& key);

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(LONG index, qFormTableColumn** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT Add(VARIANT object, LONG value, qFormTableColumn** result) override;

 private:
  KxStampedCache<std::wstring, CKxqFormTableColumn> columns_;
};

// A column, named by its key; it finds its index once, and goes stale with the next transaction.
class CKxqFormTableColumn final : public KxAutomation<XObjectSupport, qFormTableColumn> {
 public:
  CKxqFormTableColumn(CKxqFormTableColumns& columns, std::wstring key, std::uint64_t stamp)
      : KxAutomation(columns), key_(std::move(key)), stamp_(stamp) {}

  LONG TypeCode() const override { return kqFormTableColumnObject; }
  KxTableStamp& Stamp() { return stamp_; }
  const KxTableStamp& Stamp() const { return stamp_; }

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT row, qFormTableCell** result) override;
  HRESULT get_Parent(qFormFactory** result) override;
  HRESULT get_Key(BSTR* result) override;
  HRESULT get_DisplayHeading(BSTR* result) override;
  HRESULT get_Heading(BSTR* result) override;
  HRESULT get_Index(LONG* result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT get_BoolSetting(VARIANT_BOOL* result) override;
  HRESULT put_BoolSetting(VARIANT_BOOL value) override;
  HRESULT get_TextSetting(BSTR* result) override;
  HRESULT put_TextSetting(BSTR value) override;
  HRESULT get_SecondPairText(BSTR* result) override;
  HRESULT put_SecondPairText(BSTR value) override;
  HRESULT get_FirstPairText(BSTR* result) override;
  HRESULT put_FirstPairText(BSTR value) override;
  HRESULT get_LongSetting(LONG* result) override;
  HRESULT put_LongSetting(LONG value) override;
  HRESULT Delete() override;
  HRESULT put_ColumnSetting(LONG setting) override;
  HRESULT get_ColumnSetting(LONG* result) override;

 private:
  CKxqFormFactory& Owner() const { return OwnerAs<CKxqFormTableColumns>().Owner(); }
  HRESULT CheckCurrent();
  HRESULT ResolveIndex(IKxTableService& service, const RDxFamilyTable& table);
  // The service, the table and the column's index from 0, for the members that do not test
  // whether the column is current.
  HRESULT Locate(IKxTableService*& service, RDxFamilyTable*& table, ULONG& column);
  HRESULT GetText(KxFamilyText which, BSTR* result);
  HRESULT PutText(KxFamilyText which, BSTR value);
  // Runs `use(service, table, column)` once they are found.
  template <class Use>
  HRESULT WithColumn(Use&& use) {
    IKxTableService* service = nullptr;
    RDxFamilyTable* table = nullptr;
    ULONG column = 0;
    KX_TRY(Locate(service, table, column));
    return use(*service, *table, column);
  }

  const std::wstring key_;
  KxTableStamp stamp_;
  KxColumnIndex index_;
};

// The rows of a factory's table, one object for each member's key while anybody holds it. Rows
// never go stale: each finds its host row by its key on every call.
class CKxqFormTableRows final : public KxAutomation<XObjectSupport, qFormTableRows> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kqFormTableRowsObject; }

  CKxqFormFactory& Owner() const { return OwnerAs<CKxqFormFactory>(); }
  // The row of the member that the key names, one object for each member; a key that names none
  // gives a row of its own, which fails.
  CComPtr<class CKxqFormTableRow> GetRow(const std::wstring& key);
  // The row of a host row; E_FAIL for none.
  HRESULT GetRowOfNumber(LONG number, CComPtr<CKxqFormTableRow>& row);

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(LONG index, qFormTableRow** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  KxCache<RSeFatTransactedRef, CKxqFormTableRow> rows_;
};

// The row of one member, named by its key. Its path is the document's text id of the key. It
// follows its member's host row, so that its key is the member's as it now stands, through a
// rename and its undo alike.
class CKxqFormTableRow final : public KxAutomation<CKxCalvoraObject, qFormTableRow> {
 public:
  CKxqFormTableRow(CKxqFormTableRows& rows, std::wstring key, const RSeIDed* member)
      : KxAutomation(rows), key_(std::move(key)), member_(member) {}

  LONG TypeCode() const override { return kqFormTableRowObject; }

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  // A member that asks for its row binds it to its own design; the row's cells then read that
  // member's values, until another member binds it.
  void Bind(RSeIDed* design) { bound_ = RSeFatTransactedRef(design); }
  RSeIDed* BoundDesign() const { return bound_.As<RSeIDed>(); }

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT column, qFormTableCell** result) override;
  HRESULT get_Parent(qFormFactory** result) override;
  HRESULT get_Name(BSTR* result) override;
  HRESULT get_MemberName(BSTR* result) override;
  HRESULT put_MemberName(BSTR name) override;
  HRESULT get_Index(LONG* result) override;
  HRESULT get__NewEnum(IUnknown** result) override;
  HRESULT get_MemberNameEditable(VARIANT_BOOL* result) override;
  HRESULT get_FileNameFromMemberName(VARIANT_BOOL* result) override;
  HRESULT get_Key(BSTR* result) override;
  HRESULT Activate() override;
  HRESULT GetRowByText(BSTR text, qFormTableRow** result) override;
  HRESULT get_CompanionObject(Companion** result) override;

 protected:
  // The key of the row's key, as the row's path is.
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT TransientKeyImpl(ULONG* result) override;
  HRESULT RevisionIdImpl(GUID* result) override;

 private:
  CKxqFormTableRows& Rows() const { return OwnerAs<CKxqFormTableRows>(); }
  CKxqFormFactory& Owner() const { return Rows().Owner(); }
  // The host row of the key, through the service; a negative one is E_FAIL, and so is a member
  // that is gone.
  HRESULT FindNumber(IKxTableService& service, LONG& number);
  UFKxFamilyRow* FamilyRow();
  // The key, as the service now gives it for the member's row.
  const std::wstring& Key();

  std::wstring key_;
  const RSeFatTransactedRef member_;
  RSeFatTransactedRef bound_;
};

// A cell, at a host row and a column; it goes stale with the next transaction, its own writes
// included.
class CKxqFormTableCell final : public KxAutomation<XObjectSupport, qFormTableCell> {
 public:
  CKxqFormTableCell(CKxqFormFactory& factory, KxCellKey key, std::uint64_t stamp)
      : KxAutomation(factory), key_(key), stamp_(stamp) {}

  LONG TypeCode() const override { return kqFormTableCellObject; }
  KxTableStamp& Stamp() { return stamp_; }
  const KxTableStamp& Stamp() const { return stamp_; }

  HRESULT get_Parent(qFormFactory** result) override;
  HRESULT get_Value(BSTR* result) override;
  HRESULT put_Value(BSTR text) override;
  HRESULT get_Row(LONG* result) override;
  HRESULT get_Column(LONG* result) override;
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
  CKxqFormFactory& Owner() const { return OwnerAs<CKxqFormFactory>(); }
  HRESULT CheckCurrent();
  HRESULT Locate(IKxTableService*& service, RDxFamilyTable*& table);
  HRESULT GetText(KxFamilyText which, BSTR* result);
  HRESULT PutText(KxFamilyText which, BSTR value);
  // Runs `use(service, table)` once they are found.
  template <class Use>
  HRESULT WithTable(Use&& use) {
    IKxTableService* service = nullptr;
    RDxFamilyTable* table = nullptr;
    KX_TRY(Locate(service, table));
    return use(*service, *table);
  }

  const KxCellKey key_;
  KxTableStamp stamp_;
};

// The settings that a column keeps in its header and a cell of its own, read and written whole.
// A text written must not be empty; a pair's setter writes the other text of the pair empty.
HRESULT KxGetFamilyFlag(IKxTableService& service, const RDxFamilyTable& table, KxCellKey cell,
                        VARIANT_BOOL* result);
HRESULT KxPutFamilyFlag(IKxTableService& service, RDxFamilyTable& table, KxCellKey cell,
                        VARIANT_BOOL value);
HRESULT KxGetFamilyText(IKxTableService& service, const RDxFamilyTable& table, KxCellKey cell,
                        KxFamilyText which, BSTR* result);
HRESULT KxPutFamilyText(IKxTableService& service, RDxFamilyTable& table, KxCellKey cell,
                        KxFamilyText which, BSTR value);
