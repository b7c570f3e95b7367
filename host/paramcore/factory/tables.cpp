#include "apikit/early_return.h"
#include "paramcore/factory/parameter_factory.h"
#include "paramcore/parameters/external_folder.h"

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
  return Edit(table, [&] { return table.SetStartCell(startCell); });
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
