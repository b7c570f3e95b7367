#include "app/library.h"

#include <optional>

#include "apikit/make_object.h"
#include "platform/shared_library.h"

namespace KxLibrary {
namespace {

std::optional<EntryPoints> entryPointsInUse;

const EntryPoints& Loaded() {
  if (!entryPointsInUse) {
    const SharedLibrary library = SharedLibrary::LoadSibling(L"calvora");
    entryPointsInUse = {library.Find<decltype(DllGetClassObject)>("DllGetClassObject"),
                        library.Find<decltype(DllCanUnloadNow)>("DllCanUnloadNow")};
  }
  return *entryPointsInUse;
}

}  // namespace

void UseEntryPoints(const EntryPoints& entryPoints) {
  entryPointsInUse = entryPoints;
}

HRESULT GetClassObject(REFCLSID classId, REFIID iid, void** result) {
  KX_REQUIRE(Loaded().getClassObject, CLASS_E_CLASSNOTAVAILABLE);
  return Loaded().getClassObject(classId, iid, result);
}

HRESULT CreateInstance(REFCLSID classId, REFIID iid, void** result) {
  CComPtr<IClassFactory> classObject;
  KX_TRY(GetClassObject(classId, KX_IID_AND_OUT(&classObject)));
  return classObject->CreateInstance(nullptr, iid, result);
}

HRESULT CanUnloadNow() {
  return Loaded().canUnloadNow ? Loaded().canUnloadNow() : S_OK;
}

}  // namespace KxLibrary
