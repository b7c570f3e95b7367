#include "parameters/tables/parameter_table.h"

#include "apikit/argument_refusal.h"
#include "apikit/file_references.h"
#include "idl/parameters/collections.h"
#include "parameters/collections/collection.h"
#include "parameters/services.h"
#include "platform/text.h"

namespace {

// The parameters of one table.
class CKxTableParameters final
    : public CKxParametersCollection<TableParameters, TableParameter, kTableParametersObject> {
 public:
  explicit CKxTableParameters(CKxParameterTable& table) : CKxParametersCollection(table) {}

 private:
  HRESULT ListItems(Entries& parameters) override {
    RDxExternalParamFolder* folder = nullptr;
    KX_TRY(OwnerAs<CKxParameterTable>().GetFolder(folder));
    parameters = folder->GetRDxParameters();
    return S_OK;
  }
};

bool IsWorkbookName(std::wstring_view fileName) {
  const std::wstring folded = FoldCase(fileName);
  return folded.ends_with(L".xlsx") || folded.ends_with(L".xls");
}

}  // namespace

HRESULT CKxParameterTable::GetFolder(RDxExternalParamFolder*& folder) const {
  // A table that is gone answers as a detached one does.
  folder = NodeAs<RDxExternalParamFolder>();
  return folder ? S_OK : KxFailGone(E_UNEXPECTED);
}

template <class Operation, class... Arguments>
HRESULT CKxParameterTable::CallWithFolder(Operation operation, Arguments&&... arguments) {
  RDxExternalParamFolder* folder = nullptr;
  KX_TRY(GetFolder(folder));
  return KxCallParameterFactory(*Factory(), operation, *folder, arguments...);
}

HRESULT CKxParameterTable::get_Parent(IDispatch** parent) {
  return KxGetTableParent(*Factory(), parent);
}

HRESULT CKxParameterTable::get_CompanionObject(IUnknown** result) {
  return KxGetCompanionAs(*this, kParameterTableObject, result);
}

HRESULT CKxParameterTable::get_TableParameters(TableParameters** result) {
  KX_CLEAR_OUT(result);
  RDxExternalParamFolder* folder = nullptr;
  KX_TRY(GetFolder(folder));
  return KxHandOut(KxNew<CKxTableParameters>(*this), result);
}

HRESULT CKxParameterTable::get_Linked(VARIANT_BOOL* linked) {
  KX_CLEAR_OUT(linked);
  RDxExternalParamFolder* folder = nullptr;
  KX_TRY(GetFolder(folder));
  return KxGetFlag(folder->IsLinked(), linked);
}

HRESULT CKxParameterTable::get_FileName(BSTR* fileName) {
  KX_CLEAR_OUT(fileName);
  RDxExternalParamFolder* folder = nullptr;
  KX_TRY(GetFolder(folder));
  return CopyToBstr(folder->GetFileName(), fileName);
}

HRESULT CKxParameterTable::put_FileName(BSTR fileName) {
  KX_REQUIRE(fileName, KxRefuseArgument(E_INVALIDARG, L"FileName", KxArgumentFault::kNotGiven));
  return CallWithFolder(&IKxParameterFactory::SetParameterTableFileName, KxServiceText(fileName));
}

HRESULT CKxParameterTable::get_StartCell(BSTR* cell) {
  KX_CLEAR_OUT(cell);
  RDxExternalParamFolder* folder = nullptr;
  KX_TRY(GetFolder(folder));
  return CopyToBstr(folder->GetStartCell(), cell);
}

HRESULT CKxParameterTable::put_StartCell(BSTR cell) {
  KX_REQUIRE(cell, KxRefuseArgument(E_INVALIDARG, L"StartCell", KxArgumentFault::kNotGiven));
  KX_REQUIRE(!BstrView(cell).empty(),
             KxRefuseArgument(E_FAIL, L"StartCell", KxArgumentFault::kEmpty));
  return CallWithFolder(&IKxParameterFactory::SetParameterTableStartCell, KxServiceText(cell));
}

HRESULT CKxParameterTable::get_ReferencedFileDescriptor(IDispatch** result) {
  KX_CLEAR_OUT(result);
  RDxExternalParamFolder* folder = nullptr;
  KX_TRY(GetFolder(folder));
  KX_REQUIRE(folder->IsLinked(), S_OK);
  return KxFileRefUtil::FileRefPvtFactory(folder->GetFileName(), KX_IID_AND_OUT(result));
}

HRESULT CKxParameterTable::RunTableCommand() {
  return CallWithFolder(&IKxParameterFactory::ParameterTableCommand);
}

HRESULT CKxParameterTable::QueryTable(BSTR* rows) {
  KX_CLEAR_OUT(rows);
  std::wstring text;
  KX_TRY(CallWithFolder(&IKxParameterFactory::ParameterTableQuery, text));
  return CopyToBstr(text, rows);
}

HRESULT CKxParameterTable::Export(BSTR fileName, ParameterTableFormatEnum format) {
  KX_REQUIRE(format == kWorkbookTableFormat,
             KxRefuseArgument(E_INVALIDARG, L"format", KxArgumentFault::kUnknownCode));
  KX_REQUIRE(IsWorkbookName(BstrView(fileName)),
             KxRefuseArgument(E_INVALIDARG, L"fileName", KxArgumentFault::kWrongKind,
                              L"the name of a .xlsx or .xls file"));
  return CallWithFolder(&IKxParameterFactory::ExportParameterTable, KxServiceText(fileName));
}
