/*
 * Declares a stateless implementation of the constraint operations interface: the class adds no
 * fields, so each call works from the sketch, geometry and constraint passed to it. The add
 * methods take their operands and hand the new constraint or dimension back through the last
 * reference parameter, while the HRESULT tells whether the call succeeded. Operands inside the
 * sketch come as geometry references, and operands outside it as pathed objects. The remaining
 * methods take a constraint that already exists and change, read or delete it, except the plane
 * search, which works from spans alone.
 */
#pragma once

#include "sketch3dsvc/constraint_operations.h"

// Records the constraints of the 3D sketches of one part.
class KxSketch3dConstraintEditor final : public IKxSketch3dConstraintOperations {
 public:
  // The target is a pointer where the other operands are references, so the signature admits a
  // call without one; test it before use.
  HRESULT AddParallelConstraint(RDxSketch3d& sketch, RDxGeometry3& entity, RDxGeometry3* target,
                                RDxParallelKind3 kind, RDxConstraint3*& constraint) override;
  HRESULT AddGroundConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                              RDxConstraint3*& constraint) override;
  HRESULT AddCollinearConstraint(RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second,
                                 RDxConstraint3*& constraint) override;
  HRESULT AddPerpendicularConstraint(RDxSketch3d& sketch, RDxGeometry3& line, RDxGeometry3& target,
                                     RDxConstraint3*& constraint) override;
  HRESULT AddEqualConstraint(RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second,
                             RDxConstraint3*& constraint) override;
  HRESULT AddCustomConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                              const std::wstring& ownerId, RDxConstraint3*& constraint) override;
  // The midpoint flag selects a variant of the same constraint, so both forms share this entry and
  // its failure path.
  HRESULT AddCoincidentConstraint(RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second,
                                  bool midpoint, RDxConstraint3*& constraint) override;
  HRESULT AddTangentConstraint(RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second,
                               bool smooth, RDxConstraint3*& constraint) override;
  // The face arrives as a pathed object because it is not geometry of the sketch; the flag picks
  // the perpendicular form over the other one.
  HRESULT AddLineAndFaceConstraint(RDxSketch3d& sketch, RDxGeometry3& line,
                                   const FBxPathedObject& face, bool perpendicular,
                                   RDxConstraint3*& constraint) override;
  // Differs from AddOnFaceConstraint in its second operand: a pathed face here, a plane given as
  // geometry there.
  HRESULT AddOnFaceConstraintToFace(RDxSketch3d& sketch, RDxGeometry3& entity,
                                    const FBxPathedObject& face,
                                    RDxConstraint3*& constraint) override;
  // As in the other dimension methods, the text position is a point in space, and driven sets the
  // state that SetDimensionDriven can change later.
  HRESULT AddPointAndFaceDistanceDimension(RDxSketch3d& sketch, RDxGeometry3& point,
                                           const FBxPathedObject& face,
                                           const ZmGePoint3d& textPosition, bool driven,
                                           RDxConstraint3*& dimension) override;
  HRESULT AddPointAndVertexDistanceDimension(RDxSketch3d& sketch, RDxGeometry3& point,
                                             const FBxPathedObject& vertex,
                                             const ZmGePoint3d& textPosition, bool driven,
                                             RDxConstraint3*& dimension) override;
  HRESULT AddOnFaceConstraint(RDxSketch3d& sketch, RDxGeometry3& entity, RDxGeometry3& plane,
                              RDxConstraint3*& constraint) override;
  HRESULT AddTwoLineAngleDimension(RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second,
                                   const ZmGePoint3d& textPosition, bool driven,
                                   RDxConstraint3*& dimension) override;
  HRESULT AddRadiusDimension(RDxSketch3d& sketch, RDxGeometry3& curve,
                             const ZmGePoint3d& textPosition, bool driven,
                             RDxConstraint3*& dimension) override;
  HRESULT AddLineLengthDimension(RDxSketch3d& sketch, RDxGeometry3& line,
                                 const ZmGePoint3d& textPosition, bool driven,
                                 RDxConstraint3*& dimension) override;
  // Takes one curve, like the radius and line length dimensions, so there is no second operand to
  // check.
  HRESULT AddSplineLengthDimension(RDxSketch3d& sketch, RDxGeometry3& spline,
                                   const ZmGePoint3d& textPosition, bool driven,
                                   RDxConstraint3*& dimension) override;
  HRESULT AddTwoPointDistanceDimension(RDxSketch3d& sketch, RDxGeometry3& first,
                                       RDxGeometry3& second, const ZmGePoint3d& textPosition,
                                       bool driven, RDxConstraint3*& dimension) override;
  // A point of the sketch and a work plane of its part.
  HRESULT AddPointAndPlaneDistanceDimension(RDxSketch3d& sketch, RDxGeometry3& point,
                                            RDxGeometry3& plane, const ZmGePoint3d& textPosition,
                                            bool driven, RDxConstraint3*& dimension) override;
  HRESULT SetDimensionDriven(RDxSketch3d& sketch, RDxConstraint3& dimension, bool driven) override;
  HRESULT SetDimensionTextPoint(RDxSketch3d& sketch, RDxConstraint3& dimension,
                                const ZmGePoint3d& position) override;
  HRESULT SetConstraintFlag(RDxSketch3d& sketch, RDxConstraint3& dimension, bool flag) override;
  HRESULT GetDimensionPlane(const RDxConstraint3& dimension, ZmGePlane& plane) override;
  // Works from spans instead of a dimension, so a plane can be found before any dimension exists;
  // leave the second span empty when there is only one.
  HRESULT FindDimensionPlane(const KxSketch3dSpan& first,
                             const std::optional<KxSketch3dSpan>& second,
                             ZmGePlane& plane) override;
  HRESULT DeleteConstraint(RDxSketch3d& sketch, RDxConstraint3& constraint) override;
  // The answer comes back in the flag and the HRESULT reports only success or failure, so a false
  // flag is not an error.
  HRESULT GetConstraintServiceFlag(RDxSketch3d& sketch, const RDxConstraint3& constraint,
                                   bool& flag) override;
};
