#include "app/key_service.h"

#include "apikit/make_object.h"
#include "apikit/occurrence.h"
#include "apikit/reference_key.h"
#include "app/automation_objects.h"
#include "basekit/byte_stream.h"
#include "dsgmodel/occurrence_path.h"
#include "objpaths/pathed_object.h"
#include "objstore/database.h"

// The body of a proxy's key: the length of its path, the object id of each instance on the path,
// and then the whole key of the native object.

namespace {

class KeyService final : public IKxKeyService {
 public:
  explicit KeyService(RSeDatabase& database) : database_(database) {}

  HRESULT MakeProxyKey(LONG keyContext, IKxReferenceKey* native, IKxComponentOccurrence* occurrence,
                       ULONG* size, BYTE** key) override {
    KX_REQUIRE(native && occurrence, E_INVALIDARG);

    FBxPath path;
    KxOwnedKey nativeKey;
    KX_TRY(occurrence->GetPath(&path));
    KX_TRY(native->get_Key(keyContext, nativeKey.SizeOut(), nativeKey.BytesOut()));

    UTxByteWriter body;
    WritePath(RDxOccurrenceUtil::GetPath(path), body);
    body.WriteBytes(nativeKey.Bytes());
    return KxRSe::WriteKey(KxRSe::KeyForm::kProxy, KxRSe::KeyKind::kPlain, body.Bytes(), size, key);
  }

  HRESULT BindKey(KxKeyBytes key, REFIID iid, void** result) override {
    KX_CLEAR_OUT(result);

    KxRSe::KeyHeader header;
    KxKeyBytes body;
    if (FAILED(KxRSe::ReadKey(key, KxRSe::KeyForm::kProxy, header, body)))
      return BindNativeKey(key, FBxPath(), iid, result);

    UTxByteReader reader(body);
    FBxPath path;
    KX_TRY(ReadPath(reader, path));
    return BindNativeKey(reader.Rest(), path, iid, result);
  }

 private:
  static void WritePath(const RDxOccurrencePath& path, UTxByteWriter& writer) {
    writer.Write(static_cast<std::uint32_t>(path.GetInstances().size()));
    for (const RSeRefBase& instance : path.GetInstances())
      writer.Write(instance.ObjID());
  }

  HRESULT ReadPath(UTxByteReader& reader, FBxPath& path) const {
    std::uint32_t length = 0;
    std::vector<RSeObjID> ids;
    KX_REQUIRE(reader.Read(length) && length > 0 && reader.ReadList(length, ids), E_INVALIDARG);

    RDxOccurrencePath found;
    const RSeDatabase* database = &database_;
    for (const RSeObjID id : ids) {
      auto* instance = KxMetaCast<RDxComponentInstance>(database->Find(id));
      KX_REQUIRE(instance && instance->GetComponent(), E_FAIL);
      found.Append(instance);
      database = instance->GetComponent()->Database();
    }
    path = found.ConvertTo();
    return S_OK;
  }

  HRESULT BindNativeKey(KxKeyBytes key, const FBxPath& path, REFIID iid, void** result) const {
    RSeDatabase* database = path.IsNull() ? &database_ : path.End();
    CComPtr<_IKxCalvoraPvtFactory> factory;
    FBxPathedObject native;
    KX_TRY(KxGetPrivateFactory(database, &factory));
    // A pick on a mesh has a key of its own form, which names the body and the pick.
    KxRSe::KeyHeader header;
    KxKeyBytes body;
    if (SUCCEEDED(KxRSe::ReadKey(key, KxRSe::KeyForm::kMeshPick, header, body))) {
      KX_TRY(factory->GetMeshObjectFromKey(static_cast<ULONG>(key.size()), key.data(), database,
                                           &native));
    } else {
      KX_TRY(factory->BindReferenceKey(static_cast<ULONG>(key.size()), key.data(), database, 0,
                                       &native));
    }
    return KxGetAutomationObject(native.SeenThrough(path), iid, result);
  }

  RSeDatabase& database_;
};

}  // namespace

std::shared_ptr<IKxKeyService> KxMakeKeyService(RSeDatabase& database) {
  return std::make_shared<KeyService>(database);
}
