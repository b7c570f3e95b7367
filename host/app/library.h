#pragma once

#include "platform/com.h"
#include "platform/export.h"

// The automation library, which the host knows by its two exports alone. It is loaded from the
// host's own folder on first use.
namespace KxLibrary {

struct EntryPoints {
  decltype(DllGetClassObject)* getClassObject = nullptr;
  decltype(DllCanUnloadNow)* canUnloadNow = nullptr;
};

// For a program that has the library's code linked in: nothing is loaded then.
KX_HOST_API void UseEntryPoints(const EntryPoints& entryPoints);

KX_HOST_API HRESULT GetClassObject(REFCLSID classId, REFIID iid, void** result);
KX_HOST_API HRESULT CreateInstance(REFCLSID classId, REFIID iid, void** result);
KX_HOST_API HRESULT CanUnloadNow();

}  // namespace KxLibrary
