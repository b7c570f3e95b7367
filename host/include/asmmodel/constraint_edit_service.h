#pragma once

#include <string>

#include "platform/com.h"

class RDxCompositeAssyConstraint;

// What a client may do to a relation that is made of others (a layout constraint or a composite
// qBind result), which it edits as a whole.
class IKxConstraintEditService {
 public:
  virtual ~IKxConstraintEditService() = default;

  // E_FAIL for one that is gone, E_INVALIDARG for an empty name. Each is one transaction.
  virtual HRESULT RenameComposite(RDxCompositeAssyConstraint& constraint,
                                  const std::wstring& name) = 0;
  // Its members with it.
  virtual HRESULT SuppressComposite(RDxCompositeAssyConstraint& constraint, bool suppressed) = 0;
  // Its members go with it.
  virtual HRESULT DeleteComposite(RDxCompositeAssyConstraint& constraint) = 0;
};
