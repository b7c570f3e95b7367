#include "core/document_state.h"

#include "apikit/call_boundary.h"
#include "apikit/gone.h"
#include "core/factory/private_factory.h"

bool KxIsDocumentClosed(const KxObject& object) {
  // Finding the factory changes nothing of the object.
  const CCalvoraPvtFactory* factory = const_cast<KxObject&>(object).Factory();
  RSeDatabase* database = nullptr;
  // A document lends its database until it is closed.
  return factory && FAILED(factory->GetDatabase(database));
}

HRESULT KxRequireOpenDocument(const KxObject& object, HRESULT failure) {
  return KxIsDocumentClosed(object) ? KxFailClosed(failure) : S_OK;
}

HRESULT KxFailDetached(const KxObject& object) {
  return KxIsDocumentClosed(object) ? KxFailClosed() : KxFailBecause(E_FAIL, L"it is deleted");
}

HRESULT KxFailByOwnRule(const KxObject& object, HRESULT failure, std::wstring_view reason) {
  return KxIsDocumentClosed(object) ? KxFailClosed(failure) : KxFailBecause(failure, reason);
}

HRESULT KxExplainIfClosed(const KxObject& object, HRESULT failure) {
  if (SUCCEEDED(failure) || failure == E_OUTOFMEMORY || !KxIsDocumentClosed(object))
    return failure;
  return KxFailClosed(failure);
}
