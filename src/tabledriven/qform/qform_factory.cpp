/*
 * Serves automation calls on a factory whose document holds the family table, and passes the work
 * on to the table service or the parameter factory. The usual path is to fetch the design unit or
 * the active table, fetch the service, check and renumber the client's arguments, then make one
 * service call. Rows count from 1 on both sides because row 0 is the heading; columns count from 1
 * for clients and from 0 for the service. Creating a member goes one step further: the new
 * document's own private factory hands out the member object. The column, row and cell objects
 * come from holders shared by the methods here and by the table classes.
 */
#include "tabledriven/qform/qform_factory.h"

#include "apikit/argument_refusal.h"
#include "apikit/parameter_factory.h"
#include "core/arguments/texts.h"
#include "core/arguments/variants.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"
#include "idl/host.h"
#include "parameters/services.h"
#include "platform/atl/com_bstr.h"
#include "platform/text.h"
#include "tabledriven/modelstates/services.h"
#include "tabledriven/qform/qform_table.h"
#include "tabledriven/table/table_index.h"
#include "tablemodel/family_table.h"
#include "tablesvc/table_service.h"

namespace {

constexpr std::wstring_view kRow = L"row";

// Export accepts this one format code and refuses all others before it looks at the file name's
// extension.
constexpr LONG kSpreadsheetFormat = kSpreadsheetTableExport;

// The row object of the factory's table that a client passes, or null for another object.
CKxqFormTableRow* AsTableRow(IDispatch* object) {
  // The interface query alone would admit any object that answers to qFormTableRow, so the cast to
  // the concrete class decides. An object that fails either test ends as null, which
  // ReadRowArgument reports as an argument of the wrong kind.
  const CComQIPtr<qFormTableRow> row(object);
  return row ? dynamic_cast<CKxqFormTableRow*>(KxObject::From(row)) : nullptr;
}

}  // namespace

HRESULT CKxqFormFactory::GetTableService(IKxTableService*& service) const {
  return KxGetTableService(const_cast<CKxqFormFactory*>(this)->Factory(), service);
}

// Turns every failure, and a success that yields no unit, into E_FAIL. S_OK therefore guarantees a
// unit that is not null, and callers dereference it without another test.
HRESULT CKxqFormFactory::GetDesignUnit(RDxDesignUnit*& unit) {
  unit = nullptr;
  KX_REQUIRE(Factory(), E_FAIL);
  return SUCCEEDED(KxGetDesignUnit(*Factory(), unit)) && unit ? S_OK : E_FAIL;
}

// Looks the table up afresh at each call, so no table pointer outlives a change in the document.
// The service must accept the table before it is given out. A missing unit, table or service and a
// refusal by the service all end as null, and callers have to test for that.
RDxFamilyTable* CKxqFormFactory::GetActiveTable() {
  RDxDesignUnit* unit = nullptr;
  if (FAILED(GetDesignUnit(unit)))
    return nullptr;
  RDxFamilyTable* table = RDxFamilyTable::Of(unit);
  IKxTableService* service = nullptr;
  if (!table || FAILED(GetTableService(service)) || FAILED(service->AcceptFamilyTable(*table)))
    return nullptr;
  return table;
}

CComPtr<CKxqFormTableColumns> CKxqFormFactory::GetTableColumns() {
  return columns_.GetOrCreate(*this);
}

CComPtr<CKxqFormTableRows> CKxqFormFactory::GetTableRows() {
  return rows_.GetOrCreate(*this);
}

CComPtr<CKxqFormTableCell> CKxqFormFactory::GetCell(KxCellKey key) {
  // The time is read once, so the cache lookup and the stamp of a newly made cell agree. The cell
  // later compares that stamp with Now() before it answers.
  const std::uint64_t now = Now();
  return cells_.Get(key, now, [&] { return KxNew<CKxqFormTableCell>(*this, key, now); });
}

// The factory's parent is its document itself; a member's is the definition of its part.
HRESULT CKxqFormFactory::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory() && Factory()->DocumentSupport(), E_FAIL);
  // QueryInterface adds a reference, which belongs to the caller.
  return Factory()->DocumentSupport()->QueryInterface(IidOf<IDispatch>(),
                                                      reinterpret_cast<void**>(result));
}

// Turns the client's row argument into a row number. Left out gives -1, text is looked up as a row
// name, an object must be a row of the table class, and anything else is converted to a number.
// For example, 3 stays 3, because row 0 is the heading and members start at 1, while 0 is refused
// as out of range.
HRESULT CKxqFormFactory::ReadRowArgument(const VARIANT& row, bool custom, LONG& number) {
  number = -1;
  if (KxIsIndexLeftOut(row))
    return S_OK;
  KxTableIndex index;
  if (KxIsTableText(row)) {
    // A null text is refused before conversion and an empty one after it, so the search never runs
    // without a name.
    KX_REQUIRE(!KxIsNullText(row), KxRefuseArgument(E_INVALIDARG, kRow, KxArgumentFault::kEmpty));
    std::wstring name;
    KX_TRY(KxConvertVariant(row, name));
    KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, kRow, KxArgumentFault::kEmpty));
    IKxTableService* service = nullptr;
    KX_TRY(GetTableService(service));
    RDxDesignUnit* unit = nullptr;
    KX_TRY(GetDesignUnit(unit));
    return service->FindFamilyRow(*unit, name, number);
  }
  // Masking out VT_BYREF lets a row object passed by reference take the same path as one passed by
  // value.
  if ((row.vt & ~VT_BYREF) == VT_DISPATCH) {
    CComPtr<IDispatch> object;
    KX_TRY(KxConvertVariant(row, object));
    KX_REQUIRE(object, KxRefuseArgument(E_FAIL, kRow, KxArgumentFault::kNotGiven));
    CKxqFormTableRow* tableRow = AsTableRow(object);
    KX_REQUIRE(tableRow, KxRefuseArgument(E_INVALIDARG, kRow, KxArgumentFault::kWrongKind,
                                          L"a row of the table, its name or its number"));
    KX_REQUIRE(SUCCEEDED(tableRow->get_Index(&number)), E_FAIL);
    // A row object may report 0 when a custom member is being made, but must report at least 1 for
    // a standard one. Plain numbers do not get this allowance: they must be 1 or more in both
    // cases.
    KX_REQUIRE(custom ? number >= 0 : number >= 1, E_FAIL);
    return S_OK;
  }
  KX_TRY(KxConvertVariant(row, number));
  KX_REQUIRE(number >= 1,
             KxRefuseArgument(E_INVALIDARG, kRow, KxArgumentFault::kOutOfRange, L"1 or more"));
  return S_OK;
}

// Makes a member straight from a row, which only a factory that is not custom allows. A document
// without a table counts as not custom, so it passes that first test and is refused further down,
// when GetActiveTable gives null.
HRESULT CKxqFormFactory::CreateMember(VARIANT row, qFormMember** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  VARIANT_BOOL custom = VARIANT_FALSE;
  KX_TRY(get_IsCustomFactory(&custom));
  KX_REQUIRE(custom == VARIANT_FALSE, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  RDxDesignUnit* unit = nullptr;
  KX_TRY(GetDesignUnit(unit));
  KxFamilyMemberRequest request;
  KX_TRY(ReadRowArgument(row, false, request.row));
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  return MakeMember(*service, *table, request, true, result);
}

// The counterpart of CreateMember for custom factories, where the client also names the file and
// may give its own values. All the arguments are read and checked before MakeMember is called, so
// a bad file name, row or value array is refused while no document has been created yet.
HRESULT CKxqFormFactory::CreateCustomMember(BSTR fileName, VARIANT row, VARIANT customValues,
                                            qFormMember** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  VARIANT_BOOL custom = VARIANT_FALSE;
  KX_TRY(get_IsCustomFactory(&custom));
  KX_REQUIRE(custom != VARIANT_FALSE, E_FAIL);
  KX_REQUIRE(!BstrView(fileName).empty(), E_INVALIDARG);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  RDxDesignUnit* unit = nullptr;
  KX_TRY(GetDesignUnit(unit));
  KxFamilyMemberRequest request;
  KX_TRY(ReadRowArgument(row, true, request.row));
  request.fileName = std::wstring(BstrView(fileName));
  KX_TRY(service->CheckMemberFileName(request.fileName));
  KX_TRY(KxReadCustomValues(customValues, request.customValues));
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  return MakeMember(*service, *table, request, false, result);
}

// Has the service create the member's document, then asks that document's private factory, not
// this one, for the member object. Both creation methods end here, and the standard flag only
// selects which extra check applies.
HRESULT CKxqFormFactory::MakeMember(IKxTableService& service, RDxFamilyTable& table,
                                    const KxFamilyMemberRequest& request, bool standard,
                                    qFormMember** result) {
  CComPtr<HostDocument> member;
  KX_TRY(service.CreateFamilyMember(table, request, &member));
  const CComQIPtr<_IKxTarvelonDocumentSupport> document(member);
  KX_REQUIRE(document, E_FAIL);
  // A custom member was given a file name by the client, so its document must now report a full
  // name that is not empty. A standard member skips this and is instead checked for object support
  // on its factory.
  if (!standard) {
    CComBSTR name;
    KX_REQUIRE(SUCCEEDED(member->get_FullFileName(&name)) && !name.View().empty(), E_FAIL);
  }
  CComPtr<_IKxCalvoraPvtFactory> factory;
  KX_TRY(document->GetPrivateFactory(&factory));
  KX_REQUIRE(!standard || CComQIPtr<_IKxObjectSupport>(factory), E_FAIL);
  return factory->GetqFormMember(KX_IID_AND_OUT(result));
}

HRESULT KxReadCustomValues(const VARIANT& values, std::vector<std::wstring>& texts) {
  texts.clear();
  if (KxIsIndexLeftOut(values))
    return S_OK;
  // The type must match exactly, so an array passed by reference or an array of variants is
  // refused with E_INVALIDARG. The pointer is tested before SafeArrayGetDim uses it.
  KX_REQUIRE(
      values.vt == (VT_ARRAY | VT_BSTR) && values.parray && SafeArrayGetDim(values.parray) == 1,
      E_INVALIDARG);
  LONG lower = 0;
  LONG upper = -1;
  KX_REQUIRE(SUCCEEDED(SafeArrayGetLBound(values.parray, 1, &lower)) &&
                 SUCCEEDED(SafeArrayGetUBound(values.parray, 1, &upper)),
             E_INVALIDARG);
  // The array's own bounds are used because automation arrays need not start at 0. Bounds 1 to 3
  // give three texts in order; an empty array has an upper bound one below the lower, so the loop
  // does not run and the result is an empty list.
  for (LONG index = lower; index <= upper; ++index) {
    // SafeArrayGetElement copies the string and leaves the copy to the caller, so each pass needs
    // a fresh holder that frees it.
    CComBSTR text;
    KX_TRY(SafeArrayGetElement(values.parray, &index, &text));
    texts.emplace_back(text.View());
  }
  return S_OK;
}

// Reads the table directly instead of through GetActiveTable, so a document without a table
// answers false and does not fail. Both creation methods rely on this answer to choose or refuse
// their path.
HRESULT CKxqFormFactory::get_IsCustomFactory(VARIANT_BOOL* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = VARIANT_FALSE;
  RDxDesignUnit* unit = nullptr;
  KX_TRY(GetDesignUnit(unit));
  const RDxFamilyTable* table = RDxFamilyTable::Of(unit);
  return KxGetFlag(table && table->IsCustom(), result);
}

HRESULT CKxqFormFactory::get_DefaultRow(qFormTableRow** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  LONG number = 0;
  KX_TRY(service->GetFamilyDefaultRow(*table, number));
  const CComPtr<CKxqFormTableRows> rows = GetTableRows();
  KX_REQUIRE(rows, E_FAIL);
  // The service's number is passed on unchanged, since get_Item also counts member rows from 1. A
  // number outside the table is refused there.
  return rows->get_Item(number, result);
}

HRESULT CKxqFormFactory::put_DefaultRow(qFormTableRow* row) {
  KX_REQUIRE(row, KxRefuseArgument(E_INVALIDARG, L"DefaultRow", KxArgumentFault::kNotGiven));
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  const CComQIPtr<_IKxObjectSupport> support(row);
  LONG number = 0;
  // The number must be at least 1, because 0 is the heading row and the service takes the number
  // unsigned.
  KX_REQUIRE(support && SUCCEEDED(row->get_Index(&number)) && number >= 1, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->SetFamilyDefaultRow(*table, static_cast<ULONG>(number));
}

HRESULT CKxqFormFactory::UpdateDesign() {
  RDxDesignUnit* unit = nullptr;
  KX_TRY(GetDesignUnit(unit));
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->UpdateFamilyDesign(*unit);
}

HRESULT CKxqFormFactory::get_TableColumns(qFormTableColumns** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  const CComPtr<CKxqFormTableColumns> columns = GetTableColumns();
  KX_REQUIRE(columns, E_FAIL);
  return KxHandOut(columns, result);
}

HRESULT CKxqFormFactory::get_TableRows(qFormTableRows** result) {
  KX_REQUIRE(result, E_FAIL);
  *result = nullptr;
  const CComPtr<CKxqFormTableRows> rows = GetTableRows();
  KX_REQUIRE(rows, E_FAIL);
  return KxHandOut(rows, result);
}

HRESULT CKxqFormFactory::get_TableSpreadsheet(IDispatch** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(Factory() && table, E_FAIL);
  IKxParameterFactory* parameters = nullptr;
  KX_TRY(Factory()->GetParameterFactory(parameters));
  return parameters->GetMemberTableSpreadsheet(*table, result);
}

HRESULT CKxqFormFactory::get_TableText(BSTR* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  RDxDesignUnit* unit = nullptr;
  KX_TRY(GetDesignUnit(unit));
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  std::wstring text;
  KX_TRY(service->GetFamilyTableText(*unit, text));
  // The text is built by the service from the design unit, so this property does not go through
  // GetActiveTable as the spreadsheet property does.
  return KxTableTextOut(text, result);
}

HRESULT CKxqFormFactory::get_ModeSetting(LONG* result) {
  KX_REQUIRE(result, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->GetModeSetting(*result);
}

HRESULT CKxqFormFactory::put_ModeSetting(LONG mode) {
  // Only the two known modes reach the service; any other code is refused here as unknown.
  KX_REQUIRE(mode == kModelStatesFirstMode || mode == kModelStatesSecondMode,
             KxRefuseArgument(E_INVALIDARG, L"ModeSetting", KxArgumentFault::kUnknownCode));
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  return service->SetModeSetting(mode);
}

HRESULT CKxqFormFactory::get_FactoryOptions(FactoryOptions** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(Factory() && table, E_FAIL);
  return Factory()->GetFactoryOptions(table, KX_IID_AND_OUT(result));
}

// Shared by the three designated column properties, which pass 0, 1 or 2 to say which one they
// mean. The service answers with a zero-based index, and get_Item expects a position from 1, so
// index 4 is fetched as column 5.
HRESULT CKxqFormFactory::GetDesignatedColumn(int which, qFormTableColumn** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  LONG index = -1;
  KX_TRY(service->GetDesignatedColumn(*table, which, index));
  // No column designated is a normal answer, so the caller gets S_OK with a null result.
  if (index == -1)
    return S_OK;
  const CComPtr<CKxqFormTableColumns> columns = GetTableColumns();
  KX_REQUIRE(columns, E_FAIL);
  return columns->get_Item(index + 1, result);
}

// Stores the choice as a zero-based index: a column that reports 3 is sent as 2. A null column is
// valid input and is sent as -1, the value that GetDesignatedColumn reads back as none.
HRESULT CKxqFormFactory::PutDesignatedColumn(int which, qFormTableColumn* column) {
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(table, E_FAIL);
  IKxTableService* service = nullptr;
  KX_TRY(GetTableService(service));
  LONG index = 0;
  if (column)
    KX_REQUIRE(SUCCEEDED(column->get_Index(&index)) && index >= 0, E_FAIL);
  return service->SetDesignatedColumn(*table, which, column ? index - 1 : -1);
}

HRESULT CKxqFormFactory::get_DesignatedColumn1(qFormTableColumn** result) {
  return GetDesignatedColumn(0, result);
}

HRESULT CKxqFormFactory::put_DesignatedColumn1(qFormTableColumn* column) {
  return PutDesignatedColumn(0, column);
}

HRESULT CKxqFormFactory::get_DesignatedColumn2(qFormTableColumn** result) {
  return GetDesignatedColumn(1, result);
}

HRESULT CKxqFormFactory::put_DesignatedColumn2(qFormTableColumn* column) {
  return PutDesignatedColumn(1, column);
}

HRESULT CKxqFormFactory::get_DesignatedColumn3(qFormTableColumn** result) {
  return GetDesignatedColumn(2, result);
}

HRESULT CKxqFormFactory::put_DesignatedColumn3(qFormTableColumn* column) {
  return PutDesignatedColumn(2, column);
}

HRESULT CKxqFormFactory::Export(BSTR fileName, LONG format) {
  const std::wstring name(BstrView(fileName));
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kEmpty));
  KX_REQUIRE(format == kSpreadsheetFormat,
             KxRefuseArgument(E_INVALIDARG, L"format", KxArgumentFault::kUnknownCode));
  // A dot counts as an extension only after the last slash. In v1.2\table the last dot is at 2 and
  // the slash at 4, so there is none and the name is refused. The comparison ignores case, so
  // table.XLSX passes, while table.xlsx.bak is judged by .bak and fails.
  const std::size_t dot = name.find_last_of(L'.');
  const std::size_t slash = name.find_last_of(L"\\/");
  const bool hasExtension =
      dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
  // The test of hasExtension must come first, because substr throws when the dot position is npos.
  KX_REQUIRE(hasExtension && EqualsIgnoringCase(std::wstring_view(name).substr(dot), L".xlsx"),
             KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kWrongKind,
                              L"the name of a .xlsx file"));
  RDxFamilyTable* table = GetActiveTable();
  KX_REQUIRE(table && Factory(), E_FAIL);
  IKxParameterFactory* parameters = nullptr;
  KX_TRY(Factory()->GetParameterFactory(parameters));
  return parameters->ExportMemberTable(*table, name);
}

// CKxqFormMemberBase::get_Row also comes through here, with the parent's private factory, to reach
// the parent's row collection.
HRESULT KxGetqFormFactory(CCalvoraPvtFactory& factory, CComPtr<CKxqFormFactory>& kept) {
  return factory.PerDocument(kept);
}
