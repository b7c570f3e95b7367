/*
 * Implements the column, row and cell objects of the family table, the collections of columns and
 * rows, and the helpers that read and write the settings of a heading or cell. Columns are
 * remembered by key, rows by the table row they stand for, and cells by their coordinates, so each
 * object finds its place again when it is used. Columns and cells also carry a stamp that is
 * compared with the owner's current time, while rows notice when their table row is deleted. Data
 * comes from the owning factory's active table and table service, fetched anew for each call. Row
 * 0 is the heading, so member rows start at 1, while internal column indexes start at 0.
 */
#include "tabledriven/qform/qform_table.h"

#include <optional>

#include "apikit/argument_refusal.h"
#include "apikit/gone.h"
#include "core/arguments/objects.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/enumerators/enum_variant.h"
#include "core/factory/private_factory.h"
#include "objpaths/pathed_object.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/qform/qform_factory.h"
#include "tabledriven/table/row_identity.h"
#include "tabledriven/table/table_enumeration.h"
#include "tabledriven/table/table_index.h"
#include "tablemodel/family_table.h"
#include "tablesvc/table_service.h"

namespace {

// Only the types change here, not the numbers, because a key already holds the service's
// numbering. The key {3, 0} means the third member row and the first column.
KxTableCell HostCell(KxCellKey key) {
  return {static_cast<ULONG>(key.row), static_cast<ULONG>(key.column)};
}

// Gives a pointer to the chosen field, so the reading and writing helpers can share one selection.
// The plain text case leaves the switch and meets the final return, which also covers any value
// outside the listed ones.
std::wstring KxFamilySettings::*TextField(KxFamilyText which) {
  switch (which) {
    case KxFamilyText::kFirstPair:
      return &KxFamilySettings::firstPairText;
    case KxFamilyText::kSecondPair:
      return &KxFamilySettings::secondPairText;
    case KxFamilyText::kText:
      break;
  }
  return &KxFamilySettings::text;
}

// The _NewEnum of a collection whose Item takes a plain number.
template <class Item, class Collection>
HRESULT EnumerateByNumber(Collection& collection, IUnknown** result) {
  KX_CLEAR_OUT(result);
  LONG count = 0;
  KX_TRY(collection.get_Count(&count));
  KxObjectList items;
  // Every item is fetched now, so the enumerator works on a list made at this moment. Positions
  // run from 1 to the count inclusive, and the first item that fails ends the whole call without
  // an enumerator.
  for (LONG position = 1; position <= count; ++position) {
    CComPtr<Item> item;
    KX_TRY(collection.get_Item(position, &item));
    items.push_back(CComQIPtr<IUnknown>(item));
  }
  return KxMakeEnumVariant(items, result);
}

}  // namespace

HRESULT KxGetFamilyFlag(IKxTableService& service, const RDxFamilyTable& table, KxCellKey cell,
                        VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KxFamilySettings settings;
  KX_TRY(service.GetFamilySettings(table, HostCell(cell), settings));
  return KxGetFlag(settings.flag, result);
}

HRESULT KxPutFamilyFlag(IKxTableService& service, RDxFamilyTable& table, KxCellKey cell,
                        VARIANT_BOOL value) {
  KxFamilySettings settings;
  // Settings are written back as a whole, so the present ones must be read first. Without this
  // read, changing the flag would reset the texts and the number.
  KX_TRY(service.GetFamilySettings(table, HostCell(cell), settings));
  // Any value other than VARIANT_FALSE counts as true, so a client that passes 1 gets the same
  // result as one that passes VARIANT_TRUE, which is -1.
  settings.flag = value != VARIANT_FALSE;
  return service.SetFamilySettings(table, HostCell(cell), settings);
}

HRESULT KxGetFamilyText(IKxTableService& service, const RDxFamilyTable& table, KxCellKey cell,
                        KxFamilyText which, BSTR* result) {
  KX_CLEAR_OUT(result);
  KxFamilySettings settings;
  KX_TRY(service.GetFamilySettings(table, HostCell(cell), settings));
  // The function call binds tighter than the member pointer operator, so TextField runs first and
  // its result picks the field.
  const std::wstring& text = settings.*TextField(which);
  // An empty setting is not an error: the client gets S_OK and a null string.
  return text.empty() ? S_OK : KxTableTextOut(text, result);
}

// Writes one of the three texts and keeps the rest of the settings. The two pair texts exclude
// each other: with a first pair text of A, writing B as the second leaves only B. Writing the
// plain text touches neither. An empty value is refused, so this helper cannot be used to blank a
// text.
HRESULT KxPutFamilyText(IKxTableService& service, RDxFamilyTable& table, KxCellKey cell,
                        KxFamilyText which, BSTR value) {
  KX_REQUIRE(!BstrView(value).empty(), KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kEmpty));
  KxFamilySettings settings;
  KX_TRY(service.GetFamilySettings(table, HostCell(cell), settings));
  if (which == KxFamilyText::kFirstPair)
    settings.secondPairText.clear();
  if (which == KxFamilyText::kSecondPair)
    settings.firstPairText.clear();
  settings.*TextField(which) = std::wstring(BstrView(value));
  return service.SetFamilySettings(table, HostCell(cell), settings);
}

// CKxqFormTableColumns

CComPtr<CKxqFormTableColumn> CKxqFormTableColumns::GetColumn(const std::wstring& key) {
  // One reading of the time serves both the cache lookup and the new column's stamp, so a column
  // made here starts out current.
  const std::uint64_t now = Owner().Now();
  return columns_.Get(key, now, [&] { return KxNew<CKxqFormTableColumn>(*this, key, now); });
}

HRESULT CKxqFormTableColumns::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_REQUIRE(Owner().Factory(), E_FAIL);
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  *result = static_cast<LONG>(table->NumCols());
  return S_OK;
}

// Turns a position from 1 into the column's key and asks for the object by that key. Position 2
// reads the key at index 1. Because the object keeps the key and not the position, it can find its
// column again after others have moved.
HRESULT CKxqFormTableColumns::get_Item(LONG index, qFormTableColumn** result) {
  KX_REQUIRE(result, KxRefuseArgument(E_INVALIDARG, L"column", KxArgumentFault::kNullPointer));
  *result = nullptr;
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  KX_TRY(KxRequirePosition(index, table->NumCols(), L"index"));
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(Owner().GetTableService(service)), E_FAIL);
  std::wstring key;
  KX_REQUIRE(SUCCEEDED(service->GetFamilyColumnKey(*table, static_cast<ULONG>(index - 1), key)),
             E_FAIL);
  return KxHandOutMade(GetColumn(key), KX_IID_AND_OUT(result));
}

HRESULT CKxqFormTableColumns::get__NewEnum(IUnknown** result) {
  return EnumerateByNumber<qFormTableColumn>(*this, result);
}

// Adds a column for a parameter or feature, or one without any object, and returns the new column.
// Nothing is added when the result pointer is null or the object is of the wrong kind, since both
// are tested before the service is called.
HRESULT CKxqFormTableColumns::Add(VARIANT object, LONG value, qFormTableColumn** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(Owner().GetTableService(service)), E_FAIL);
  CComPtr<IDispatch> model;
  // An optional argument that the client leaves out arrives as VT_ERROR, so it is treated like an
  // empty one and leaves the model null.
  if (object.vt != VT_EMPTY && object.vt != VT_ERROR) {
    KX_REQUIRE((object.vt & ~VT_BYREF) == VT_DISPATCH && SUCCEEDED(KxConvertVariant(object, model)),
               KxRefuseArgument(E_INVALIDARG, L"object", KxArgumentFault::kWrongKind,
                                L"a numeric parameter or a feature"));
  }
  KX_TRY(service->AddFamilyColumn(model ? KxGetInternalObject(model) : nullptr, value));
  // The new column is taken to be the last one: with four columns before the call, the count is
  // now 5 and item 5 is returned. This depends on the service appending at the end.
  LONG count = 0;
  KX_TRY(get_Count(&count));
  return get_Item(count, result);
}

// CKxqFormTableColumn

HRESULT CKxqFormTableColumn::CheckCurrent() {
  return KxRequireCurrent(*this, stamp_, Owner().Now(), L"column");
}

// Finds the column's zero-based index from its key. The methods below call this before they read
// index_, since the key is what identifies the column and its position can change.
HRESULT CKxqFormTableColumn::ResolveIndex(IKxTableService& service, const RDxFamilyTable& table) {
  return index_.Resolve([&](LONG& index) { return service.FindFamilyColumn(table, key_, index); });
}

// Gives callers the service, the table and the zero-based column in one step. Going through
// get_Index also checks that the column is current.
HRESULT CKxqFormTableColumn::Locate(IKxTableService*& service, RDxFamilyTable*& table,
                                    ULONG& column) {
  LONG index = 0;
  // get_Index adds 1 to the index found, so a lookup that ends at -1 shows up as 0 and is refused
  // here, before the conversion to unsigned could turn it into a huge column number.
  KX_REQUIRE(SUCCEEDED(get_Index(&index)) && index >= 1, E_FAIL);
  table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  KX_TRY(Owner().GetTableService(service));
  column = static_cast<ULONG>(index - 1);
  return S_OK;
}

HRESULT CKxqFormTableColumn::get_Count(LONG* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  const RDxFamilyTable* table = Owner().GetActiveTable();
  // A table has its heading row at least, and the test keeps the subtraction from running below
  // zero. Six table rows give a count of 5 cells.
  KX_REQUIRE(table && table->NumRows() > 0, E_FAIL);
  *result = static_cast<LONG>(table->NumRows() - 1);
  return S_OK;
}

// Finds the cell where this column meets a row given by name or by number. Unlike a column
// position, the row number needs no shift, because the heading takes 0 and the first member is 1.
// The cell then comes from the factory's shared cache.
HRESULT CKxqFormTableColumn::get_Item(VARIANT row, qFormTableCell** result) {
  KX_REQUIRE(result && !KxIsIndexLeftOut(row), E_INVALIDARG);
  *result = nullptr;
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  LONG number = 0;
  if (KxIsTableText(row)) {
    KX_REQUIRE(!KxIsNullText(row), E_INVALIDARG);
    std::wstring name;
    KX_TRY(KxConvertVariant(row, name));
    KX_REQUIRE(!name.empty(), E_INVALIDARG);
    RDxDesignUnit* unit = nullptr;
    KX_TRY(Owner().GetDesignUnit(unit));
    KX_TRY(service->FindFamilyRow(*unit, name, number));
  } else {
    KX_TRY(KxConvertVariant(row, number));
    KX_REQUIRE(table->NumRows() > 0, E_FAIL);
    // The limit leaves out the heading row, so with six table rows the last valid number is 5.
    KX_TRY(KxRequirePosition(number, table->NumRows() - 1, L"row"));
  }
  // The column is resolved only after the row argument has been accepted, and must be resolved
  // before index_ goes into the cell's coordinates.
  KX_TRY(ResolveIndex(*service, *table));
  return KxHandOutMade(Owner().GetCell({number, index_.Get()}), KX_IID_AND_OUT(result));
}

HRESULT CKxqFormTableColumn::get_Parent(qFormFactory** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxHandOut(&Owner(), result);
}

HRESULT CKxqFormTableColumn::get_Key(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  // The key is held by the object, so no search of the table is needed, but a column that is no
  // longer current is still refused.
  return KxTableTextOut(key_, result);
}

HRESULT CKxqFormTableColumn::get_DisplayHeading(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  KX_TRY(ResolveIndex(*service, *table));
  std::wstring heading;
  // This heading is composed by the service, whereas get_Heading returns the text of row 0 as the
  // table stores it.
  KX_TRY(service->GetFamilyDisplayHeading(*table, static_cast<ULONG>(index_.Get()), heading));
  return KxTableTextOut(heading, result);
}

HRESULT CKxqFormTableColumn::get_Heading(BSTR* result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  KX_TRY(ResolveIndex(*service, *table));
  return KxTableTextOut(table->GetField(0, static_cast<ULONG>(index_.Get())), result);
}

HRESULT CKxqFormTableColumn::get_Index(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  KX_TRY(ResolveIndex(*service, *table));
  *result = index_.Get() + 1;
  return S_OK;
}

HRESULT CKxqFormTableColumn::get__NewEnum(IUnknown** result) {
  return KxEnumerateByPosition<qFormTableCell>(*this, result);
}

// A column's settings are stored with its heading cell, hence row 0 in the coordinates here and in
// the other column settings. Cells use the same helpers with their own row.
HRESULT CKxqFormTableColumn::get_BoolSetting(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  return WithColumn([&](IKxTableService& service, RDxFamilyTable& table, ULONG column) {
    return KxGetFamilyFlag(service, table, {0, static_cast<LONG>(column)}, result);
  });
}

HRESULT CKxqFormTableColumn::put_BoolSetting(VARIANT_BOOL value) {
  return WithColumn([&](IKxTableService& service, RDxFamilyTable& table, ULONG column) {
    return KxPutFamilyFlag(service, table, {0, static_cast<LONG>(column)}, value);
  });
}

HRESULT CKxqFormTableColumn::get_TextSetting(BSTR* result) {
  return GetText(KxFamilyText::kText, result);
}

HRESULT CKxqFormTableColumn::put_TextSetting(BSTR value) {
  return PutText(KxFamilyText::kText, value);
}

HRESULT CKxqFormTableColumn::get_SecondPairText(BSTR* result) {
  return GetText(KxFamilyText::kSecondPair, result);
}

HRESULT CKxqFormTableColumn::put_SecondPairText(BSTR value) {
  return PutText(KxFamilyText::kSecondPair, value);
}

HRESULT CKxqFormTableColumn::get_FirstPairText(BSTR* result) {
  return GetText(KxFamilyText::kFirstPair, result);
}

HRESULT CKxqFormTableColumn::put_FirstPairText(BSTR value) {
  return PutText(KxFamilyText::kFirstPair, value);
}

HRESULT CKxqFormTableColumn::get_LongSetting(LONG* result) {
  // The result is set to -1 before the lookup, so a failure after this point leaves -1 and not an
  // undefined value.
  KX_REQUIRE(result, E_INVALIDARG);
  *result = -1;
  IKxTableService* service = nullptr;
  RDxFamilyTable* table = nullptr;
  ULONG column = 0;
  KX_TRY(Locate(service, table, column));
  KxFamilySettings settings;
  KX_TRY(service->GetFamilySettings(*table, {0, column}, settings));
  *result = settings.number;
  return S_OK;
}

HRESULT CKxqFormTableColumn::put_LongSetting(LONG value) {
  IKxTableService* service = nullptr;
  RDxFamilyTable* table = nullptr;
  ULONG column = 0;
  KX_TRY(Locate(service, table, column));
  KxFamilySettings settings;
  // The present settings are loaded first so that writing the number back keeps the flag and the
  // texts.
  KX_TRY(service->GetFamilySettings(*table, {0, column}, settings));
  settings.number = value;
  return service->SetFamilySettings(*table, {0, column}, settings);
}

HRESULT CKxqFormTableColumn::Delete() {
  return WithColumn([&](IKxTableService& service, RDxFamilyTable& table, ULONG column) {
    return service.DeleteFamilyColumn(table, column);
  });
}

HRESULT CKxqFormTableColumn::put_ColumnSetting(LONG setting) {
  return WithColumn([&](IKxTableService& service, RDxFamilyTable& table, ULONG column) {
    return service.SetFamilyColumnSetting(table, column, setting);
  });
}

HRESULT CKxqFormTableColumn::get_ColumnSetting(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = 0;
  return WithColumn([&](IKxTableService& service, RDxFamilyTable& table, ULONG column) {
    // This setting has its own service calls and is not part of the settings record that the flag,
    // text and number share.
    return service.GetFamilyColumnSetting(table, column, *result);
  });
}

// CKxqFormTableRows

CComPtr<CKxqFormTableRow> CKxqFormTableRows::GetRow(const std::wstring& key) {
  const RDxFamilyTable* table = Owner().GetActiveTable();
  UFKxFamilyRow* member = table ? table->RowAt(table->FindRow(key)) : nullptr;
  if (!member)
    return KxNew<CKxqFormTableRow>(*this, key, nullptr);
  return rows_.GetOrCreate(RSeFatTransactedRef(member), *this, key, member);
}

HRESULT CKxqFormTableRows::GetRowOfNumber(LONG number, CComPtr<CKxqFormTableRow>& row) {
  const RDxFamilyTable* table = Owner().GetActiveTable();
  RDxDesignUnit* unit = nullptr;
  KX_REQUIRE(table && SUCCEEDED(Owner().GetDesignUnit(unit)), E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  std::wstring key;
  // The number goes through the row's key because GetRow searches by key. Callers pass numbers
  // from 1, the same ones the service uses.
  KX_TRY(service->GetFamilyRowKey(*table, static_cast<ULONG>(number), key));
  row = GetRow(key);
  return row ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxqFormTableRows::get_Count(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table && table->NumRows() > 0, E_FAIL);
  *result = static_cast<LONG>(table->NumRows() - 1);
  return S_OK;
}

HRESULT CKxqFormTableRows::get_Item(LONG index, qFormTableRow** result) {
  KX_REQUIRE(result, KxRefuseArgument(E_INVALIDARG, L"row", KxArgumentFault::kNullPointer));
  *result = nullptr;
  // The count serves as the upper limit and leaves out the heading, so the valid positions are 1
  // up to the number of members.
  LONG count = 0;
  KX_REQUIRE(SUCCEEDED(get_Count(&count)), E_FAIL);
  KX_TRY(KxRequirePosition(index, static_cast<std::size_t>(count), L"index"));
  CComPtr<CKxqFormTableRow> row;
  KX_TRY(GetRowOfNumber(index, row));
  return KxHandOut(row, result);
}

HRESULT CKxqFormTableRows::get__NewEnum(IUnknown** result) {
  return EnumerateByNumber<qFormTableRow>(*this, result);
}

// CKxqFormTableRow

const std::wstring& CKxqFormTableRow::Key() {
  const RDxFamilyTable* table = Owner().GetActiveTable();
  const auto* member = member_.As<UFKxFamilyRow>();
  IKxTableService* service = nullptr;
  if (!table || !member || FAILED(Owner().GetTableService(service)))
    return key_;
  const std::optional<std::size_t> at = table->Rows().IndexOf(member);
  std::wstring key;
  // Rows() holds members only, so a member at index 2 has number 3 for the service. A failed read
  // leaves key_ as it was.
  if (at && SUCCEEDED(service->GetFamilyRowKey(*table, static_cast<ULONG>(*at + 1), key)))
    key_ = std::move(key);
  return key_;
}

UFKxFamilyRow* CKxqFormTableRow::FamilyRow() {
  const RDxFamilyTable* table = Owner().GetActiveTable();
  // The deletion test matters because Key() falls back on the last known name, and another row may
  // have taken that name since.
  return table && !member_.IsDeleted() ? table->RowAt(table->FindRow(Key())) : nullptr;
}

HRESULT CKxqFormTableRow::GetObject(KxObjectHandle* result) {
  KX_CLEAR_OUT(result);
  *result = KxObjectHandle(FamilyRow());
  return S_OK;
}

HRESULT CKxqFormTableRow::GetPathedObject(FBxPathedObject* result) {
  return KxGetRowPath(Factory(), Key(), kqFormTableRowObject, result);
}

// The persistent key is built from the row's path, which in turn is made from its name. The
// outputs are cleared first, so a path that cannot be formed leaves no half-filled key.
HRESULT CKxqFormTableRow::KeyImpl(LONG, ULONG* size, BYTE** bytes) {
  KX_TRY(ClearKey(size, bytes));
  FBxPathedObject path;
  KX_REQUIRE(SUCCEEDED(GetPathedObject(&path)), E_FAIL);
  return KxGetNamedKey(path, size, bytes);
}

HRESULT CKxqFormTableRow::TransientKeyImpl(ULONG*) {
  return E_NOTIMPL;
}

HRESULT CKxqFormTableRow::RevisionIdImpl(GUID*) {
  return E_NOTIMPL;
}

// Every method that needs the row's place in the table comes through here. The number is looked up
// again each time from the refreshed key, so it stays right after rows are added or moved. A
// deleted row gets its own error before the search, which could otherwise match a different row
// with the same name.
HRESULT CKxqFormTableRow::FindNumber(IKxTableService& service, LONG& number) {
  RDxDesignUnit* unit = nullptr;
  KX_TRY(Owner().GetDesignUnit(unit));
  KX_REQUIRE(!member_.IsDeleted(), KxFailGone());
  KX_REQUIRE(SUCCEEDED(service.FindFamilyRow(*unit, Key(), number)) && number >= 0, E_FAIL);
  return S_OK;
}

HRESULT CKxqFormTableRow::get_Count(LONG* result) {
  KX_CLEAR_OUT(result);
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  *result = static_cast<LONG>(table->NumCols());
  return S_OK;
}

// Finds the cell where this row meets a column given by key or by position. The service's key
// search already yields a zero-based index, while a position is counted from 1 and has to be
// lowered: 3 becomes 2.
HRESULT CKxqFormTableRow::get_Item(VARIANT column, qFormTableCell** result) {
  KX_REQUIRE(result && !KxIsIndexLeftOut(column), E_INVALIDARG);
  *result = nullptr;
  RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  LONG index = 0;
  if (KxIsTableText(column)) {
    KX_REQUIRE(!KxIsNullText(column), E_INVALIDARG);
    std::wstring key;
    KX_TRY(KxConvertVariant(column, key));
    KX_REQUIRE(!key.empty(), E_INVALIDARG);
    KX_TRY(service->FindFamilyColumn(*table, key, index));
  } else {
    LONG number = 0;
    KX_TRY(KxConvertVariant(column, number));
    KX_TRY(KxRequirePosition(number, table->NumCols(), L"column"));
    index = number - 1;
  }
  // This number is the row's own, and goes into the cell's coordinates unshifted, unlike the
  // column position handled above.
  LONG number = 0;
  KX_TRY(FindNumber(*service, number));
  return KxHandOutMade(Owner().GetCell({number, index}), KX_IID_AND_OUT(result));
}

HRESULT CKxqFormTableRow::get_Parent(qFormFactory** result) {
  return KxHandOut(&Owner(), result);
}

HRESULT CKxqFormTableRow::get_Name(BSTR* result) {
  KX_CLEAR_OUT(result);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  LONG number = 0;
  KX_TRY(FindNumber(*service, number));
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  std::wstring name;
  KX_TRY(service->GetFamilyRowKey(*table, static_cast<ULONG>(number), name));
  return KxTableTextOut(name, result);
}

HRESULT CKxqFormTableRow::get_MemberName(BSTR* result) {
  KX_CLEAR_OUT(result);
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  LONG number = 0;
  KX_TRY(FindNumber(*service, number));
  std::wstring name;
  // The member name is the content of column 0 in the row, whereas get_Name returns the row's key.
  KX_TRY(service->ReadFamilyCell(*table, {static_cast<ULONG>(number), 0}, name));
  return KxTableTextOut(name, result);
}

HRESULT CKxqFormTableRow::put_MemberName(BSTR name) {
  KX_REQUIRE(!BstrView(name).empty(),
             KxRefuseArgument(E_INVALIDARG, L"MemberName", KxArgumentFault::kEmpty));
  RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  LONG number = 0;
  KX_TRY(FindNumber(*service, number));
  // The service decides for each row whether its name may be changed, and both a failed query and
  // a plain no end as E_FAIL before anything is written.
  bool editable = false;
  KX_REQUIRE(
      SUCCEEDED(service->IsFamilyNameEditable(*table, static_cast<ULONG>(number), editable)) &&
          editable,
      E_FAIL);
  KX_TRY(service->WriteFamilyCell(*table, {static_cast<ULONG>(number), 0}, BstrView(name)));
  // The key is read again after the write, because the name just written may have changed it, and
  // later searches start from key_.
  return service->GetFamilyRowKey(*table, static_cast<ULONG>(number), key_);
}

HRESULT CKxqFormTableRow::get_Index(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  // FindNumber counts members from 1 already, so nothing is added here as it is for columns.
  return FindNumber(*service, *result);
}

HRESULT CKxqFormTableRow::get__NewEnum(IUnknown** result) {
  return KxEnumerateByPosition<qFormTableCell>(*this, result);
}

HRESULT CKxqFormTableRow::get_MemberNameEditable(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  LONG number = 0;
  KX_TRY(FindNumber(*service, number));
  bool editable = false;
  KX_TRY(service->IsFamilyNameEditable(*table, static_cast<ULONG>(number), editable));
  return KxGetFlag(editable, result);
}

HRESULT CKxqFormTableRow::get_FileNameFromMemberName(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  const RDxFamilyTable* table = Owner().GetActiveTable();
  // The answer is the same for the whole table; the row is looked up only so that an object whose
  // row has gone fails instead of answering.
  KX_REQUIRE(table && FamilyRow(), E_FAIL);
  return KxGetFlag(table->NamesFilesAfterMembers(), result);
}

HRESULT CKxqFormTableRow::get_Key(BSTR* result) {
  KX_CLEAR_OUT(result);
  return KxTableTextOut(Key(), result);
}

HRESULT CKxqFormTableRow::Activate() {
  RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(Owner().GetTableService(service));
  LONG number = 0;
  KX_TRY(FindNumber(*service, number));
  return service->ActivateFamilyRow(*table, static_cast<ULONG>(number));
}

// Finds another row from a text and returns its object. The text is first resolved to a number and
// then to the table's own key, so the object is asked for under the key as the table has it and
// not as the client wrote it.
HRESULT CKxqFormTableRow::GetRowByText(BSTR text, qFormTableRow** result) {
  KX_CLEAR_OUT(result);
  IKxTableService* service = nullptr;
  KX_REQUIRE(SUCCEEDED(Owner().GetTableService(service)), E_FAIL);
  RDxDesignUnit* unit = nullptr;
  KX_TRY(Owner().GetDesignUnit(unit));
  const RDxFamilyTable* table = Owner().GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  LONG number = 0;
  KX_TRY(service->FindFamilyRow(*unit, BstrView(text), number));
  std::wstring other;
  KX_TRY(service->GetFamilyRowKey(*table, static_cast<ULONG>(number), other));
  KX_REQUIRE(!other.empty(), E_FAIL);
  return KxHandOutMade(Rows().GetRow(other), KX_IID_AND_OUT(result));
}

HRESULT CKxqFormTableRow::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  return KxGetNamedCompanion(this, Factory(), result);
}

// CKxqFormTableCell

HRESULT CKxqFormTableCell::CheckCurrent() {
  return KxRequireCurrent(*this, stamp_, Owner().Now(), L"cell");
}

HRESULT CKxqFormTableCell::Locate(IKxTableService*& service, RDxFamilyTable*& table) {
  KX_TRY(Owner().GetTableService(service));
  table = Owner().GetActiveTable();
  return table ? S_OK : E_FAIL;
}

HRESULT CKxqFormTableCell::get_Parent(qFormFactory** result) {
  KX_CLEAR_OUT(result);
  KX_TRY(CheckCurrent());
  return KxHandOut(&Owner(), result);
}

// Reads the text as the member's own design sees it when the row has been bound to one, and
// otherwise as the table stores it. The binding is set by get_Row of the member object.
HRESULT CKxqFormTableCell::get_Value(BSTR* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_TRY(CheckCurrent());
  const CComPtr<CKxqFormTableRows> rows = Owner().GetTableRows();
  CComPtr<CKxqFormTableRow> row;
  // The row object is needed only for its bound design. If the row number no longer leads to a
  // row, the call fails here.
  KX_REQUIRE(rows && SUCCEEDED(rows->GetRowOfNumber(key_.row, row)), E_FAIL);
  IKxTableService* service = nullptr;
  RDxFamilyTable* table = nullptr;
  KX_TRY(Locate(service, table));
  std::wstring text;
  const RSeIDed* design = row->BoundDesign();
  // A failed read from the bound design is not reported; the table's own text is used instead, and
  // only a failure there reaches the client.
  if (!design || FAILED(service->ReadFamilyMemberCell(*design, *table, HostCell(key_), text)))
    KX_TRY(service->ReadFamilyCell(*table, HostCell(key_), text));
  return KxTableTextOut(text, result);
}

// Writes a new text after three tests: it is not empty, the cell is current, and the service does
// not call the cell read-only.
HRESULT CKxqFormTableCell::put_Value(BSTR text) {
  KX_REQUIRE(!BstrView(text).empty(),
             KxRefuseArgument(E_INVALIDARG, L"Value", KxArgumentFault::kEmpty));
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  RDxFamilyTable* table = nullptr;
  KX_TRY(Locate(service, table));
  bool readOnly = false;
  KX_TRY(service->IsFamilyCellReadOnly(*table, HostCell(key_), readOnly));
  KX_REQUIRE(!readOnly, E_FAIL);
  CComBSTR present;
  // A text equal to the present one, ignoring case, counts as no change: over Bolt, writing BOLT
  // returns S_OK and leaves the table alone. If the present value cannot be read, the write goes
  // ahead.
  if (SUCCEEDED(get_Value(&present)) && EqualsIgnoringCase(present.View(), BstrView(text)))
    return S_OK;
  return service->WriteFamilyCell(*table, HostCell(key_), BstrView(text));
}

HRESULT CKxqFormTableCell::get_Row(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  *result = key_.row;
  return S_OK;
}

HRESULT CKxqFormTableCell::get_Column(LONG* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  *result = key_.column + 1;
  return S_OK;
}

HRESULT CKxqFormTableCell::get_ReadOnly(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  RDxFamilyTable* table = nullptr;
  KX_TRY(Locate(service, table));
  bool flag = false;
  KX_TRY(service->IsFamilyCellReadOnly(*table, HostCell(key_), flag));
  return KxGetFlag(flag, result);
}

HRESULT CKxqFormTableCell::get_CellFlag(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  IKxTableService* service = nullptr;
  RDxFamilyTable* table = nullptr;
  KX_TRY(Locate(service, table));
  bool flag = false;
  KX_TRY(service->IsFamilyCellOverride(*table, HostCell(key_), flag));
  return KxGetFlag(flag, result);
}

HRESULT CKxqFormTableCell::get_BoolSetting(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  KX_TRY(CheckCurrent());
  // The cell's full coordinates are passed, so this setting belongs to the one cell and not to the
  // column's heading.
  return WithTable([&](IKxTableService& service, RDxFamilyTable& table) {
    return KxGetFamilyFlag(service, table, key_, result);
  });
}

HRESULT CKxqFormTableCell::put_BoolSetting(VARIANT_BOOL value) {
  KX_TRY(CheckCurrent());
  return WithTable([&](IKxTableService& service, RDxFamilyTable& table) {
    return KxPutFamilyFlag(service, table, key_, value);
  });
}

HRESULT CKxqFormTableCell::get_TextSetting(BSTR* result) {
  return GetText(KxFamilyText::kText, result);
}

HRESULT CKxqFormTableCell::put_TextSetting(BSTR value) {
  return PutText(KxFamilyText::kText, value);
}

HRESULT CKxqFormTableCell::get_SecondPairText(BSTR* result) {
  return GetText(KxFamilyText::kSecondPair, result);
}

HRESULT CKxqFormTableCell::put_SecondPairText(BSTR value) {
  return PutText(KxFamilyText::kSecondPair, value);
}

HRESULT CKxqFormTableCell::get_FirstPairText(BSTR* result) {
  return GetText(KxFamilyText::kFirstPair, result);
}

HRESULT CKxqFormTableCell::put_FirstPairText(BSTR value) {
  return PutText(KxFamilyText::kFirstPair, value);
}

HRESULT CKxqFormTableCell::GetText(KxFamilyText which, BSTR* result) {
  KX_CLEAR_OUT(result);
  return WithTable([&](IKxTableService& service, RDxFamilyTable& table) {
    return KxGetFamilyText(service, table, key_, which, result);
  });
}

// Serves the three text properties of a cell. The rule that one pair text clears the other applies
// within this cell's settings only.
HRESULT CKxqFormTableCell::PutText(KxFamilyText which, BSTR value) {
  return WithTable([&](IKxTableService& service, RDxFamilyTable& table) {
    return KxPutFamilyText(service, table, key_, which, value);
  });
}

HRESULT CKxqFormTableColumn::GetText(KxFamilyText which, BSTR* result) {
  KX_CLEAR_OUT(result);
  return WithColumn([&](IKxTableService& service, RDxFamilyTable& table, ULONG column) {
    return KxGetFamilyText(service, table, {0, static_cast<LONG>(column)}, which, result);
  });
}

// Works like the cell's version but on row 0, so the text is stored with the heading and the cells
// below keep their own settings.
HRESULT CKxqFormTableColumn::PutText(KxFamilyText which, BSTR value) {
  return WithColumn([&](IKxTableService& service, RDxFamilyTable& table, ULONG column) {
    return KxPutFamilyText(service, table, {0, static_cast<LONG>(column)}, which, value);
  });
}
