#pragma once

#include <vector>

#include "platform/com.h"

class RDxComplexTemplate;
class RDxDerivedPart;
class RDxNode;
class RDxPart;

// The feature creator's operations on the components that bring other documents into a part or
// assembly. Each is one transaction of the target document.
class IKxDerivedComponentOperations {
 public:
  virtual ~IKxDerivedComponentOperations() = default;

  // Marks a component of `container` as made by its creator, or clears the mark.
  virtual HRESULT SetCreatorFlag(RDxComplexTemplate& container, RDxNode& component, bool flag) = 0;
  // Takes the derived component, and all it brought, out of the part.
  virtual HRESULT DeleteDerivedComponent(RDxPart& part, RDxNode& component) = 0;
  // Freezes what the derived part brought, or lets it follow its source again.
  virtual HRESULT SuppressLink(RDxPart& part, RDxDerivedPart& derived, bool suppressed) = 0;
  // Leaves the derived components among `nodes` with what they brought, following nothing.
  virtual HRESULT BreakLink(const std::vector<RDxNode*>& nodes) = 0;
};
