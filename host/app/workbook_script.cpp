/*
 * Lets scripts write and read single cells of workbooks known by file name. Both members refuse an
 * unreadable cell address before they touch a cell.
 */
#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "app/application.h"
#include "paramcore/parameters/workbook.h"
#include "platform/atl/com_bstr.h"

namespace {

HRESULT RefuseCell() {
  return KxRefuseArgument(E_INVALIDARG, L"cell", KxArgumentFault::kWrongKind,
                          L"the address of a cell, as B2");
}

}  // namespace

HRESULT CKxApplication::SetWorkbookCell(BSTR fileName, BSTR cell, BSTR text) {
  const auto address = RDxCellAddress::Parse(BstrView(cell));
  KX_REQUIRE(!BstrView(fileName).empty(),
             KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kEmpty));
  KX_REQUIRE(address, RefuseCell());
  // Writing opens the workbook by name, whereas reading only looks for one and refuses a name that
  // finds none.
  RDxWorkbook& workbook = RDxWorkbook::Open(std::wstring(BstrView(fileName)));
  workbook.SetCell(*address, std::wstring(BstrView(text)));
  return S_OK;
}

HRESULT CKxApplication::GetWorkbookCell(BSTR fileName, BSTR cell, BSTR* text) {
  KX_CLEAR_OUT(text);
  const auto address = RDxCellAddress::Parse(BstrView(cell));
  const RDxWorkbook* workbook = RDxWorkbook::Find(std::wstring(BstrView(fileName)));
  // The address is judged before the workbook, so a call that is wrong in both is refused for its
  // cell.
  KX_REQUIRE(address, RefuseCell());
  KX_REQUIRE(workbook, KxFailBecause(E_INVALIDARG, L"fileName names no workbook"));
  return CopyToBstr(workbook->GetCell(*address), text);
}
