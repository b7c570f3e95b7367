#include "app/class_factory.h"

#include "apikit/host_object.h"
#include "apikit/module_counts.h"
#include "apikit/transient/maker.h"
#include "app/application.h"

namespace {

// The class object of Calvora.Host.
class CKxHostClassFactory final : public KxHostObject<IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(!outer, CLASS_E_NOAGGREGATION);
    return KxUtil::CoCreateInstance(kHostClass, iid, result);
  }

  HRESULT LockServer(BOOL lock) override {
    (lock ? IncrementXLayerModuleLocks : DecrementXLayerModuleLocks)();
    return S_OK;
  }
};

}  // namespace

HRESULT KxGetHostClassObject(REFCLSID classId, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(classId == kHostClass, CLASS_E_CLASSNOTAVAILABLE);
  return KxCreateAs<CKxHostClassFactory>(iid, result);
}

HRESULT KxUtil::CoCreateInstance(REFCLSID classId, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  if (classId == kTransientGeometryClassId)
    return KxCreateAs<CKxTransientGeometry>(iid, result);
  KX_REQUIRE(classId == kHostClass, REGDB_E_CLASSNOTREG);

  CComPtr<CKxApplication> application;
  KX_TRY(CKxApplication::Start(application));
  return application->QueryInterface(iid, result);
}
