#include "features/swept/sweep/sweep_inputs.h"

#include "core/arguments/objects.h"
#include "dsgmodel/profile/profile.h"

HRESULT KxReadSweepPath(IUnknown* object, KxPathLoop& path) {
  return KxResolvePathLoop(object, {.notAPath = E_FAIL}, path);
}

HRESULT KxReadSweepProfile(IUnknown* object, RDxProfile*& profile) {
  profile = nullptr;
  KX_REQUIRE(object, E_INVALIDARG);
  KX_REQUIRE(KxAnswersAny<_IKxObjectSupport>(object), E_FAIL);
  RSeIDed* node = KxGetInternalObject(object);
  KX_REQUIRE(node, E_FAIL);
  profile = KxMetaCast<RDxProfile>(node);
  return profile ? S_OK : E_INVALIDARG;
}
