#include "apikit/keys.h"

#include <algorithm>
#include <vector>

#include "apikit/make_object.h"
#include "apikit/reference_key.h"
#include "basekit/byte_stream.h"
#include "objstore/database.h"
#include "platform/atl/com_safe_array.h"

// The body of an object's key is the object's id, followed by the extra bytes.

namespace KxRSe {
namespace {

static_assert(sizeof(KeyHeader) == 8);

HRESULT ReadObjectKey(KxKeyBytes key, RSeObjID& id, BoundKey& bound) {
  KeyHeader header;
  KxKeyBytes body;
  KX_TRY(ReadKey(key, KeyForm::kObject, header, body));

  UTxByteReader reader(body);
  KX_REQUIRE(reader.Read(id), E_INVALIDARG);
  bound = {.kind = header.kind, .extra = reader.Rest()};
  return S_OK;
}

HRESULT FindObject(RSeDatabase& database, KxKeyBytes key, BoundKey& bound) {
  RSeObjID id = 0;
  KX_TRY(ReadObjectKey(key, id, bound));
  bound.object = database.Find(id);
  return bound.object ? S_OK : S_FALSE;
}

}  // namespace

HRESULT WriteKey(KeyForm form, KeyKind kind, KxKeyBytes body, ULONG* size, BYTE** key) {
  KX_CLEAR_OUT(size);
  KX_CLEAR_OUT(key);

  const KeyHeader header{.form = form, .kind = kind, .bodySize = static_cast<ULONG>(body.size())};
  const ULONG total = sizeof header + header.bodySize;
  auto* block = static_cast<BYTE*>(CoTaskMemAlloc(total));
  if (!block) {
    KxNoteExhaustion();
    return E_OUTOFMEMORY;
  }

  std::memcpy(block, &header, sizeof header);
  std::ranges::copy(body, block + sizeof header);
  *size = total;
  *key = block;
  return S_OK;
}

HRESULT ReadKey(KxKeyBytes key, KeyForm form, KeyHeader& header, KxKeyBytes& body) {
  UTxByteReader reader(key);
  KX_REQUIRE(key.size() >= kMinimumKeySize && reader.Read(header), E_INVALIDARG);
  KX_REQUIRE(header.form == form && header.version == KeyHeader::kVersion, E_INVALIDARG);
  KX_REQUIRE(header.bodySize == reader.Rest().size(), E_INVALIDARG);
  body = reader.Rest();
  return S_OK;
}

bool IsDatabaseKey(KxKeyBytes key) {
  RSeObjID id = 0;
  BoundKey bound;
  return SUCCEEDED(ReadObjectKey(key, id, bound)) && RSeDatabase::NumberOf(id) == 0;
}

HRESULT MakeKey(const RSeIDed& object, ULONG* size, BYTE** key, KeyKind kind, KxKeyBytes extra) {
  KX_REQUIRE(RSe::DatabaseOf(&object) && !object.IsDeleted(), E_FAIL);
  return KxCatchAllocation([&] {
    UTxByteWriter body;
    body.Write(object.ObjID());
    body.WriteBytes(extra);
    return WriteKey(KeyForm::kObject, kind, body.Bytes(), size, key);
  });
}

namespace {

// How the key of what a database names by an id or a text starts: the id of the database's root,
// then the type code, each as 32 bits.
HRESULT WriteNamedKeyStart(RSeDatabase& database, LONG type, UTxByteWriter& body) {
  const RSeIDed* root = database.Segment().GetRoot();
  KX_REQUIRE(root && !database.IsClosed(), E_FAIL);
  body.Write(root->ObjID());
  body.Write(static_cast<std::int32_t>(type));
  return S_OK;
}

// The way back: the body of a key of that form, read past its type code, whose root must be
// this database's.
HRESULT ReadNamedKeyStart(RSeDatabase& database, KxKeyBytes key, KeyForm form, LONG& type,
                          KxKeyBytes& rest) {
  KeyHeader header;
  KxKeyBytes body;
  KX_TRY(ReadKey(key, form, header, body));
  UTxByteReader reader(body);
  RSeObjID root = 0;
  std::int32_t code = 0;
  KX_REQUIRE(reader.Read(root) && reader.Read(code), E_INVALIDARG);
  const RSeIDed* own = database.Segment().GetRoot();
  KX_REQUIRE(own && database.Find(root) == own, E_FAIL);
  type = code;
  rest = reader.Rest();
  return S_OK;
}

}  // namespace

// The body of a text's key: the start of every named key, the number of characters and the
// characters, each as 32 bits.
HRESULT MakeTextKey(RSeDatabase& database, LONG type, std::wstring_view text, ULONG* size,
                    BYTE** key) {
  return KxCatchAllocation([&]() -> HRESULT {
    UTxByteWriter body;
    KX_TRY(WriteNamedKeyStart(database, type, body));
    body.Write(static_cast<std::uint32_t>(text.size()));
    for (const wchar_t character : text)
      body.Write(static_cast<std::uint32_t>(character));
    return WriteKey(KeyForm::kTextId, KeyKind::kPlain, body.Bytes(), size, key);
  });
}

HRESULT ReadTextKey(RSeDatabase& database, KxKeyBytes key, BoundTextKey& bound) {
  LONG type = 0;
  KxKeyBytes rest;
  KX_TRY(ReadNamedKeyStart(database, key, KeyForm::kTextId, type, rest));
  UTxByteReader reader(rest);
  std::uint32_t length = 0;
  std::vector<std::uint32_t> characters;
  KX_REQUIRE(reader.Read(length) && reader.ReadList(length, characters) && reader.Rest().empty(),
             E_INVALIDARG);
  bound.type = type;
  bound.text.clear();
  for (const std::uint32_t character : characters)
    bound.text.push_back(static_cast<wchar_t>(character));
  return S_OK;
}

// The body of an id's key: the start of every named key and the id, as 32 bits.
HRESULT MakeIntegerKey(RSeDatabase& database, LONG type, std::uint32_t id, ULONG* size,
                       BYTE** key) {
  return KxCatchAllocation([&]() -> HRESULT {
    UTxByteWriter body;
    KX_TRY(WriteNamedKeyStart(database, type, body));
    body.Write(id);
    return WriteKey(KeyForm::kIntegerId, KeyKind::kPlain, body.Bytes(), size, key);
  });
}

HRESULT ReadIntegerKey(RSeDatabase& database, KxKeyBytes key, BoundIntegerKey& bound) {
  LONG type = 0;
  KxKeyBytes rest;
  KX_TRY(ReadNamedKeyStart(database, key, KeyForm::kIntegerId, type, rest));
  UTxByteReader reader(rest);
  std::uint32_t id = 0;
  KX_REQUIRE(reader.Read(id) && reader.Rest().empty(), E_INVALIDARG);
  bound.type = type;
  bound.id = id;
  return S_OK;
}

HRESULT CanBindKeyToObject(RSeDatabase& database, KxKeyBytes key) {
  BoundKey bound;
  return FindObject(database, key, bound);
}

HRESULT BindKeyToObject(RSeDatabase& database, KxKeyBytes key, BoundKey& bound) {
  KX_TRY(FindObject(database, key, bound));
  return bound.object ? S_OK : E_FAIL;
}

}  // namespace KxRSe

HRESULT KxRefKey::GetReferenceKey(IKxReferenceKey* object, SAFEARRAY** key, LONG keyContext) {
  KX_REQUIRE(object && key, E_INVALIDARG);

  KxOwnedKey owned;
  CComSafeArray<BYTE> array;
  KX_TRY(object->get_Key(keyContext, owned.SizeOut(), owned.BytesOut()));
  KX_TRY(array.Assign(owned.Bytes()));
  KX_TRY(SafeArrayDestroy(*key));
  *key = array.Detach();
  return S_OK;
}
