#include "app/application.h"
#include "paramcore/parameters/workbook.h"
#include "platform/atl/com_bstr.h"

HRESULT CKxApplication::SetWorkbookCell(BSTR fileName, BSTR cell, BSTR text) {
  const auto address = RDxCellAddress::Parse(BstrView(cell));
  KX_REQUIRE(address && !BstrView(fileName).empty(), E_INVALIDARG);
  RDxWorkbook& workbook = RDxWorkbook::Open(std::wstring(BstrView(fileName)));
  workbook.SetCell(*address, std::wstring(BstrView(text)));
  return S_OK;
}

HRESULT CKxApplication::GetWorkbookCell(BSTR fileName, BSTR cell, BSTR* text) {
  KX_CLEAR_OUT(text);
  const auto address = RDxCellAddress::Parse(BstrView(cell));
  const RDxWorkbook* workbook = RDxWorkbook::Find(std::wstring(BstrView(fileName)));
  KX_REQUIRE(address && workbook, E_INVALIDARG);
  return CopyToBstr(workbook->GetCell(*address), text);
}
