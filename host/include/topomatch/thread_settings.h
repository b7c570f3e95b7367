#pragma once

#include "basekit/guid.h"
#include "platform/com.h"
#include "platform/interface_id.h"

// The application's settings for threads: `KxGetStaticInterface<IFxThreadSettings>()`.
class IFxThreadSettings {
 public:
  static constexpr UTxGUID kId = KxGuid("8E2B4C71-5A93-4D06-9F18-C3B7E05A2D94");

  virtual ~IFxThreadSettings() = default;

  // Which diameter of a new tapped hole its size gives, as a ThreadDiameterReferenceEnum:
  // 0x5501 the major diameter, 0x5502 the minor, 0x5503 the pitch diameter, 0x5504 the diameter
  // of the tap drill.
  virtual LONG GetDefaultHoleDiameterReference() const = 0;
  // E_INVALIDARG for another code.
  virtual HRESULT SetDefaultHoleDiameterReference(LONG reference) = 0;
};
