#pragma once

#include "idl/sketch3d/constraints/dimensions_serve.h"
#include "idl/sketch3d/lines.h"
#include "sketch3d/relations/constraint.h"

// The length of a line.
class CKxLineLengthDimConstraint3D final
    : public CKxSketchConstraint3D<LineLengthDimConstraint3D, LineLengthDimConstraint3DProxy,
                                   kLineLengthDimConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Line(SketchLine3D** result) override { return GetConstrainedEntity(0, result); }
};

// The distance of a point of the sketch from another point.
class CKxTwoPointDistanceDimConstraint3D final
    : public CKxSketchConstraint3D<TwoPointDistanceDimConstraint3D,
                                   TwoPointDistanceDimConstraint3DProxy,
                                   kTwoPointDistanceDimConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_PointOne(IDispatch** result) override { return GetConstrainedEntity(0, result); }
  HRESULT get_PointTwo(IDispatch** result) override { return GetConstrainedEntity(1, result); }
};

// The angle between two lines.
class CKxTwoLineAngleDimConstraint3D final
    : public CKxSketchConstraint3D<TwoLineAngleDimConstraint3D, TwoLineAngleDimConstraint3DProxy,
                                   kTwoLineAngleDimConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_LineOne(SketchLine3D** result) override { return GetConstrainedEntity(0, result); }
  HRESULT get_LineTwo(SketchLine3D** result) override { return GetConstrainedEntity(1, result); }
};
