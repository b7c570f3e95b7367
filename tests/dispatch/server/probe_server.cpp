// A COM server of its own, so that scripts can create a probe source by name and hear its events,
// as they hear those of the objects that the library hands out.

#include "apikit/host_object.h"
#include "apikit/make_object.h"
#include "apikit/module_counts.h"
#include "dispatch/probe.h"
#include "dispatch/probe_source.h"
#include "platform/shared_library.h"
#include "platform/windows/class_registration.h"
#include "type_library_writer/library_writer.h"

namespace {

constexpr CLSID kProbeSourceClass = KxGuid("5B0C7A10-6C2E-4D0B-9A51-3E7D1F20A005");
constexpr wchar_t kProbeSourceProgId[] = L"Calvora.ProbeSource";

class ProbeSourceFactory final : public KxHostObject<IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** result) override {
    KX_CLEAR_OUT(result);
    KX_REQUIRE(!outer, CLASS_E_NOAGGREGATION);
    return KxNew<ProbeSourceObject>()->QueryInterface(iid, result);
  }

  HRESULT LockServer(BOOL lock) override {
    (lock ? IncrementXLayerModuleLocks : DecrementXLayerModuleLocks)();
    return S_OK;
  }
};

}  // namespace

HRESULT DllGetClassObject(REFCLSID classId, REFIID iid, void** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(classId == kProbeSourceClass, CLASS_E_CLASSNOTAVAILABLE);
  return KxCreateAs<ProbeSourceFactory>(iid, result);
}

HRESULT DllCanUnloadNow() {
  return CanXLayerModulesUnload() ? S_OK : S_FALSE;
}

// Writes the probes' type library beside the server, where a probe source finds it.
HRESULT DllRegisterServer() {
  return KxCatchAllocation([] {
    constexpr LibraryIdentity kIdentity{kProbeLibraryId, L"Probes", L"Test interfaces", 1, 0};
    KX_TRY(WriteTypeLibrary(DescribeProbes(), kIdentity, ProbeLibraryPath()));
    return RegisterComClass(kProbeSourceClass, kProbeSourceProgId);
  });
}

HRESULT DllUnregisterServer() {
  return KxCatchAllocation(
      [] { return UnregisterComClass(kProbeSourceClass, kProbeSourceProgId); });
}
