// What the host asks of the private factory about the components that bring other documents in.

#include "components/hub/reference_components.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetReferenceComponents(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  const CComPtr<CKxReferenceComponents> components = KxGetReferenceComponents(*this);
  KX_REQUIRE(components, E_FAIL);
  return KxHandOut(components, iid, result);
}
