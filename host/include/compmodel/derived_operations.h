#pragma once

#include "platform/com.h"

class RDxComplexTemplate;
class RDxNode;

// The feature creator's operations on the components that bring other documents into a part or
// assembly. Each is one transaction of the target document.
class IKxDerivedComponentOperations {
 public:
  virtual ~IKxDerivedComponentOperations() = default;

  // Marks a component of `container` as made by its creator, or clears the mark.
  virtual HRESULT SetCreatorFlag(RDxComplexTemplate& container, RDxNode& component, bool flag) = 0;
};
