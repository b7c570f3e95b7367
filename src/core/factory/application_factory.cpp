#include "core/factory/application_factory.h"

#include "apikit/application.h"
#include "apikit/document_support.h"
#include "core/not_yet_available.h"

HRESULT CApplicationCalvoraPvtFactory::BindApplication(bool fullHost, IUnknown* application) {
  return Bind(fullHost, application, fullHost ? IidOf<IKxApplication>() : IidOf<IKxReducedHost>());
}

HRESULT CApplicationCalvoraPvtFactory::CreateThreadInfo(VARIANT_BOOL, VARIANT_BOOL, const wchar_t*,
                                                        const wchar_t*, const wchar_t*, REFIID,
                                                        void**) {
  return KxNotYetAvailable("holes");
}

HRESULT CApplicationCalvoraPvtFactory::ResetApplication() {
  Unbind();
  return S_OK;
}

HRESULT CApplicationCalvoraPvtFactory::InternalQueryInterface(REFIID iid, void** result) {
  if (KxOffer<_IKxApplicationCalvoraPvtFactory>(this, iid, result))
    return S_OK;
  return KxBoundFactory::InternalQueryInterface(iid, result);
}
