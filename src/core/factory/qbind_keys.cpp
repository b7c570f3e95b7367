#include "apikit/keys.h"
#include "basekit/byte_stream.h"
#include "core/factory/private_factory.h"
#include "core/not_yet_available.h"

namespace {

// The key of a qBind definition.
struct qBindKey {
  static constexpr std::uint16_t kVersion = 1;

  KxRSe::KeyForm form;
  std::uint8_t unreadByte;
  std::uint16_t version;
  std::uint32_t unreadWord;
  GUID definition;
};

static_assert(sizeof(qBindKey) == 24);

}  // namespace

HRESULT CCalvoraPvtFactory::BindqBindReferenceKey(ULONG size, const BYTE* key,
                                                  RSeDatabase* database, FBxPathedObject* result,
                                                  KxKeyMatch* match,
                                                  std::vector<FBxPathedObject>* candidates) {
  KX_REQUIRE(key && database && size >= KxRSe::kMinimumKeySize, E_INVALIDARG);
  KX_REQUIRE(result && match && candidates, E_INVALIDARG);
  *match = KxKeyMatch::kOne;
  KX_REQUIRE(KxRSe::KeyForm{key[0]} == KxRSe::KeyForm::kqBindDefinition, E_FAIL);

  qBindKey fields = {};
  KX_REQUIRE(UTxByteReader({key, size}).Read(fields), E_INVALIDARG);
  KX_REQUIRE(fields.version == qBindKey::kVersion, E_INVALIDARG);
  return KxNotYetAvailable("occurrence patterns");
}
