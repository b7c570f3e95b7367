#include "tabledriven/qstamp/qstamp_table.h"

#include <algorithm>
#include <cwctype>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/parameter_factory.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "core/item_lookup.h"
#include "features/hub/part_features.h"
#include "features/patterns/qstamp/qstamp_feature.h"
#include "idl/features/patterns/qstamp.h"
#include "idl/host.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/qstamp/qstamp_definition.h"
#include "tabledriven/table/row_identity.h"
#include "tabledriven/table/table_index.h"
#include "tablemodel/qstamp.h"
#include "tablesvc/table_service.h"

namespace {

KxTableCell StampCell(KxCellKey key) {
  return {static_cast<ULONG>(key.row), static_cast<ULONG>(key.column)};
}

std::wstring KxFamilySettings::*StampTextField(KxStampText which) {
  switch (which) {
    case KxStampText::kFirstPair:
      return &KxFamilySettings::firstPairText;
    case KxStampText::kSecondPair:
      return &KxFamilySettings::secondPairText;
    case KxStampText::kText:
      break;
  }
  return &KxFamilySettings::text;
}

// The column whose heading is exactly the text, from 0; -1 for none.
LONG ColumnOfHeading(const KxqStampGrid& table, const std::wstring& text) {
  for (ULONG column = 0; column < table.NumCols(); ++column) {
    if (table.GetField(0, column) == text)
      return static_cast<LONG>(column);
  }
  return -1;
}

bool SameIgnoringCase(std::wstring_view left, std::wstring_view right) {
  return left.size() == right.size() &&
         std::equal(left.begin(), left.end(), right.begin(),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

// A file name's extension, the dot included; empty for none.
std::wstring_view ExtensionOf(std::wstring_view name) {
  const std::size_t dot = name.find_last_of(L'.');
  const std::size_t slash = name.find_last_of(L"\\/");
  if (dot == std::wstring_view::npos || (slash != std::wstring_view::npos && dot < slash))
    return {};
  return name.substr(dot);
}

template <class Item>
HRESULT EnumerateItems(const std::vector<CComPtr<Item>>& items, IUnknown** result) {
  KxObjectList objects;
  for (const CComPtr<Item>& item : items)
    objects.push_back(CComQIPtr<IUnknown>(item));
  return KxMakeEnumVariant(objects, result);
}

}  // namespace

// The table.

CKxqStampTable::CKxqStampTable(CKxqStampDefinition& definition) : KxAutomation(definition) {}

std::uint64_t CKxqStampTable::Now() {
  return KxCurrentTransactionId(Factory());
}

HRESULT CKxqStampTable::Locate(KxStampTableAccess& access) {
  access = {};
  CCalvoraPvtFactory* factory = Factory();
  bool stampDocument = false;
  if (factory && Definition().HasSourceStamp())
    KX_TRY(KxIsStampDocument(*factory, stampDocument));
  if (!stampDocument)
    return LocateOwn(access);
  CComPtr<CKxqStampTable> document;
  KX_TRY(KxGetFirstStampTable(*factory, document));
  KX_TRY(document == this ? LocateOwn(access) : document->LocateOwn(access));
  access.inDocument = true;
  access.keeper = CComQIPtr<IUnknown>(document);
  return S_OK;
}

HRESULT CKxqStampTable::LocateOwn(KxStampTableAccess& access) {
  access = {};
  access.handle = Definition().GetDefinitionHandle();
  KX_REQUIRE(access.handle, E_FAIL);
  KX_REQUIRE(SUCCEEDED(Definition().GetTableService(access.service)), E_FAIL);
  KX_REQUIRE(SUCCEEDED(access.service->GetStampTable(access.handle, access.table)), E_FAIL);
  return access.table ? S_OK : E_FAIL;
}

CComPtr<CKxqStampTableColumns> CKxqStampTable::GetColumns() {
  return columns_.GetOrCreate(*this);
}

CComPtr<CKxqStampTableRows> CKxqStampTable::GetRows() {
  return rows_.GetOrCreate(*this);
}

CComPtr<CKxqStampTableCell> CKxqStampTable::GetCell(KxCellKey key) {
  const std::uint64_t now = Now();
  return cells_.Get(key, now, [&] { return KxNew<CKxqStampTableCell>(*this, key, now); });
}

// A fresh definition's table is edited outside the journal, where no transaction would mark them.
void CKxqStampTable::RetireCellsFrom(LONG column) {
  constexpr std::uint64_t kRetired = ~std::uint64_t{0};
  for (const CComPtr<CKxqStampTableCell>& cell : cells_.Current(Now())) {
    if (cell->Key().column >= column)
      cell->Stamp().Renew(kRetired);
  }
}

template <class Edit>
HRESULT CKxqStampTable::EditSettings(KxCellKey cell, Edit&& edit) {
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  KxFamilySettings settings;
  KX_TRY(access.service->GetStampSettings(access.handle, StampCell(cell), settings));
  KX_TRY(edit(settings));
  return access.service->SetStampSettings(access.handle, StampCell(cell), settings);
}

HRESULT CKxqStampTable::GetFlag(KxCellKey cell, VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  KxFamilySettings settings;
  KX_TRY(access.service->GetStampSettings(access.handle, StampCell(cell), settings));
  return KxGetFlag(settings.flag, result);
}

HRESULT CKxqStampTable::PutFlag(KxCellKey cell, VARIANT_BOOL value) {
  return EditSettings(cell, [&](KxFamilySettings& settings) {
    settings.flag = value != VARIANT_FALSE;
    return S_OK;
  });
}

HRESULT CKxqStampTable::GetText(KxCellKey cell, KxStampText which, BSTR* result) {
  KX_CLEAR_OUT(result);
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  KxFamilySettings settings;
  KX_TRY(access.service->GetStampSettings(access.handle, StampCell(cell), settings));
  const std::wstring& text = settings.*StampTextField(which);
  return text.empty() ? S_OK : KxTableTextOut(text, result);
}

// A pair's setter writes the other text of the pair empty.
HRESULT CKxqStampTable::PutText(KxCellKey cell, KxStampText which, BSTR value) {
  KX_REQUIRE(!BstrView(value).empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  return EditSettings(cell, [&](KxFamilySettings& settings) {
    if (which == KxStampText::kFirstPair)
      settings.secondPairText.clear();
    if (which == KxStampText::kSecondPair)
      settings.firstPairText.clear();
    settings.*StampTextField(which) = std::wstring(BstrView(value));
    return S_OK;
  });
}

HRESULT CKxqStampTable::GetNumber(KxCellKey cell, LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = -1;
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  KxFamilySettings settings;
  KX_TRY(access.service->GetStampSettings(access.handle, StampCell(cell), settings));
  *result = settings.number;
  return S_OK;
}

HRESULT CKxqStampTable::PutNumber(KxCellKey cell, LONG value) {
  return EditSettings(cell, [&](KxFamilySettings& settings) {
    settings.number = value;
    return S_OK;
  });
}

HRESULT CKxqStampTable::get_Parent(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  return KxHandOut(&Definition(), result);
}

HRESULT CKxqStampTable::get_ActiveRow(qStampTableRow** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  LONG number = -1;
  KX_TRY(access.service->GetStampActiveRow(access.handle, number));
  const CComPtr<CKxqStampTableRows> rows = GetRows();
  KX_REQUIRE(rows, E_FAIL);
  CComPtr<CKxqStampTableRow> row;
  KX_REQUIRE(SUCCEEDED(rows->GetRowOfNumber(number, row)), E_FAIL);
  return KxHandOut(row, result);
}

HRESULT CKxqStampTable::put_ActiveRow(qStampTableRow* row) {
  KX_REQUIRE(row, KxRefuseArgument(E_INVALIDARG, L"ActiveRow", KxArgumentFault::kNotGiven));
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  LONG number = -1;
  KX_REQUIRE(
      SUCCEEDED(row->get_Index(&number)) && number >= 0,
      KxRefuseArgument(E_FAIL, L"ActiveRow", KxArgumentFault::kOutOfRange, L"a row of the table"));
  return access.service->SetStampActiveRow(access.handle, static_cast<ULONG>(number));
}

HRESULT CKxqStampTable::get_Columns(qStampTableColumns** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  return KxHandOut(GetColumns(), result);
}

HRESULT CKxqStampTable::get_Rows(qStampTableRows** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  return KxHandOut(GetRows(), result);
}

HRESULT CKxqStampTable::UpdateDesign() {
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  return access.service->UpdateStampDesign(access.handle);
}

// No table of this host is kept in a spreadsheet.
HRESULT CKxqStampTable::get_TableSpreadsheet(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  KX_REQUIRE(Factory(), E_FAIL);
  IKxParameterFactory* parameters = nullptr;
  KX_TRY(Factory()->GetParameterFactory(parameters));
  return E_NOTIMPL;
}

HRESULT CKxqStampTable::Export(BSTR fileName, LONG format) {
  const std::wstring name(BstrView(fileName));
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kEmpty));
  KX_REQUIRE(format == kSpreadsheetTableExport,
             KxRefuseArgument(E_INVALIDARG, L"format", KxArgumentFault::kUnknownCode));
  KX_REQUIRE(SameIgnoringCase(ExtensionOf(name), L".xls"),
             KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kWrongKind,
                              L"the name of a .xls file"));
  KxStampTableAccess access;
  KX_TRY(Locate(access));
  KX_REQUIRE(Factory(), E_FAIL);
  IKxParameterFactory* parameters = nullptr;
  KX_TRY(Factory()->GetParameterFactory(parameters));
  std::vector<std::vector<std::wstring>> rows(access.table->NumRows());
  for (ULONG row = 0; row < access.table->NumRows(); ++row) {
    for (ULONG column = 0; column < access.table->NumCols(); ++column) {
      std::wstring text;
      KX_TRY(access.service->ReadStampCell(access.handle, {row, column}, text));
      rows[row].push_back(std::move(text));
    }
  }
  return parameters->ExportTableRows(rows, name);
}

// The columns.

HRESULT CKxqStampTableColumns::GetColumnAt(LONG index, CComPtr<CKxqStampTableColumn>& column) {
  column.Release();
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KX_TRY(KxRequirePosition(index, access.table->NumCols(), L"index"));
  const std::wstring key = access.table->GetField(0, static_cast<ULONG>(index - 1));
  const std::uint64_t now = Table().Now();
  column = columns_.Get(key, now, [&] { return KxNew<CKxqStampTableColumn>(*this, key, now); });
  return column ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxqStampTableColumns::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  *result = static_cast<LONG>(access.table->NumCols());
  return S_OK;
}

// A heading is found as it is written, letter case included.
HRESULT CKxqStampTableColumns::get_Item(VARIANT index, qStampTableColumn** result) {
  KX_REQUIRE(result && !KxIsIndexLeftOut(index), E_INVALIDARG);
  *result = nullptr;
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KxTableIndex read;
  KX_TRY(KxReadTableIndex(index, read));
  LONG position = read.number;
  if (read.kind == KxTableIndex::Kind::kText) {
    KX_REQUIRE(!read.text.empty(), E_INVALIDARG);
    position = ColumnOfHeading(*access.table, read.text) + 1;
  }
  CComPtr<CKxqStampTableColumn> column;
  KX_TRY(GetColumnAt(position, column));
  return KxHandOut(column, result);
}

HRESULT CKxqStampTableColumns::get__NewEnum(IUnknown** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  LONG count = 0;
  KX_TRY(get_Count(&count));
  std::vector<CComPtr<CKxqStampTableColumn>> columns;
  for (LONG index = 1; index <= count; ++index) {
    CComPtr<CKxqStampTableColumn> column;
    KX_TRY(GetColumnAt(index, column));
    columns.push_back(column);
  }
  return EnumerateItems(columns, result);
}

// A column.

HRESULT CKxqStampTableColumn::CheckCurrent() {
  return KxRequireCurrent(*this, stamp_, Table().Now(), L"column");
}

HRESULT CKxqStampTableColumn::FindIndex(const KxqStampGrid& table, LONG& index) const {
  index = ColumnOfHeading(table, key_);
  return index >= 0 ? S_OK : E_FAIL;
}

HRESULT CKxqStampTableColumn::HeaderCell(KxCellKey& cell) {
  LONG index = 0;
  KX_REQUIRE(SUCCEEDED(get_Index(&index)) && index >= 1, E_FAIL);
  cell = {0, index - 1};
  return S_OK;
}

HRESULT CKxqStampTableColumn::get_Parent(qStampTable** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxHandOut(&Table(), result);
}

HRESULT CKxqStampTableColumn::get_Count(LONG* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KX_REQUIRE(access.table->NumRows() > 0, E_FAIL);
  *result = static_cast<LONG>(access.table->NumRows() - 1);
  return S_OK;
}

HRESULT CKxqStampTableColumn::get_Item(VARIANT row, qStampTableCell** result) {
  KX_REQUIRE(result && !KxIsIndexLeftOut(row), E_INVALIDARG);
  *result = nullptr;
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KxTableIndex read;
  KX_TRY(KxReadTableIndex(row, read));
  LONG number = read.number;
  if (read.kind == KxTableIndex::Kind::kText) {
    KX_REQUIRE(!read.text.empty(), E_INVALIDARG);
    KX_TRY(access.service->FindStampRow(access.handle, read.text, number));
  }
  KX_REQUIRE(access.table->NumRows() > 0, E_FAIL);
  KX_TRY(KxRequirePosition(number, access.table->NumRows() - 1, L"row"));
  LONG index = -1;
  KX_TRY(FindIndex(*access.table, index));
  return KxHandOutMade(Table().GetCell({number, index}), KX_IID_AND_OUT(result));
}

HRESULT CKxqStampTableColumn::get_DisplayHeading(BSTR* result) {
  return get_Heading(result);
}

HRESULT CKxqStampTableColumn::get_Heading(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  LONG index = -1;
  KX_TRY(FindIndex(*access.table, index));
  return KxTableTextOut(access.table->GetField(0, static_cast<ULONG>(index)), result);
}

HRESULT CKxqStampTableColumn::get_Key(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxTableTextOut(key_, result);
}

HRESULT CKxqStampTableColumn::get_Index(LONG* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  LONG index = -1;
  KX_TRY(FindIndex(*access.table, index));
  *result = index + 1;
  return S_OK;
}

HRESULT CKxqStampTableColumn::get__NewEnum(IUnknown** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KX_REQUIRE(access.table->NumRows() > 0, E_FAIL);
  LONG index = -1;
  KX_TRY(FindIndex(*access.table, index));
  std::vector<CComPtr<CKxqStampTableCell>> cells;
  for (ULONG row = 1; row < access.table->NumRows(); ++row) {
    CComPtr<CKxqStampTableCell> cell = Table().GetCell({static_cast<LONG>(row), index});
    KX_REQUIRE(cell, E_OUTOFMEMORY);
    cells.push_back(cell);
  }
  return EnumerateItems(cells, result);
}

HRESULT CKxqStampTableColumn::get_LongSetting(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = -1;
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().GetNumber(cell, result);
}

HRESULT CKxqStampTableColumn::put_LongSetting(LONG value) {
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().PutNumber(cell, value);
}

HRESULT CKxqStampTableColumn::Delete() {
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KX_TRY(access.service->DeleteStampColumn(access.handle, static_cast<ULONG>(cell.column)));
  Table().RetireCellsFrom(cell.column);
  return S_OK;
}

HRESULT CKxqStampTableColumn::get_BoolSetting(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().GetFlag(cell, result);
}

HRESULT CKxqStampTableColumn::put_BoolSetting(VARIANT_BOOL value) {
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().PutFlag(cell, value);
}

HRESULT CKxqStampTableColumn::get_TextSetting(BSTR* result) {
  KX_CLEAR_OUT(result);
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().GetText(cell, KxStampText::kText, result);
}

HRESULT CKxqStampTableColumn::put_TextSetting(BSTR value) {
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().PutText(cell, KxStampText::kText, value);
}

HRESULT CKxqStampTableColumn::get_SecondPairText(BSTR* result) {
  KX_CLEAR_OUT(result);
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().GetText(cell, KxStampText::kSecondPair, result);
}

HRESULT CKxqStampTableColumn::put_SecondPairText(BSTR value) {
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().PutText(cell, KxStampText::kSecondPair, value);
}

HRESULT CKxqStampTableColumn::get_FirstPairText(BSTR* result) {
  KX_CLEAR_OUT(result);
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().GetText(cell, KxStampText::kFirstPair, result);
}

HRESULT CKxqStampTableColumn::put_FirstPairText(BSTR value) {
  KxCellKey cell;
  KX_TRY(HeaderCell(cell));
  return Table().PutText(cell, KxStampText::kFirstPair, value);
}

// The rows.

HRESULT CKxqStampTableRows::GetRowOfNumber(LONG number, CComPtr<CKxqStampTableRow>& row) {
  row.Release();
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KX_REQUIRE(access.table->NumRows() > 0, E_FAIL);
  KX_TRY(KxRequireItemIndex(number, access.table->NumRows() - 1, E_INVALIDARG));
  const std::wstring key = access.table->GetField(static_cast<ULONG>(number), 0);
  row = rows_.GetOrCreate(key, *this, key);
  return row ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxqStampTableRows::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KX_REQUIRE(access.table->NumRows() > 0, E_FAIL);
  *result = static_cast<LONG>(access.table->NumRows() - 1);
  return S_OK;
}

HRESULT CKxqStampTableRows::get_Item(VARIANT index, qStampTableRow** result) {
  KX_REQUIRE(result && !KxIsIndexLeftOut(index), E_INVALIDARG);
  *result = nullptr;
  LONG number = 0;
  if (KxIsTableText(index)) {
    KX_REQUIRE(!KxIsNullText(index), E_INVALIDARG);
    std::wstring key;
    KX_TRY(KxConvertVariant(index, key));
    KX_REQUIRE(!key.empty(), E_INVALIDARG);
    KxStampTableAccess access;
    KX_TRY(Table().Locate(access));
    KX_TRY(access.service->FindStampRow(access.handle, key, number));
  } else {
    KX_TRY(KxConvertVariant(index, number));
  }
  CComPtr<CKxqStampTableRow> row;
  KX_TRY(GetRowOfNumber(number, row));
  return KxHandOut(row, result);
}

HRESULT CKxqStampTableRows::get__NewEnum(IUnknown** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  LONG count = 0;
  KX_TRY(get_Count(&count));
  std::vector<CComPtr<CKxqStampTableRow>> rows;
  for (LONG number = 1; number <= count; ++number) {
    CComPtr<CKxqStampTableRow> row;
    KX_REQUIRE(SUCCEEDED(GetRowOfNumber(number, row)), E_FAIL);
    rows.push_back(row);
  }
  return EnumerateItems(rows, result);
}

// A row.

HRESULT CKxqStampTableRow::FindNumber(LONG& number) {
  number = -1;
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KX_REQUIRE(SUCCEEDED(access.service->FindStampRow(access.handle, key_, number)) && number >= 0,
             E_FAIL);
  return S_OK;
}

HRESULT CKxqStampTableRow::GetPathedObject(FBxPathedObject* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = FBxPathedObject();
  CCalvoraPvtFactory* factory = Factory();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  // Only the rows of a stamp document's own table are kept in a model.
  KX_REQUIRE(access.inDocument,
             KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind,
                              L"a row of a stamp table that is not its document's own stands for "
                              L"nothing in the model"));
  return KxGetRowPath(factory, key_, kqStampTableRowObject, result);
}

HRESULT CKxqStampTableRow::get_Parent(qStampTable** result) {
  KX_CLEAR_OUT(result);
  return KxHandOut(&Table(), result);
}

HRESULT CKxqStampTableRow::get_Item(VARIANT column, qStampTableCell** result) {
  KX_REQUIRE(result && !KxIsIndexLeftOut(column), E_INVALIDARG);
  *result = nullptr;
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KxTableIndex read;
  KX_TRY(KxReadTableIndex(column, read));
  // A number from 1; none below names no column.
  LONG index = read.number >= 1 ? read.number - 1 : -1;
  if (read.kind == KxTableIndex::Kind::kText) {
    KX_REQUIRE(!read.text.empty(), E_INVALIDARG);
    index = ColumnOfHeading(*access.table, read.text);
  } else if (read.kind == KxTableIndex::Kind::kObject) {
    const CComQIPtr<qStampTableColumn> given(read.object);
    KX_REQUIRE(given, E_INVALIDARG);
    LONG position = 0;
    KX_TRY(given->get_Index(&position));
    index = position >= 1 ? position - 1 : -1;
  }
  if (read.kind == KxTableIndex::Kind::kNumber)
    KX_TRY(KxRequirePosition(read.number, access.table->NumCols(), L"column"));
  KX_REQUIRE(index >= 0 && static_cast<ULONG>(index) < access.table->NumCols(), E_INVALIDARG);
  LONG number = 0;
  KX_TRY(FindNumber(number));
  return KxHandOutMade(Table().GetCell({number, index}), KX_IID_AND_OUT(result));
}

HRESULT CKxqStampTableRow::get_Count(LONG* result) {
  KX_CLEAR_OUT(result);
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  *result = static_cast<LONG>(access.table->NumCols());
  return S_OK;
}

HRESULT CKxqStampTableRow::get_Key(BSTR* result) {
  KX_CLEAR_OUT(result);
  return KxTableTextOut(key_, result);
}

HRESULT CKxqStampTableRow::get_Index(LONG* result) {
  KX_CLEAR_OUT(result);
  LONG number = 0;
  KX_TRY(FindNumber(number));
  *result = number;
  return S_OK;
}

HRESULT CKxqStampTableRow::get__NewEnum(IUnknown** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  LONG number = 0;
  KX_TRY(FindNumber(number));
  std::vector<CComPtr<CKxqStampTableCell>> cells;
  for (ULONG column = 0; column < access.table->NumCols(); ++column) {
    CComPtr<CKxqStampTableCell> cell = Table().GetCell({number, static_cast<LONG>(column)});
    KX_REQUIRE(cell, E_OUTOFMEMORY);
    cells.push_back(cell);
  }
  return EnumerateItems(cells, result);
}

HRESULT CKxqStampTableRow::Activate() {
  LONG number = 0;
  KX_TRY(FindNumber(number));
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  return access.service->SetStampActiveRow(access.handle, static_cast<ULONG>(number));
}

// The row after the one that the key names, as clients have always been answered.
HRESULT CKxqStampTableRow::RowOfKey(qStampTableRow** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  LONG number = -1;
  KX_TRY(access.service->FindStampRow(access.handle, key_, number));
  KX_REQUIRE(number >= 0, E_FAIL);
  KX_REQUIRE(static_cast<ULONG>(number) + 1 < access.table->NumRows(),
             KxFailBecause(E_INVALIDARG, L"no row follows the one of this key"));
  CComPtr<CKxqStampTableRow> row;
  KX_TRY(Rows().GetRowOfNumber(number + 1, row));
  return KxHandOut(row, result);
}

// A cell.

HRESULT CKxqStampTableCell::CheckCurrent() {
  return KxRequireCurrent(*this, stamp_, Table().Now(), L"cell");
}

HRESULT CKxqStampTableCell::get_Parent(qStampTable** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxHandOut(&Table(), result);
}

HRESULT CKxqStampTableCell::get_Column(qStampTableColumn** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  const CComPtr<CKxqStampTableColumns> columns = Table().GetColumns();
  KX_REQUIRE(columns, E_FAIL);
  CComPtr<CKxqStampTableColumn> column;
  KX_TRY(columns->GetColumnAt(key_.column + 1, column));
  return KxHandOut(column, result);
}

HRESULT CKxqStampTableCell::get_Row(qStampTableRow** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KX_REQUIRE(key_.row != 0, E_FAIL);
  const CComPtr<CKxqStampTableRows> rows = Table().GetRows();
  KX_REQUIRE(rows, E_FAIL);
  CComPtr<CKxqStampTableRow> row;
  KX_REQUIRE(SUCCEEDED(rows->GetRowOfNumber(key_.row, row)), E_FAIL);
  return KxHandOut(row, result);
}

HRESULT CKxqStampTableCell::get_Value(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  KX_REQUIRE(key_.row >= 1 && static_cast<ULONG>(key_.row) < access.table->NumRows(), E_FAIL);
  std::wstring text;
  KX_TRY(access.service->ReadStampCell(access.handle, StampCell(key_), text));
  return KxTableTextOut(text, result);
}

// A text that differs only in letter case writes nothing.
HRESULT CKxqStampTableCell::put_Value(BSTR text) {
  const std::wstring_view value = BstrView(text);
  KX_REQUIRE(!value.empty(), KxRefuseArgument(E_INVALIDARG, L"Value", KxArgumentFault::kEmpty));
  KX_TRY(CheckCurrent());
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  bool readOnly = false;
  KX_TRY(access.service->IsStampCellReadOnly(access.handle, StampCell(key_), readOnly));
  KX_REQUIRE(!readOnly, E_FAIL);
  CComBSTR current;
  if (SUCCEEDED(get_Value(&current)) && SameIgnoringCase(current.View(), value))
    return S_OK;
  return access.service->WriteStampCell(access.handle, StampCell(key_), value);
}

HRESULT CKxqStampTableCell::ReadFlag(HRESULT (IKxTableService::*reader)(ULONGLONG, KxTableCell,
                                                                        bool&),
                                     VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  KxStampTableAccess access;
  KX_TRY(Table().Locate(access));
  bool flag = false;
  KX_TRY((access.service->*reader)(access.handle, StampCell(key_), flag));
  return KxGetFlag(flag, result);
}

HRESULT CKxqStampTableCell::get_ReadOnly(VARIANT_BOOL* result) {
  return ReadFlag(&IKxTableService::IsStampCellReadOnly, result);
}

HRESULT CKxqStampTableCell::get_CellFlag(VARIANT_BOOL* result) {
  return ReadFlag(&IKxTableService::IsStampCellOverride, result);
}

HRESULT CKxqStampTableCell::get_BoolSetting(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  return Table().GetFlag(key_, result);
}

HRESULT CKxqStampTableCell::put_BoolSetting(VARIANT_BOOL value) {
  KX_TRY(CheckCurrent());
  return Table().PutFlag(key_, value);
}

HRESULT CKxqStampTableCell::get_TextSetting(BSTR* result) {
  return Table().GetText(key_, KxStampText::kText, result);
}

HRESULT CKxqStampTableCell::put_TextSetting(BSTR value) {
  return Table().PutText(key_, KxStampText::kText, value);
}

HRESULT CKxqStampTableCell::get_SecondPairText(BSTR* result) {
  return Table().GetText(key_, KxStampText::kSecondPair, result);
}

HRESULT CKxqStampTableCell::put_SecondPairText(BSTR value) {
  return Table().PutText(key_, KxStampText::kSecondPair, value);
}

HRESULT CKxqStampTableCell::get_FirstPairText(BSTR* result) {
  return Table().GetText(key_, KxStampText::kFirstPair, result);
}

HRESULT CKxqStampTableCell::put_FirstPairText(BSTR value) {
  return Table().PutText(key_, KxStampText::kFirstPair, value);
}

HRESULT KxIsStampDocument(CCalvoraPvtFactory& factory, bool& stampDocument) {
  stampDocument = false;
  const CComQIPtr<HostDocument> host(factory.DocumentSupport());
  if (!host)
    return S_OK;
  CComBSTR name;
  const HRESULT named = host->get_FullFileName(&name);
  if (named == E_OUTOFMEMORY)
    return named;
  stampDocument = SUCCEEDED(named) && SameIgnoringCase(ExtensionOf(name.View()), L".qst");
  return S_OK;
}

HRESULT KxGetFirstStampTable(CCalvoraPvtFactory& factory, CComPtr<CKxqStampTable>& table) {
  table.Release();
  RDxNodes stamps;
  KX_TRY(KxCollectQStampFeatures(factory, stamps));
  KX_REQUIRE(!stamps.empty(), E_FAIL);
  CComPtr<CKxPartFeatures> hub;
  KX_TRY(factory.PerRepresentation(hub));
  CComPtr<qStamp> stamp;
  KX_TRY(hub->GetFeatureObject(stamps.front(), nullptr, KX_IID_AND_OUT(&stamp)));
  KX_REQUIRE(stamp, E_FAIL);
  return KxGetStampTable(*stamp, table);
}

HRESULT KxGetStampTable(qStamp& stamp, CComPtr<CKxqStampTable>& table) {
  table.Release();
  CComPtr<qStampDefinition> definition;
  KX_TRY(stamp.get_qStampDefinition(&definition));
  KX_REQUIRE(definition, E_FAIL);
  CComPtr<qStampTable> shown;
  KX_TRY(definition->get_qStampTable(&shown));
  table = dynamic_cast<CKxqStampTable*>(KxObject::From(shown));
  return table ? S_OK : E_FAIL;
}
