#include "apikit/keys.h"
#include "asmmodel/qbind/qbind.h"
#include "basekit/byte_stream.h"
#include "core/factory/private_factory.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"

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

  RDxFragment* root = nullptr;
  KX_TRY(GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  candidates->clear();
  for (RDxCompInterfaceDefinition* definition : KxqBind::DefinitionsOf(*root)) {
    if (definition->GetInterfaceId() == UTxGUID(fields.definition))
      candidates->emplace_back(RDxFBxObject(definition));
  }
  if (candidates->empty()) {
    *match = KxKeyMatch::kNone;
    return S_FALSE;
  }
  *result = candidates->front();
  *match = candidates->size() == 1 ? KxKeyMatch::kOne : KxKeyMatch::kSeveral;
  return S_OK;
}
