#include "apikit/keys.h"
#include "asmmodel/qbind/qbind.h"
#include "assembly/qbind/key.h"
#include "basekit/byte_stream.h"
#include "core/factory/private_factory.h"
#include "objpaths/pathed_object.h"
#include "paramcore/fragment.h"

HRESULT CCalvoraPvtFactory::BindqBindReferenceKey(ULONG size, const BYTE* key,
                                                  RSeDatabase* database, FBxPathedObject* result,
                                                  KxKeyMatch* match,
                                                  std::vector<FBxPathedObject>* candidates) {
  KX_REQUIRE(key && database && size >= KxRSe::kMinimumKeySize, E_INVALIDARG);
  KX_REQUIRE(result && match && candidates, E_INVALIDARG);
  *match = KxKeyMatch::kOne;
  KX_REQUIRE(KxRSe::KeyForm{key[0]} == KxRSe::KeyForm::kqBindDefinition, E_FAIL);

  KxqBindKey fields = {};
  KX_REQUIRE(UTxByteReader({key, size}).Read(fields), E_INVALIDARG);
  KX_REQUIRE(fields.version == KxqBindKey::kVersion, E_INVALIDARG);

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
