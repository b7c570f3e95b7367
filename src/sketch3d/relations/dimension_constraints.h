/*
 * Declares the collection through which a 3D sketch lists, wraps and creates its dimensions, and
 * the test that tells a dimension from other constraints. The two private overrides serve the base
 * collection: ListItems gathers the model constraints, and WrapItem turns one entry into its
 * automation object. The Add methods pass their text position through ReadTextPoint before the
 * service creates anything.
 */
#pragma once

#include "core/automation.h"
#include "core/collection.h"
#include "idl/sketch3d/constraints/dimensions.h"
#include "sketch3d/relations/collection.h"

// Whether the constraint is a dimension, which the dimensions of its sketch keep.
bool KxIsDimensionConstraint3(const RDxConstraint3& constraint);

// The dimensions of a 3D sketch.
class CKxDimensionConstraints3D final
    : public KxCollection<KxAutomation<KxSketch3dConstraintCollectionBase, DimensionConstraints3D>,
                          DimensionConstraint3D, RDxConstraint3*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kDimensionConstraints3DObject; }

  // Creates no dimension; it only finds a plane, from two items at most.
  HRESULT FindPlaneForEntities(IUnknown* entities, Plane** result) override;
  HRESULT AddTwoLineAngle(IDispatch* lineOne, IDispatch* lineTwo, VARIANT textPoint,
                          VARIANT_BOOL driven, TwoLineAngleDimConstraint3D** result) override;
  HRESULT AddPointAndPlaneDistance(IDispatch* point, IDispatch* plane, VARIANT textPoint,
                                   VARIANT_BOOL driven,
                                   PointAndPlaneDistanceDimConstraint3D** result) override;
  // The points may come in either order, but one of them has to be a point of the sketch.
  HRESULT AddTwoPointDistance(IDispatch* pointOne, IDispatch* pointTwo, VARIANT textPoint,
                              VARIANT_BOOL driven,
                              TwoPointDistanceDimConstraint3D** result) override;
  HRESULT AddLineLength(IDispatch* line, VARIANT textPoint, VARIANT_BOOL driven,
                        LineLengthDimConstraint3D** result) override;
  // An omitted text point means the centre of the arc or circle.
  HRESULT AddRadius(IDispatch* entity, VARIANT textPoint, VARIANT_BOOL driven,
                    RadiusDimConstraint3D** result) override;
  HRESULT AddSplineLength(IDispatch* spline, VARIANT textPoint, VARIANT_BOOL driven,
                          SplineLengthDimConstraint3D** result) override;

 private:
  HRESULT ListItems(Entries& dimensions) override;
  HRESULT WrapItem(RDxConstraint3* const& dimension, DimensionConstraint3D** result) override;

  // The given text position, or else `computed`.
  static HRESULT ReadTextPoint(const VARIANT& textPoint, const ZmGePoint3d& computed,
                               ZmGePoint3d& position);
};
