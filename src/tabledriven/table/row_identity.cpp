#include "tabledriven/table/row_identity.h"

#include "apikit/companion_service.h"
#include "apikit/keys.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"
#include "objpaths/pathed_object.h"

HRESULT KxGetRowPath(const CCalvoraPvtFactory* factory, const std::wstring& text, LONG type,
                     FBxPathedObject* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = FBxPathedObject();
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  UFKxRep* representation = nullptr;
  KX_TRY(factory->DocumentSupport()->GetRepresentation(&representation));
  KX_REQUIRE(!text.empty(), E_FAIL);
  RSeDatabase* database = nullptr;
  KX_REQUIRE(SUCCEEDED(factory->GetDatabase(database)) && database, E_FAIL);
  *result = FBxPathedObject(FBxStrIDObject(*database, text, type));
  return S_OK;
}

HRESULT KxGetRowKey(const FBxPathedObject& path, ULONG* size, BYTE** bytes) {
  KX_REQUIRE(size && bytes, E_INVALIDARG);
  *size = 0;
  *bytes = nullptr;
  const FBxStrIDObject* named = path.IsNull() ? nullptr : path.Object()->FBxStrIDObj();
  RSeDatabase* database = path.Database();
  KX_REQUIRE(named && database, E_FAIL);
  return KxRSe::MakeTextKey(*database, named->Type(), named->ID(), size, bytes);
}

HRESULT KxGetRowCompanion(_IKxObjectSupport* row, const CCalvoraPvtFactory* factory,
                          Companion** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(row && factory && factory->DocumentSupport(), E_FAIL);
  IKxCompanionService* service = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetCompanionService, service));
  FBxPathedObject path;
  KX_TRY(row->GetPathedObject(&path));
  CComPtr<IUnknown> companion;
  KX_TRY(service->MakeCompanion(path, row, static_cast<ULONG>(path.Object()->Type()), &companion));
  return KxHandOut(companion, result);
}
