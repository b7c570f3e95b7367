#pragma once

#include <string>

#include "core/automation.h"
#include "core/cache.h"
#include "core/calvora_object.h"
#include "idl/tabledriven/model_states.h"

class CKxModelStateTable;
class IKxTableService;
class RDxDeselTable;
class UFKxFactoryRow;

// The rows of the model-state table, one object for each state while anybody holds it. Rows are
// named by their state, and never go stale.
class CKxModelStateTableRows final : public KxAutomation<KxObject, ModelStateTableRows> {
 public:
  using KxAutomation::KxAutomation;

  LONG TypeCode() const override { return kModelStateTableRowsObject; }

  CKxModelStateTable& Table() const { return OwnerAs<CKxModelStateTable>(); }
  HRESULT GetRow(ULONG id, ModelStateTableRow** result);

  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT index, ModelStateTableRow** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 private:
  // The row of the member of that name.
  HRESULT GetRowOfMember(const std::wstring& name, ModelStateTableRow** result);

  KxCache<ULONG, class CKxModelStateTableRow> rows_;
};

// The row of one model state, named by the id of its representation. Its path is the document's
// text id of the state's name.
class CKxModelStateTableRow final : public KxAutomation<CKxCalvoraObject, ModelStateTableRow> {
 public:
  CKxModelStateTableRow(CKxModelStateTableRows& rows, ULONG id) : KxAutomation(rows), id_(id) {}

  LONG TypeCode() const override { return kModelStateTableRowObject; }

  HRESULT GetObject(KxObjectHandle* result) override;
  HRESULT GetPathedObject(FBxPathedObject* result) override;

  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT get_Index(LONG* result) override;
  HRESULT get_Parent(ModelStateTable** result) override;
  HRESULT get_MemberName(BSTR* result) override;
  HRESULT Delete() override;
  HRESULT Copy(BSTR name, ModelStateTableRow** result) override;
  HRESULT get_Count(LONG* result) override;
  HRESULT get_Item(VARIANT column, ModelStateTableCell** result) override;
  HRESULT get__NewEnum(IUnknown** result) override;

 protected:
  // The key of the member's name, as the row's path is.
  HRESULT KeyImpl(LONG keyContext, ULONG* size, BYTE** bytes) override;
  HRESULT TransientKeyImpl(ULONG* result) override;

 private:
  CKxModelStateTableRows& Rows() const { return OwnerAs<CKxModelStateTableRows>(); }
  CKxModelStateTable& Table() const { return Rows().Table(); }
  UFKxFactoryRow* FactoryRow() const;
  // The member row of the member, its name compared with letter case; E_FAIL for none.
  HRESULT FindHostRow(IKxTableService& service, const RDxDeselTable& table, ULONG& row) const;

  const ULONG id_;
};
