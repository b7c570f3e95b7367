#include "tabledriven/modelstates/model_state_rows.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enum_variant.h"
#include "core/item_lookup.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/model_state_table.h"
#include "tabledriven/modelstates/model_states.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/table/row_identity.h"
#include "tabledriven/table/table_enumeration.h"
#include "tabledriven/table/table_index.h"
#include "tablemodel/model_states.h"
#include "tablesvc/table_service.h"

// CKxModelStateTableRows

HRESULT CKxModelStateTableRows::GetRow(ULONG id, ModelStateTableRow** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(rows_.GetOrCreate(id, *this, id), IidOf<ModelStateTableRow>(),
                       reinterpret_cast<void**>(result));
}

HRESULT CKxModelStateTableRows::GetRowOfMember(const std::wstring& name,
                                               ModelStateTableRow** result) {
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  const UFKxFactoryRow* member = Table().States().GetFactoryRow(name);
  KX_REQUIRE(member, KxFailBecause(E_FAIL, L"no row of the table is named \"" + name + L"\""));
  return GetRow(member->GetLODRepID(), result);
}

HRESULT CKxModelStateTableRows::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table && table->NumRows() >= 2, E_FAIL);
  *result = static_cast<LONG>(table->NumRows() - 1);
  return S_OK;
}

HRESULT CKxModelStateTableRows::get_Item(VARIANT index, ModelStateTableRow** result) {
  KX_CLEAR_OUT(result);
  std::wstring name;
  if (KxIsTableText(index)) {
    KX_TRY(KxConvertVariant(index, name));
    return GetRowOfMember(name, result);
  }
  LONG number = 0;
  KX_TRY(KxConvertVariant(index, number));
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table && table->NumRows() > 0, E_FAIL);
  KX_TRY(KxRequireItemIndex(number, table->NumRows() - 1, E_INVALIDARG));
  KX_TRY(service->GetMemberName(*table, static_cast<ULONG>(number), name));
  return GetRowOfMember(name, result);
}

HRESULT CKxModelStateTableRows::get__NewEnum(IUnknown** result) {
  KX_CLEAR_OUT(result);
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  std::vector<std::wstring> names;
  for (ULONG row = 1; row < table->NumRows(); ++row) {
    std::wstring name;
    KX_TRY(service->GetMemberName(*table, row, name));
    names.push_back(std::move(name));
  }
  KxObjectList items;
  for (const std::wstring& name : names) {
    const UFKxFactoryRow* member = table->GetFactoryRow(name);
    KX_REQUIRE(member, E_FAIL);
    CComPtr<ModelStateTableRow> row;
    KX_TRY(GetRow(member->GetLODRepID(), &row));
    items.push_back(CComQIPtr<IUnknown>(row));
  }
  return KxMakeEnumVariant(items, result);
}

// CKxModelStateTableRow

UFKxFactoryRow* CKxModelStateTableRow::FactoryRow() const {
  return Table().States().GetFactoryRow(id_);
}

HRESULT CKxModelStateTableRow::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  *result = KxObjectHandle(FactoryRow());
  return S_OK;
}

HRESULT CKxModelStateTableRow::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = FBxPathedObject();
  const UFKxFactoryRow* row = FactoryRow();
  return KxGetRowPath(Factory(), row ? row->GetMemberName() : std::wstring(),
                      kModelStateTableRowObject, result);
}

HRESULT CKxModelStateTableRow::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  KX_TRY(ClearKey(size, bytes));
  FBxPathedObject path;
  KX_REQUIRE(SUCCEEDED(GetPathedObject(&path)), E_FAIL);
  return KxGetNamedKey(path, size, bytes);
}

HRESULT CKxModelStateTableRow::TransientKeyImpl(ULONG*) {
  return E_NOTIMPL;
}

HRESULT CKxModelStateTableRow::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  return KxGetNamedCompanion(this, Factory(), result);
}

HRESULT CKxModelStateTableRow::FindHostRow(IKxTableService& service, const RDxDeselTable& table,
                                           ULONG& row) const {
  const UFKxFactoryRow* member = FactoryRow();
  KX_REQUIRE(member, E_FAIL);
  // Row 0 is the header, whose first field no member's name may stand for: a state named as
  // that heading is still found in its own row.
  for (ULONG candidate = 1; candidate < table.NumRows(); ++candidate) {
    std::wstring name;
    KX_TRY(service.GetMemberName(table, candidate, name));
    if (name == member->GetMemberName()) {
      row = candidate;
      return S_OK;
    }
  }
  return E_FAIL;
}

HRESULT CKxModelStateTableRow::get_Index(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(FactoryRow(), KxFailGone());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  ULONG row = 0;
  KX_TRY(FindHostRow(*service, *table, row));
  *result = static_cast<LONG>(row);
  return S_OK;
}

HRESULT CKxModelStateTableRow::get_Parent(ModelStateTable** result) {
  return KxHandOut(&Table(), result);
}

HRESULT CKxModelStateTableRow::get_MemberName(BSTR* result) {
  KX_CLEAR_OUT(result);
  const UFKxFactoryRow* member = FactoryRow();
  KX_REQUIRE(member, KxFailGone());
  KX_REQUIRE(!member->GetMemberName().empty(), E_FAIL);
  return KxTableTextOut(member->GetMemberName(), result);
}

HRESULT CKxModelStateTableRow::Delete() {
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  KX_TRY(KxRequireEditableTable(*service));
  return service->DeleteModelState(id_);
}

HRESULT CKxModelStateTableRow::Copy(BSTR name, ModelStateTableRow** result) {
  KX_CLEAR_OUT(result);
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  KX_TRY(KxRequireEditableTable(*service));
  ULONG copy = 0;
  KX_TRY(service->CopyModelState(id_, BstrView(name), copy));
  UFKxFactoryRow* made = nullptr;
  KX_TRY(service->GetModelStateRow(copy, made));
  return Rows().GetRow(copy, result);
}

HRESULT CKxModelStateTableRow::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  *result = static_cast<LONG>(table->NumCols());
  return S_OK;
}

HRESULT CKxModelStateTableRow::get_Item(VARIANT column, ModelStateTableCell** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!KxIsIndexLeftOut(column), E_INVALIDARG);
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  KxTableIndex index;
  KX_TRY(KxReadTableIndex(column, index));
  LONG found = 0;
  switch (index.kind) {
    case KxTableIndex::Kind::kText:
      KX_REQUIRE(!index.text.empty(), E_INVALIDARG);
      KX_TRY(service->FindColumn(*table, index.text, found));
      break;
    case KxTableIndex::Kind::kObject: {
      const CComQIPtr<ModelStateTableColumn> other(index.object);
      KX_REQUIRE(other, KxRefuseArgument(E_INVALIDARG, L"column", KxArgumentFault::kWrongKind,
                                         L"a column of the table"));
      LONG position = 0;
      const HRESULT read = other->get_Index(&position);
      KX_REQUIRE(SUCCEEDED(read), KxRefuseArgument(read, L"column", KxArgumentFault::kGone));
      KX_TRY(KxRequirePosition(position, table->NumCols(), L"column"));
      found = position - 1;
      break;
    }
    case KxTableIndex::Kind::kNumber:
      KX_TRY(KxRequirePosition(index.number, table->NumCols(), L"column"));
      found = index.number - 1;
      break;
  }
  const UFKxFactoryRow* member = FactoryRow();
  KX_REQUIRE(member, KxFailGone());
  KX_REQUIRE(!member->GetMemberName().empty(), E_FAIL);
  ULONG row = 0;
  KX_REQUIRE(SUCCEEDED(FindHostRow(*service, *table, row)),
             KxFailBecause(E_FAIL, L"the row is no longer in the table"));
  return KxHandOut(Table().GetCell({static_cast<LONG>(row), found}), result);
}

HRESULT CKxModelStateTableRow::get__NewEnum(IUnknown** result) {
  return KxEnumerateByPosition<ModelStateTableCell>(*this, result);
}
