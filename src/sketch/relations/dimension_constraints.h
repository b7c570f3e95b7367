/*
 * Presents the dimensions of a sketch as a collection that can also create new ones. The base
 * class is given a filter that accepts dimensional constraints, and each Add method hands its new
 * object back through the interface of that kind. Creation is split among private helpers that
 * pass one request along: Read takes it by reference with the entities and the text point, and
 * Create takes it complete, with an interface id.
 */
#pragma once

#include "idl/sketch/relations/dimension_constraints.h"
#include "sketch/relations/collection.h"
#include "sketchsvc/dimension_operations.h"

inline bool KxIsDimensionConstraint(const RDxConstraint2& constraint) {
  return constraint.IsDimension();
}

// The dimensions of a sketch.
class CKxDimensionConstraints final
    : public KxConstraintCollection<DimensionConstraints, DimensionConstraint,
                                    KxIsDimensionConstraint> {
 public:
  using KxConstraintCollection::KxConstraintCollection;

  LONG TypeCode() const override { return kDimensionConstraintsObject; }

  HRESULT AddOffset(IDispatch* first, IDispatch* second, Point2d* textPoint,
                    VARIANT_BOOL linearDiametric, VARIANT_BOOL driven,
                    OffsetDimConstraint** result) override;
  // The orientation decides the constraint kind, and get_Orientation later derives it back from
  // that kind through kDistanceOrientations.
  HRESULT AddTwoPointDistance(IDispatch* first, IDispatch* second,
                              DistanceOrientationEnum orientation, Point2d* textPoint,
                              VARIANT_BOOL driven, TwoPointDistanceDimConstraint** result) override;
  HRESULT AddTwoLineAngle(IDispatch* first, IDispatch* second, Point2d* textPoint,
                          VARIANT_BOOL driven, TwoLineAngleDimConstraint** result) override;
  // The vertex is the second argument here but operand 0 in the model, where get_PointTwo reads
  // it, so the two orders must not be confused.
  HRESULT AddThreePointAngle(IDispatch* first, IDispatch* vertex, IDispatch* third,
                             Point2d* textPoint, VARIANT_BOOL driven,
                             ThreePointAngleDimConstraint** result) override;
  HRESULT AddDiameter(IDispatch* entity, Point2d* textPoint, VARIANT_BOOL driven,
                      DiameterDimConstraint** result) override;
  HRESULT AddRadius(IDispatch* entity, Point2d* textPoint, VARIANT_BOOL driven,
                    RadiusDimConstraint** result) override;
  HRESULT AddArcLength(IDispatch* entity, Point2d* textPoint, VARIANT_BOOL driven,
                       ArcLengthDimConstraint** result) override;
  HRESULT AddTangentDistance(IDispatch* first, IDispatch* second, Point2d* nearFirst,
                             Point2d* nearSecond, Point2d* textPoint, VARIANT_BOOL linearDiametric,
                             VARIANT_BOOL driven, TangentDistanceDimConstraint** result) override;
  HRESULT AddEllipseRadius(IDispatch* entity, VARIANT_BOOL majorRadius, Point2d* textPoint,
                           LONGLONG tag, VARIANT_BOOL driven,
                           EllipseRadiusDimConstraint** result) override;
  HRESULT AddOffsetSpline(IDispatch* entity, Point2d* textPoint, VARIANT_BOOL driven,
                          OffsetSplineDimConstraint** result) override;

 private:
  using Kind = RDxConstraintKind2;

  HRESULT Read(Arguments entities, Point2d* textPoint, KxDimensionRequest& request);

  // Takes the request by value, so a caller can pass a temporary and this call can complete its
  // own copy.
  template <class Interface>
  HRESULT Add(KxDimensionRequest request, Arguments entities, Point2d* textPoint,
              Interface** result);
  HRESULT Create(const KxDimensionRequest& request, REFIID iid, void** result);
};
