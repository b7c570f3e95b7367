#pragma once

#include "core/automation.h"
#include "core/object_support.h"
#include "idl/geometry.h"
#include "idl/workfeatures/coordinate_systems.h"
#include "workfeatures/coordinate_systems/point_inputs.h"

// What a user coordinate system is to be added from: a transformation, or else three points.
class CKxUserCoordinateSystemDefinition final
    : public KxAutomation<XObjectSupport, UserCoordinateSystemDefinition> {
 public:
  CKxUserCoordinateSystemDefinition(KxObject& owner, Matrix* transformation)
      : KxAutomation(owner), transformation_(transformation) {}

  LONG TypeCode() const override { return kUserCoordinateSystemDefinitionObject; }

  KX_MEMBERS(UserCoordinateSystemDefinition);

 private:
  CComPtr<Matrix> transformation_;
  KxUcsPoints points_;
};
