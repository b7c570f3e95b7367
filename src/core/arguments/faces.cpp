#include "core/arguments/faces.h"

#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "platform/atl/com_ptr.h"

HRESULT KxReadFace(IUnknown* object, MIxFACE& face) {
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, E_FAIL);
  KxObjectHandle handle;
  KX_REQUIRE(SUCCEEDED(support->GetObject(&handle)), E_FAIL);
  const auto* entity = handle.Detail<MIxENTITY>();
  face = entity ? MIxFACE(*entity) : MIxFACE();
  return face ? S_OK : E_FAIL;
}
