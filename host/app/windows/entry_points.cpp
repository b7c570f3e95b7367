// What makes the host a COM server of its own, so that scripts can create it by name.

#include "apikit/make_object.h"
#include "apikit/module_counts.h"
#include "app/class_factory.h"
#include "platform/windows/class_registration.h"

HRESULT DllGetClassObject(REFCLSID classId, REFIID iid, void** result) {
  return KxGetHostClassObject(classId, iid, result);
}

HRESULT DllCanUnloadNow() {
  return CanXLayerModulesUnload() ? S_OK : S_FALSE;
}

HRESULT DllRegisterServer() {
  return KxCatchAllocation([] { return RegisterComClass(kHostClass, kHostProgId); });
}

HRESULT DllUnregisterServer() {
  return KxCatchAllocation([] { return UnregisterComClass(kHostClass, kHostProgId); });
}
