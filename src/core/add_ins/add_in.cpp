#include "core/add_ins/add_in.h"

#include "apikit/application.h"
#include "apikit/make_object.h"

HRESULT KxGetAddInAutomation(REFCLSID classId, REFIID iid, void** result) {
  CComPtr<IKxApplication> application;
  CComPtr<IKxAddIn> addIn;
  KX_REQUIRE(SUCCEEDED(KxUtil::GetApplication(KX_IID_AND_OUT(&application))), E_FAIL);
  KX_REQUIRE(SUCCEEDED(application->FindAddIn(classId, &addIn)), E_FAIL);
  if (!addIn->IsActivated())
    KX_TRY(addIn->Activate());

  CComPtr<IUnknown> automation;
  KX_REQUIRE(SUCCEEDED(addIn->GetAutomation(&automation)), E_FAIL);
  return SUCCEEDED(KxHandOut(automation, iid, result)) ? S_OK : E_FAIL;
}
