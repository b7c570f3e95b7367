#include <algorithm>
#include <cwctype>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "paramcore/factory/parameter_factory.h"
#include "paramcore/parameters/external_folder.h"
#include "paramcore/parameters/spreadsheet_file.h"
#include "paramcore/parameters/workbook.h"
#include "tablemodel/family_table.h"

namespace {

bool HasExtension(std::wstring_view fileName, std::wstring_view extension) {
  const std::size_t dot = fileName.find_last_of(L'.');
  const std::size_t slash = fileName.find_last_of(L"\\/");
  if (dot == std::wstring_view::npos || (slash != std::wstring_view::npos && slash > dot))
    return false;
  const std::wstring_view own = fileName.substr(dot);
  return own.size() == extension.size() &&
         std::equal(own.begin(), own.end(), extension.begin(),
                    [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

}  // namespace

HRESULT KxParameterFactory::AddParameterTable(Text fileName, Text startCell, bool linked,
                                              RDxExternalParamFolder*& table) {
  table = nullptr;
  RDxExternalParamFolder* created = nullptr;
  KX_TRY(root_.Transact(L"Add Parameter Table", [&] {
    created = root_.Create<RDxExternalParamFolder>(linked);
    return created->Read(fileName, startCell);
  }));
  table = created;
  return S_OK;
}

HRESULT KxParameterFactory::SetParameterTableFileName(RDxExternalParamFolder& table,
                                                      Text fileName) {
  return Edit(table, [&] { return table.Read(fileName, table.GetStartCell()); });
}

HRESULT KxParameterFactory::SetParameterTableStartCell(RDxExternalParamFolder& table,
                                                       Text startCell) {
  return Edit(table, [&] {
    const HRESULT set = table.SetStartCell(startCell);
    KX_REQUIRE(set != E_INVALIDARG, KxRefuseArgument(set, L"StartCell", KxArgumentFault::kWrongKind,
                                                     L"the address of a cell, as B2"));
    return set;
  });
}

HRESULT KxParameterFactory::ParameterTableCommand(RDxExternalParamFolder& table) {
  return Edit(table, [&] { return table.Delete(); });
}

HRESULT KxParameterFactory::ParameterTableQuery(const RDxExternalParamFolder& table,
                                                std::wstring& rows) {
  rows = table.GetRowsText();
  return S_OK;
}

HRESULT KxParameterFactory::ExportParameterTable(const RDxExternalParamFolder& table,
                                                 Text fileName) {
  RDxWorkbook::Open(fileName) = table.GetWorkbook();
  return S_OK;
}

HRESULT KxParameterFactory::ExportMemberTable(const RSeIDed& table, Text fileName) {
  const auto* family = KxMetaCast<RDxFamilyTable>(&table);
  KX_REQUIRE(family && !fileName.empty(), E_INVALIDARG);
  KxSpreadsheetRows rows(family->NumRows());
  for (ULONG row = 0; row < family->NumRows(); ++row) {
    for (ULONG column = 0; column < family->NumCols(); ++column)
      rows[row].push_back(family->GetField(row, column));
  }
  return ExportTableRows(rows, fileName);
}

HRESULT KxParameterFactory::ExportTableRows(const std::vector<std::vector<std::wstring>>& rows,
                                            Text fileName) {
  KX_REQUIRE(!fileName.empty(), E_INVALIDARG);
  if (HasExtension(fileName, L".xls"))
    return E_NOTIMPL;
  const std::wstring name(fileName);
  if (HasExtension(fileName, L".xlsx"))
    KX_TRY(KxWriteSpreadsheetFile(name, rows));
  RDxWorkbook& workbook = RDxWorkbook::Open(name);
  workbook = RDxWorkbook();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    for (std::size_t column = 0; column < rows[row].size(); ++column)
      workbook.SetCell({static_cast<int>(row), static_cast<int>(column)}, rows[row][column]);
  }
  return S_OK;
}

HRESULT KxParameterFactory::GetMemberTableSpreadsheet(const RSeIDed& table,
                                                      IDispatch** spreadsheet) {
  KX_REQUIRE(spreadsheet, E_INVALIDARG);
  *spreadsheet = nullptr;
  KX_REQUIRE(KxMetaCast<RDxFamilyTable>(&table), E_INVALIDARG);
  return E_NOTIMPL;
}
