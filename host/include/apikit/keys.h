#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/com.h"
#include "platform/export.h"

class RSeDatabase;
class RSeIDed;
struct IKxComponentOccurrence;
struct IKxReferenceKey;

// A key is a block of bytes that names an object for as long as its document exists. Every key
// has at least kMinimumKeySize bytes, and its second 32-bit word counts those after the header.
// Keys are handed out as task memory, which the receiver frees with CoTaskMemFree.
using KxKeyBytes = std::span<const BYTE>;

// Owns the bytes of a key: `object->get_Key(0, key.SizeOut(), key.BytesOut())`.
class KxOwnedKey {
 public:
  KxOwnedKey() = default;
  KxOwnedKey(KxOwnedKey&& other) noexcept
      : size_(std::exchange(other.size_, 0)), bytes_(std::exchange(other.bytes_, nullptr)) {}
  ~KxOwnedKey() { CoTaskMemFree(bytes_); }

  ULONG* SizeOut() { return &size_; }
  BYTE** BytesOut() {
    CoTaskMemFree(std::exchange(bytes_, nullptr));
    return &bytes_;
  }

  KxKeyBytes Bytes() const { return {bytes_, size_}; }

 private:
  ULONG size_ = 0;
  BYTE* bytes_ = nullptr;
};

namespace KxRSe {

inline constexpr ULONG kMinimumKeySize = 12;

// What the rest of a key holds.
enum class KeyForm : std::uint8_t {
  kObject = 1,
  kProxy = 2,
  kqBindDefinition = 4,
  kIntegerId = 5,
  kTextId = 6,
  kMeshPick = 22,
};

// Which aspect of its object a key stands for. Clients store keys, so the values are fixed.
enum class KeyKind : std::uint16_t {
  kPlain = 0,
  kqBindResult = 1,
  kFeature = 2,
  kDerivedParameterTable = 3,
  kLoop = 4,
  kSketchOccurrence = 5,
};

// How every key starts.
struct KeyHeader {
  static constexpr std::uint8_t kVersion = 1;

  KeyForm form{};
  std::uint8_t version = kVersion;
  KeyKind kind = KeyKind::kPlain;
  std::uint32_t bodySize = 0;
};

// What a key names. `extra` lies inside the key that was bound.
struct BoundKey {
  RSeIDed* object = nullptr;
  KeyKind kind = KeyKind::kPlain;
  KxKeyBytes extra;
};

// Puts a header before `body` and hands the block out.
KX_HOST_API HRESULT WriteKey(KeyForm form, KeyKind kind, KxKeyBytes body, ULONG* size, BYTE** key);

// The way back. E_INVALIDARG unless the key has that form and is as long as its header says.
KX_HOST_API HRESULT ReadKey(KxKeyBytes key, KeyForm form, KeyHeader& header, KxKeyBytes& body);

// Whether the key names a whole database and no object in it.
KX_HOST_API bool IsDatabaseKey(KxKeyBytes key);

KX_HOST_API HRESULT MakeKey(const RSeIDed& object, ULONG* size, BYTE** key,
                            KeyKind kind = KeyKind::kPlain, KxKeyBytes extra = {});

// S_FALSE when the object is deleted or of another database; E_INVALIDARG when this is no key.
KX_HOST_API HRESULT CanBindKeyToObject(RSeDatabase& database, KxKeyBytes key);

// As above, with E_FAIL in place of S_FALSE.
KX_HOST_API HRESULT BindKeyToObject(RSeDatabase& database, KxKeyBytes key, BoundKey& bound);

// What the key of a text names: what the database calls by that text, the kind of it told by
// its type code, as a table names a row by the row's key.
struct BoundTextKey {
  LONG type = 0;
  std::wstring text;
};

// The key of what the database names by a text; the text is kept as given.
KX_HOST_API HRESULT MakeTextKey(RSeDatabase& database, LONG type, std::wstring_view text,
                                ULONG* size, BYTE** key);

// The way back: E_INVALIDARG unless this is the key of a text, E_FAIL for one of another
// database.
KX_HOST_API HRESULT ReadTextKey(RSeDatabase& database, KxKeyBytes key, BoundTextKey& bound);

// What the key of an id names: what the database calls by that number, as a document names a
// model state by the id of its representation.
struct BoundIntegerKey {
  LONG type = 0;
  std::uint32_t id = 0;
};

// The key of what the database names by an id.
KX_HOST_API HRESULT MakeIntegerKey(RSeDatabase& database, LONG type, std::uint32_t id, ULONG* size,
                                   BYTE** key);

// The way back: E_INVALIDARG unless this is the key of an id, E_FAIL for one of another database.
KX_HOST_API HRESULT ReadIntegerKey(RSeDatabase& database, KxKeyBytes key, BoundIntegerKey& bound);

}  // namespace KxRSe

namespace KxRefKey {

// The key of an automation object, as the byte array that clients keep. Replaces what *key held.
KX_HOST_API HRESULT GetReferenceKey(IKxReferenceKey* object, SAFEARRAY** key, LONG keyContext);

}  // namespace KxRefKey

// Makes and binds the keys of automation objects seen from one document.
class IKxKeyService {
 public:
  virtual ~IKxKeyService() = default;

  // The key of `native` seen through `occurrence`.
  virtual HRESULT MakeProxyKey(LONG keyContext, IKxReferenceKey* native,
                               IKxComponentOccurrence* occurrence, ULONG* size, BYTE** key) = 0;

  // The automation object that a key names, be it the key of a proxy or not.
  virtual HRESULT BindKey(KxKeyBytes key, REFIID iid, void** result) = 0;
};
