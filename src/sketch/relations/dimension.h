#pragma once

#include "sketch/relations/constraint.h"
#include "sketch/relations/dimension_base.h"

// One kind of dimension.
template <class Plain, class Proxy, LONG kType>
class CKxSketchDimension : public CKxSketchConstraint<Plain, Proxy, kType, CKxSketchDimensionBase> {
  using Base = CKxSketchDimensionBase;

 public:
  using CKxSketchDimension::CKxSketchConstraint::CKxSketchConstraint;

  HRESULT get_Position(Point2d** result) final { return Base::get_Position(result); }
  HRESULT put_Position(Point2d* value) final { return Base::put_Position(value); }
  HRESULT get_Driven(VARIANT_BOOL* value) final { return Base::get_Driven(value); }
  HRESULT put_Driven(VARIANT_BOOL value) final { return Base::put_Driven(value); }
  HRESULT get_Parameter(Parameter** result) final { return Base::get_Parameter(result); }
  HRESULT get_Value(double* value) final { return Base::get_Value(value); }
  HRESULT put_Value(double value) final { return Base::put_Value(value); }
  HRESULT get_DimensionFlag(VARIANT_BOOL* value) final { return Base::get_DimensionFlag(value); }
  HRESULT put_DimensionFlag(VARIANT_BOOL value) final { return Base::put_DimensionFlag(value); }
  HRESULT get_SecondPoint(Point2d** result) final { return Base::get_SecondPoint(result); }
  HRESULT get_PointList(ObjectCollection** result) final { return Base::get_PointList(result); }

  // The interfaces of distances pick among these.
  HRESULT get_IsLinearDiametric(VARIANT_BOOL* value) { return Base::get_IsLinearDiametric(value); }
  HRESULT get_TangencyPointOne(Point2d** result) { return Base::GetTangencyPoint(0, result); }
  HRESULT get_TangencyPointTwo(Point2d** result) { return Base::GetTangencyPoint(1, result); }
  HRESULT ApplyDistanceDimensionOperation() { return Base::ApplyDistanceDimensionOperation(); }
};
