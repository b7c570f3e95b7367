#pragma once

#include "platform/com.h"

class RDxComponent;

// Overrides the computed mass and volume of components.
class IKxMassPropertyService {
 public:
  // Either stands in place of a value.
  static constexpr double kUnchanged = -9999999.0;
  static constexpr double kRemoveOverride = -7777777.0;

  virtual ~IKxMassPropertyService() = default;

  // In grams and cubic centimetres. E_INVALIDARG for a value that is negative or not finite.
  virtual HRESULT SetOverrides(RDxComponent& subject, double mass, double volume) = 0;
};
