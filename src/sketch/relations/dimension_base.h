#pragma once

#include <cstddef>

#include "idl/sketch/relations/dimension_constraints.h"
#include "sketch/relations/constraint_base.h"

class RDxDimension2;

// What every dimension has beyond a constraint. CKxSketchDimension puts it on an interface.
class CKxSketchDimensionBase : public CKxSketchConstraintBase {
 public:
  using CKxSketchConstraintBase::CKxSketchConstraintBase;

  HRESULT get_Position(Point2d** result);
  HRESULT put_Position(Point2d* value);
  HRESULT get_Driven(VARIANT_BOOL* value);
  HRESULT put_Driven(VARIANT_BOOL value);
  HRESULT get_Parameter(Parameter** result);
  HRESULT get_Value(double* value);
  HRESULT put_Value(double value);
  HRESULT get_DimensionFlag(VARIANT_BOOL* value);
  HRESULT put_DimensionFlag(VARIANT_BOOL value);
  HRESULT get_SecondPoint(Point2d** result);
  HRESULT get_PointList(ObjectCollection** result);

  // For distances.
  HRESULT get_IsLinearDiametric(VARIANT_BOOL* value);
  HRESULT GetTangencyPoint(std::size_t position, Point2d** result);
  HRESULT ApplyDistanceDimensionOperation();

 private:
  // E_FAIL also once the parameter is gone.
  HRESULT GetNodeWithParameter(RDxDimension2*& dimension) const;

  // Calls one of the sketch service's dimension operations on this dimension.
  template <class Operation, class... Arguments>
  HRESULT Call(Operation operation, Arguments&&... arguments);
};
