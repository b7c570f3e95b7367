#pragma once

#include "workfeatures/coordinate_systems/coordinate_system.h"

// The placement of a user coordinate system that is there; setting it moves the system at once.
class CKxUserCoordinateSystemDefinitionUCS final
    : public KxAutomation<XObjectSupport, UserCoordinateSystemDefinition> {
 public:
  explicit CKxUserCoordinateSystemDefinitionUCS(CKxUserCoordinateSystem& system)
      : KxAutomation(system) {}

  LONG TypeCode() const override { return kUserCoordinateSystemDefinitionObject; }

  KX_MEMBERS(UserCoordinateSystemDefinition);

 private:
  CKxUserCoordinateSystem& System() const { return OwnerAs<CKxUserCoordinateSystem>(); }

  // S_OK and null for a null anchor.
  HRESULT GetAnchorObject(RDxPoint3* anchor, IDispatch** result);
};
