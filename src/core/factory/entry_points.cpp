/*
 * Exports the two functions through which COM gets the library's class object and asks whether the
 * library may be unloaded.
 */
#include "apikit/make_object.h"
#include "apikit/module_counts.h"
#include "apikit/private_factory.h"
#include "core/factory/class_factory.h"

extern "C" HRESULT DllGetClassObject(REFCLSID classId, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(iid == IidOf<IUnknown>() || iid == IidOf<IClassFactory>(), E_NOINTERFACE);
  KX_REQUIRE(classId == kCalvoraPvtFactoryClass || classId == kApplicationCalvoraPvtFactoryClass,
             E_FAIL);
  // IClassFactory derives from IUnknown, so this one request serves both interfaces accepted
  // above.
  return KxCreateAs<CCalvoraFactory>(IidOf<IClassFactory>(), result);
}

extern "C" HRESULT DllCanUnloadNow() {
  return CanXLayerModulesUnload() ? S_OK : S_FALSE;
}
