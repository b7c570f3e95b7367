#include "tabledriven/modelstates/model_state_table.h"

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/companion.h"
#include "core/document_state.h"
#include "core/enumerators/enum_variant.h"
#include "core/explained_refusal.h"
#include "core/factory/private_factory.h"
#include "core/item_lookup.h"
#include "objpaths/pathed_object.h"
#include "parameters/services.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"
#include "tabledriven/modelstates/model_state_rows.h"
#include "tabledriven/modelstates/model_states.h"
#include "tabledriven/table/table_enumeration.h"
#include "tabledriven/table/table_index.h"
#include "tablemodel/model_states.h"
#include "tablesvc/table_service.h"

// CKxModelStateTable

HRESULT CKxModelStateTable::GetTableService(IKxTableService*& service) {
  return States().GetTableService(service);
}

RDxDeselTable* CKxModelStateTable::GetActiveTable() {
  return States().GetActiveTable();
}

CComPtr<CKxModelStateTableCell> CKxModelStateTable::GetCell(KxCellKey key) {
  const std::uint64_t now = Now();
  return cells_.Get(key, now, [&] { return KxNew<CKxModelStateTableCell>(*this, key, now); });
}

CKxModelStateTable::CachedObjects CKxModelStateTable::SnapshotCachedObjects() {
  CachedObjects held{.cells = cells_.Current(Now()), .columns = {}};
  if (CKxModelStateTableColumns* columns = columns_.Get())
    held.columns = columns->CurrentColumns();
  return held;
}

void CKxModelStateTable::RestampCachedObjects(const CachedObjects& held) {
  if (!kPolicy.renewsAfterWrite)
    return;
  const std::uint64_t now = Now();
  KxRenewStamps(held.cells, now);
  KxRenewStamps(held.columns, now);
}

CComPtr<CKxModelStateTableColumns> CKxModelStateTable::GetColumns() {
  return columns_.GetOrCreate(*this);
}

CComPtr<CKxModelStateTableRows> CKxModelStateTable::GetRows() {
  return rows_.GetOrCreate(*this);
}

HRESULT CKxModelStateTable::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  RDxDeselTable* table = GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  *result = FBxPathedObject(FBxIDedObject(table, kModelStateTableObject));
  return S_OK;
}

HRESULT CKxModelStateTable::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  return KxGetCompanionObject(static_cast<ModelStateTable*>(this), Factory(),
                              kModelStateTableObject, result);
}

HRESULT CKxModelStateTable::get_Parent(ModelStates** result) {
  return KxHandOut(&States(), result);
}

HRESULT CKxModelStateTable::get_Rows(ModelStateTableRows** result) {
  KX_REQUIRE(result, E_FAIL);
  return KxHandOutMade(GetRows(), IidOf<ModelStateTableRows>(), reinterpret_cast<void**>(result));
}

HRESULT CKxModelStateTable::get_Columns(ModelStateTableColumns** result) {
  KX_REQUIRE(result, E_FAIL);
  return KxHandOutMade(GetColumns(), IidOf<ModelStateTableColumns>(),
                       reinterpret_cast<void**>(result));
}

// CKxModelStateTableColumns

CComPtr<CKxModelStateTableColumn> CKxModelStateTableColumns::GetColumn(const std::wstring& key) {
  const std::uint64_t now = Table().Now();
  return columns_.Get(key, now, [&] { return KxNew<CKxModelStateTableColumn>(*this, key, now); });
}

std::vector<CComPtr<CKxModelStateTableColumn>> CKxModelStateTableColumns::CurrentColumns() {
  return columns_.Current(Table().Now());
}

HRESULT CKxModelStateTableColumns::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  *result = static_cast<LONG>(table->NumCols());
  return S_OK;
}

HRESULT CKxModelStateTableColumns::get_Item(VARIANT index, ModelStateTableColumn** result) {
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  std::wstring key;
  if (KxIsTableText(index)) {
    KX_REQUIRE(!KxIsNullText(index), E_INVALIDARG);
    std::wstring name;
    KX_TRY(KxConvertVariant(index, name));
    LONG column = -1;
    KX_REQUIRE(SUCCEEDED(service->FindColumn(*table, name, column)) && column >= 0, E_FAIL);
    KX_REQUIRE(SUCCEEDED(service->GetColumnKey(*table, static_cast<ULONG>(column), key)), E_FAIL);
  } else {
    LONG number = 0;
    KX_TRY(KxConvertVariant(index, number));
    KX_REQUIRE(result, KxRefuseArgument(E_INVALIDARG, L"column", KxArgumentFault::kNullPointer));
    KX_TRY(KxRequireItemIndex(number, table->NumCols(), E_INVALIDARG));
    KX_REQUIRE(SUCCEEDED(service->GetColumnKey(*table, static_cast<ULONG>(number - 1), key)),
               E_FAIL);
  }
  KX_CLEAR_OUT(result);
  const CComPtr<CKxModelStateTableColumn> column = GetColumn(key);
  return KxHandOut(column, result);
}

HRESULT CKxModelStateTableColumns::get__NewEnum(IUnknown** result) {
  return KxEnumerateByPosition<ModelStateTableColumn>(*this, result);
}

HRESULT CKxModelStateTableColumns::Add(VARIANT object, LONG setting,
                                       ModelStateTableColumn** result) {
  KX_CLEAR_OUT(result);
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  KX_TRY(KxRequireEditableTable(*service));
  CComPtr<IDispatch> model;
  const VARTYPE type = object.vt & ~VT_BYREF;
  if (object.vt != VT_EMPTY && object.vt != VT_ERROR) {
    KX_REQUIRE(type == VT_DISPATCH && SUCCEEDED(KxConvertVariant(object, model)),
               KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kWrongKind,
                                L"a numeric parameter or a feature"));
  }
  RSeIDed* node = model ? KxGetInternalObject(model) : nullptr;
  KX_REQUIRE(!model || node, KxRefuseMissingNode(E_INVALIDARG, model, L"object"));
  KX_TRY(service->AddColumn(node, setting));
  LONG count = 0;
  KX_TRY(get_Count(&count));
  return get_Item(CComVariant(count), result);
}

// CKxModelStateTableColumn

HRESULT CKxModelStateTableColumn::CheckCurrent() {
  if (stamp_.IsCurrent(Table().Now()))
    return S_OK;
  const RDxDeselTable* table = Table().GetActiveTable();
  if (!table || !table->FindColumn(key_))
    return KxFailByOwnRule(*this, E_FAIL, L"the column is deleted");
  return KxRequireCurrent(*this, stamp_, Table().Now(), L"column");
}

HRESULT CKxModelStateTableColumn::ResolveIndex(IKxTableService& service,
                                               const RDxDeselTable& table) {
  return index_.Resolve([&](LONG& index) { return service.FindColumn(table, key_, index); });
}

HRESULT CKxModelStateTableColumn::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table && table->NumRows() > 0, E_FAIL);
  *result = static_cast<LONG>(table->NumRows() - 1);
  return S_OK;
}

HRESULT CKxModelStateTableColumn::get_Item(VARIANT row, ModelStateTableCell** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(!KxIsIndexLeftOut(row), E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  LONG member = 0;
  if (KxIsTableText(row)) {
    std::wstring name;
    KX_REQUIRE(!KxIsNullText(row), E_INVALIDARG);
    KX_TRY(KxConvertVariant(row, name));
    KX_REQUIRE(!name.empty(), E_INVALIDARG);
    RDxDesignUnit* unit = nullptr;
    KX_REQUIRE(Factory() && SUCCEEDED(KxGetDesignUnit(*Factory(), unit)), E_FAIL);
    KX_TRY(service->FindMemberRow(*unit, name, member));
  } else {
    KX_TRY(KxConvertVariant(row, member));
    KX_REQUIRE(table->NumRows() > 0, E_FAIL);
    KX_TRY(KxRequirePosition(member, table->NumRows() - 1, L"row"));
  }
  KX_TRY(ResolveIndex(*service, *table));
  return KxHandOut(Table().GetCell({member, index_.Get()}), result);
}

HRESULT CKxModelStateTableColumn::get_Parent(ModelStateTable** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxHandOut(&Table(), result);
}

HRESULT CKxModelStateTableColumn::get__NewEnum(IUnknown** result) {
  return KxEnumerateByPosition<ModelStateTableCell>(*this, result);
}

HRESULT CKxModelStateTableColumn::Delete() {
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  KX_TRY(KxRequireEditableTable(*service));
  LONG index = 0;
  KX_TRY(KxRecode(get_Index(&index), E_FAIL));
  KX_REQUIRE(index >= 1, E_FAIL);
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  return service->DeleteColumn(*table, static_cast<ULONG>(index - 1));
}

HRESULT CKxModelStateTableColumn::get_Key(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxTableTextOut(key_, result);
}

HRESULT CKxModelStateTableColumn::get_DisplayHeading(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  KX_TRY(ResolveIndex(*service, *table));
  std::wstring heading;
  KX_TRY(service->GetDisplayHeading(*table, static_cast<ULONG>(index_.Get()), heading));
  return KxTableTextOut(heading, result);
}

HRESULT CKxModelStateTableColumn::get_Heading(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  KX_TRY(ResolveIndex(*service, *table));
  return KxTableTextOut(table->GetField(0, static_cast<ULONG>(index_.Get())), result);
}

HRESULT CKxModelStateTableColumn::get_Index(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  KX_TRY(ResolveIndex(*service, *table));
  *result = index_.Get() + 1;
  return S_OK;
}

HRESULT CKxModelStateTableColumn::put_ColumnSetting(LONG setting) {
  LONG index = 0;
  KX_REQUIRE(SUCCEEDED(get_Index(&index)) && index >= 1, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  return service->SetColumnSetting(*table, static_cast<ULONG>(index - 1), setting);
}

HRESULT CKxModelStateTableColumn::get_ColumnSetting(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = 0;
  LONG index = 0;
  KX_REQUIRE(SUCCEEDED(get_Index(&index)) && index >= 1, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  return service->GetColumnSetting(*table, static_cast<ULONG>(index - 1), *result);
}

// CKxModelStateTableCell

HRESULT CKxModelStateTableCell::CheckCurrent() {
  return KxRequireCurrent(*this, stamp_, Table().Now(), L"cell");
}

HRESULT CKxModelStateTableCell::get_Parent(ModelStateTable** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxHandOut(&Table(), result);
}

HRESULT CKxModelStateTableCell::get_Column(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  *result = key_.column + 1;
  return S_OK;
}

HRESULT CKxModelStateTableCell::get_Row(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  *result = key_.row;
  return S_OK;
}

HRESULT CKxModelStateTableCell::get_ReadOnly(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  bool flag = false;
  KX_TRY(service->IsCellReadOnly(
      *table, {static_cast<ULONG>(key_.row), static_cast<ULONG>(key_.column)}, flag));
  return KxGetFlag(flag, result);
}

HRESULT CKxModelStateTableCell::get_CellFlag(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  bool flag = false;
  KX_TRY(service->IsCellOverride(
      *table, {static_cast<ULONG>(key_.row), static_cast<ULONG>(key_.column)}, flag));
  return KxGetFlag(flag, result);
}

HRESULT CKxModelStateTableCell::ReadText(std::wstring& text) {
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  const RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  return service->ReadCell(*table, {static_cast<ULONG>(key_.row), static_cast<ULONG>(key_.column)},
                           text);
}

HRESULT CKxModelStateTableCell::get_Value(BSTR* result) {
  KX_CLEAR_OUT(result);
  std::wstring text;
  KX_TRY(ReadText(text));
  return KxTableTextOut(text, result);
}

HRESULT CKxModelStateTableCell::put_Value(BSTR text) {
  KX_REQUIRE(text, KxRefuseArgument(E_INVALIDARG, L"Value", KxArgumentFault::kNotGiven));
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Table().GetTableService(service));
  KX_TRY(KxRequireEditableTable(*service));
  RDxDeselTable* table = Table().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  std::wstring present;
  KX_TRY(ReadText(present));
  const std::wstring_view written = BstrView(text);
  if (EqualsIgnoringCase(present, std::wstring(written)))
    return S_OK;
  const KxTableCell cell{static_cast<ULONG>(key_.row), static_cast<ULONG>(key_.column)};
  if (key_.column != 0) {
    bool readOnly = false;
    KX_TRY(service->IsCellReadOnly(*table, cell, readOnly));
    KX_REQUIRE(!readOnly, E_FAIL);
    const CKxModelStateTable::CachedObjects held = Table().SnapshotCachedObjects();
    const HRESULT result = service->WriteCell(*table, cell, written);
    Table().RestampCachedObjects(held);
    return result;
  }
  // The first column holds the names: writing one renames that member's state.
  KX_REQUIRE(key_.row != 1, KxFailBecause(E_INVALIDARG, L"the master state keeps its name"));
  KX_REQUIRE(!written.empty(), KxRefuseArgument(E_INVALIDARG, L"Value", KxArgumentFault::kEmpty));
  const UFKxFactoryRow* member = table->GetFactoryRow(present);
  KX_REQUIRE(member, E_INVALIDARG);
  return service->RenameModelState(member->GetLODRepID(), written);
}
