#pragma once

#include "idl/sketch3d/constraints/dimensions_serve.h"
#include "idl/sketch3d/lines.h"
#include "idl/sketch3d/points.h"
#include "idl/sketch3d/splines.h"
#include "sketch3d/relations/constraint.h"

// The length of a line.
class CKxLineLengthDimConstraint3D final
    : public CKxSketchConstraint3D<LineLengthDimConstraint3D, LineLengthDimConstraint3DProxy,
                                   kLineLengthDimConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Line(SketchLine3D** result) override { return GetConstrainedEntity(0, result); }
};

// The radius of a circle or an arc.
class CKxRadiusDimConstraint3D final
    : public CKxSketchConstraint3D<RadiusDimConstraint3D, RadiusDimConstraint3DProxy,
                                   kRadiusDimConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Entity(SketchEntity3D** result) override { return GetConstrainedEntity(0, result); }
};

// The length of a spline through fit points.
class CKxSplineLengthDimConstraint3D final
    : public CKxSketchConstraint3D<SplineLengthDimConstraint3D, SplineLengthDimConstraint3DProxy,
                                   kSplineLengthDimConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Spline(SketchSpline3D** result) override { return GetConstrainedEntity(0, result); }
  HRESULT get_HealthStatus(HealthStatusEnum* value) override;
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

// The distance of a point of the sketch from a work plane.
class CKxPointAndPlaneDistanceDimConstraint3D final
    : public CKxSketchConstraint3D<PointAndPlaneDistanceDimConstraint3D,
                                   PointAndPlaneDistanceDimConstraint3DProxy,
                                   kPointAndPlaneDistanceDimConstraint3DObject> {
 public:
  using CKxSketchConstraint3D::CKxSketchConstraint3D;

  HRESULT get_Point(SketchPoint3D** result) override;
  HRESULT get_Plane(IDispatch** result) override;

 private:
  // The entry that is, or else is not, of the kind; E_FAIL unless there are two.
  template <class Kind>
  HRESULT GetEntry(bool ofKind, REFIID iid, void** result);
};
