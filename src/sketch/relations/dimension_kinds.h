#pragma once

#include <cstddef>

#include "idl/sketch/splines.h"
#include "sketch/relations/dimension.h"

// The kinds of dimension: first those that have no member of their own making.

using CKxArcLengthDimConstraint =
    CKxSketchDimension<ArcLengthDimConstraint, ArcLengthDimConstraintProxy,
                       kArcLengthDimConstraintObject>;
using CKxDiameterDimConstraint =
    CKxSketchDimension<DiameterDimConstraint, DiameterDimConstraintProxy,
                       kDiameterDimConstraintObject>;
using CKxRadiusDimConstraint =
    CKxSketchDimension<RadiusDimConstraint, RadiusDimConstraintProxy, kRadiusDimConstraintObject>;
using CKxTangentDistanceDimConstraint =
    CKxSketchDimension<TangentDistanceDimConstraint, TangentDistanceDimConstraintProxy,
                       kTangentDistanceDimConstraintObject>;
using CKxTwoLineAngleDimConstraint =
    CKxSketchDimension<TwoLineAngleDimConstraint, TwoLineAngleDimConstraintProxy,
                       kTwoLineAngleDimConstraintObject>;

// One of the two radii of an ellipse.
class CKxEllipseRadiusDimConstraint final
    : public CKxSketchDimension<EllipseRadiusDimConstraint, EllipseRadiusDimConstraintProxy,
                                kEllipseRadiusDimConstraintObject> {
 public:
  using CKxSketchDimension::CKxSketchDimension;

  HRESULT get_IsMajorRadius(VARIANT_BOOL* value) override;
};

// The distance from a line to another entity, whichever of them comes first.
class CKxOffsetDimConstraint final
    : public CKxSketchDimension<OffsetDimConstraint, OffsetDimConstraintProxy,
                                kOffsetDimConstraintObject> {
 public:
  using CKxSketchDimension::CKxSketchDimension;

  HRESULT get_Line(SketchLine** result) override;
  HRESULT get_Entity(SketchEntity** result) override;

 private:
  HRESULT FindLine(std::size_t& position) const;
};

// The distance from a spline to its offset, which is the one operand.
class CKxOffsetSplineDimConstraint final
    : public CKxSketchDimension<OffsetSplineDimConstraint, OffsetSplineDimConstraintProxy,
                                kOffsetSplineDimConstraintObject> {
 public:
  using CKxSketchDimension::CKxSketchDimension;

  HRESULT get_Spline(SketchSpline** result) override;
  HRESULT get_OffsetSpline(SketchOffsetSpline** result) override;

 private:
  HRESULT GetOffsetCurve(RDxIOffsetCurve2& curve) const;
};

// The angle at the second of three points, which the model lists first.
class CKxThreePointAngleDimConstraint final
    : public CKxSketchDimension<ThreePointAngleDimConstraint, ThreePointAngleDimConstraintProxy,
                                kThreePointAngleDimConstraintObject> {
 public:
  using CKxSketchDimension::CKxSketchDimension;

  HRESULT get_PointOne(SketchPoint** result) override { return GetEntity(1, result); }
  HRESULT get_PointTwo(SketchPoint** result) override { return GetEntity(0, result); }
};

// The distance between two points, direct or along an axis.
class CKxTwoPointDistanceDimConstraint final
    : public CKxSketchDimension<TwoPointDistanceDimConstraint, TwoPointDistanceDimConstraintProxy,
                                kTwoPointDistanceDimConstraintObject> {
 public:
  using CKxSketchDimension::CKxSketchDimension;

  HRESULT get_Orientation(DistanceOrientationEnum* value) override;
};
