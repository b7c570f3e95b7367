#pragma once

#include "basekit/guid.h"
#include "platform/com.h"
#include "platform/interface_id.h"

class RDxObject;

// The documents' settings for threads: `KxGetStaticInterface<IFxThreadSettings>()`. Each
// document keeps its own, with undo, on its root component.
class IFxThreadSettings {
 public:
  static constexpr UTxGUID kId = KxGuid("14573D9B-9148-41B1-82F8-D6B05F2AAC8B");

  virtual ~IFxThreadSettings() = default;

  // Which diameter of a new tapped hole its size gives: 0 the minor diameter, 1 the pitch
  // diameter, 2 the major diameter, 3 the diameter of the tap drill. 0 until it is set.
  virtual HRESULT GetDefaultHoleDiameterReference(const RDxObject& document, int& number) const = 0;
  // One transaction. E_INVALIDARG for a number outside 0 to 3.
  virtual HRESULT SetDefaultHoleDiameterReference(RDxObject& document, int number) = 0;
};
