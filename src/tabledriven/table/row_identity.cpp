/*
 * Builds paths from a text or a number with a type code, and turns such paths into reference keys
 * and companions. Both path makers get the database through one helper and clear their result
 * before that can fail, so a failed lookup leaves a null path. The key maker needs no factory,
 * because the path carries its own database. The companion maker asks the named object for its
 * path and borrows the service from the factory.
 */
#include "tabledriven/table/row_identity.h"

#include "apikit/companion_service.h"
#include "apikit/keys.h"
#include "core/factory/private_factory.h"
#include "idl/components.h"
#include "objpaths/pathed_object.h"

namespace {

// The database that names the document's rows and states, while the document tells its
// representation.
HRESULT GetNamingDatabase(const CCalvoraPvtFactory* factory, RSeDatabase*& database) {
  database = nullptr;
  KX_REQUIRE(factory && factory->DocumentSupport(), E_FAIL);
  // The representation is used for nothing but this check: a document that cannot give one gets no
  // names, even if its database could be reached.
  UFKxRep* representation = nullptr;
  KX_TRY(factory->DocumentSupport()->GetRepresentation(&representation));
  KX_REQUIRE(representation, E_FAIL);
  KX_REQUIRE(SUCCEEDED(factory->GetDatabase(database)) && database, E_FAIL);
  return S_OK;
}

}  // namespace

HRESULT KxGetRowPath(const CCalvoraPvtFactory* factory, const std::wstring& text, LONG type,
                     FBxPathedObject* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = FBxPathedObject();
  RSeDatabase* database = nullptr;
  KX_TRY(GetNamingDatabase(factory, database));
  // Tested after the database, so a failure to tell the representation is what the caller sees
  // even when the text is empty too.
  KX_REQUIRE(!text.empty(), E_FAIL);
  *result = FBxPathedObject(FBxStrIDObject(*database, text, type));
  return S_OK;
}

// Takes any id, 0 included; there is no counterpart to the empty-text check.
HRESULT KxGetIdPath(const CCalvoraPvtFactory* factory, std::uint32_t id, LONG type,
                    FBxPathedObject* result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = FBxPathedObject();
  RSeDatabase* database = nullptr;
  // A state wants its document's representation, whatever keeps the document from telling it.
  KX_REQUIRE(SUCCEEDED(GetNamingDatabase(factory, database)), E_FAIL);
  *result = FBxPathedObject(FBxIntIDObject(*database, id, type));
  return S_OK;
}

HRESULT KxGetNamedKey(const FBxPathedObject& path, ULONG* size, BYTE** bytes) {
  KX_REQUIRE(size && bytes, E_INVALIDARG);
  *size = 0;
  *bytes = nullptr;
  RSeDatabase* database = path.Database();
  KX_REQUIRE(!path.IsNull() && database, E_FAIL);
  // The two casts tell the id kinds apart, and the key is made from the id's own type and value,
  // with no look at the model.
  if (const FBxStrIDObject* named = path.Object()->FBxStrIDObj())
    return KxRSe::MakeTextKey(*database, named->Type(), named->ID(), size, bytes);
  if (const FBxIntIDObject* numbered = path.Object()->FBxIntIDObj())
    return KxRSe::MakeIntegerKey(*database, numbered->Type(), numbered->ID(), size, bytes);
  return E_FAIL;
}

HRESULT KxGetNamedCompanion(_IKxObjectSupport* named, const CCalvoraPvtFactory* factory,
                            Companion** result) {
  KX_REQUIRE(result, E_INVALIDARG);
  *result = nullptr;
  KX_REQUIRE(named && factory && factory->DocumentSupport(), E_FAIL);
  IKxCompanionService* service = nullptr;
  KX_TRY(factory->Borrow(&_IKxTarvelonDocumentSupport::GetCompanionService, service));
  FBxPathedObject path;
  KX_TRY(named->GetPathedObject(&path));
  CComPtr<IUnknown> companion;
  KX_TRY(
      service->MakeCompanion(path, named, static_cast<ULONG>(path.Object()->Type()), &companion));
  return KxHandOut(companion, result);
}
