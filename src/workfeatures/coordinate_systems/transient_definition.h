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

  HRESULT get_DefinitionType(LONG* type) override;
  HRESULT get_Parent(UserCoordinateSystem** parent) override { return KxGetNullObject(parent); }
  HRESULT get_Transformation(Matrix** matrix) override;
  HRESULT put_Transformation(Matrix* matrix) override;
  HRESULT GetThreePoints(IDispatch** origin, IDispatch** xPoint, IDispatch** yPoint) override;
  HRESULT SetThreePoints(IDispatch* origin, IDispatch* xPoint, IDispatch* yPoint) override;

 private:
  CComPtr<Matrix> transformation_;
  KxUcsPoints points_;
};
