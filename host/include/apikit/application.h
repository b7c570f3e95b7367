#pragma once

#include "apikit/assets.h"
#include "platform/com.h"
#include "platform/export.h"
#include "platform/interface_id.h"

KX_DECLARE_INTERFACE(IKxAddIn, IUnknown, "4C1E7A52-93B0-4D6F-8A27-61F0C5D3B9E4");

// An add-in that is installed in the application.
struct IKxAddIn : IUnknown {
  virtual bool IsActivated() = 0;
  virtual HRESULT Activate() = 0;
  // What the add-in offers to others; null while it is not activated.
  virtual HRESULT GetAutomation(IUnknown** automation) = 0;
};

KX_DECLARE_INTERFACE(IKxApplication, IUnknown, "70109AA0-63C1-11D2-B78B-0060B0EC020B");

// The full host's application, as the library sees it.
struct IKxApplication : IUnknown {
  // E_FAIL when no add-in of that class is installed.
  virtual HRESULT FindAddIn(REFCLSID classId, IKxAddIn** addIn) = 0;
  virtual HRESULT GetAssetLibrary(IKxAssetLibrary** library) = 0;
};

namespace KxUtil {

// One interface of the running application; E_FAIL when none is running.
KX_HOST_API HRESULT GetApplication(REFIID iid, void** application);

// Makes an object of one of the host's own classes, without going through the registry.
KX_HOST_API HRESULT CoCreateInstance(REFCLSID classId, REFIID iid, void** result);

}  // namespace KxUtil
