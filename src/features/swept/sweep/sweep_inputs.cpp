#include "features/swept/sweep/sweep_inputs.h"

#include "core/arguments/objects.h"
#include "core/own_object.h"
#include "dsgmodel/profile/profile.h"
#include "features/swept/path/path.h"

HRESULT KxReadSweepPath(IUnknown* object, KxPathLoop& path) {
  // An object of this library that is no path is of the wrong kind; one that is none of ours
  // cannot be read.
  const bool wrongKind =
      object && KxAnswersAny<_IKxObjectSupport>(object) && !KxOwnObject<CKxPath>(object);
  return KxResolvePathLoop(object, {.notAPath = wrongKind ? E_INVALIDARG : E_FAIL}, path);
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
