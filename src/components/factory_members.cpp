// What the host asks of the private factory about the components that bring other documents in.

#include "components/exports/pyrel_exports.h"
#include "components/hub/reference_components.h"
#include "core/factory/private_factory.h"

HRESULT CCalvoraPvtFactory::GetReferenceComponents(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  CComPtr<CKxReferenceComponents> components;
  KX_TRY(KxGetReferenceComponents(*this, components));
  return KxHandOut(components, iid, result);
}

HRESULT CCalvoraPvtFactory::GetPyrelExports(REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  return KxHandOutMade(PerDocument<CKxPyrelExports>(), iid, result);
}
