#include "core/arguments/faces.h"

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "apikit/object_support.h"
#include "platform/atl/com_ptr.h"

HRESULT KxReadFace(IUnknown* object, MIxFACE& face) {
  const auto refuse = [] {
    return KxRefuseArgument(E_FAIL, {}, KxArgumentFault::kWrongKind, L"a face is needed");
  };
  const CComQIPtr<_IKxObjectSupport> support(object);
  KX_REQUIRE(support, refuse());
  KxObjectHandle handle;
  KX_REQUIRE(SUCCEEDED(support->GetObject(&handle)), refuse());
  const auto* entity = handle.Detail<MIxENTITY>();
  face = entity ? MIxFACE(*entity) : MIxFACE();
  return face ? S_OK : refuse();
}
