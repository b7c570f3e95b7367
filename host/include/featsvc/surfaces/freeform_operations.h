#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/freeform.h"
#include "modelquery/entity.h"

class RDxPart;

// Makes and edits Skald freeform features.
class IKxFreeformOperations {
 public:
  virtual ~IKxFreeformOperations() = default;

  // E_INVALIDARG for a body of another part.
  virtual HRESULT CreateSkaldFreeformFeature(RDxPart& part, RDxBody& body,
                                             RDxFeature*& feature) = 0;
  // Adds the bodies to those that it affects. E_INVALIDARG for an entity that is no body of its
  // part, or for one that comes after it.
  virtual HRESULT SetSkaldFreeformBodies(RDxFeature& feature,
                                         const std::vector<MIxENTITY>& bodies) = 0;
};
