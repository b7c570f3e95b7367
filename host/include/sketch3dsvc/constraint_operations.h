#pragma once

#include "objpaths/pathed_object.h"

#include <array>
#include <optional>
#include <string>

#include "dsgmodel/sketch3d/dimension3.h"
#include "dsgmodel/sketch3d/parallel3.h"
#include "geomlib/plane.h"

// Where a line starts and ends, or two places between which something is measured.
using KxSketch3dSpan = std::array<ZmGePoint3d, 2>;

// Records the constraints of 3D sketches. There is no solver: a constraint moves nothing.
class IKxSketch3dConstraintOperations {
 public:
  virtual ~IKxSketch3dConstraintOperations() = default;

  // A line of the sketch held parallel to another line, a work axis or a work plane of its
  // part; or an entity held to an axis (a line) or a plane (a curve) of the part's origin, when
  // `target` is null. E_INVALIDARG for geometry of another kind or part.
  virtual HRESULT AddParallelConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                        RDxGeometry3* target, RDxParallelKind3 kind,
                                        RDxConstraint3*& constraint) = 0;

  // The geometry of these is of the sketch, but for what the first is held to. E_INVALIDARG for
  // geometry of another kind or part, or one entity given twice.
  virtual HRESULT AddGroundConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                      RDxConstraint3*& constraint) = 0;
  // Two lines, or a line and a work axis.
  virtual HRESULT AddCollinearConstraint(RDxSketch3d& sketch, RDxGeometry3& first,
                                         RDxGeometry3& second, RDxConstraint3*& constraint) = 0;
  // A line, and a line, work axis or work plane.
  virtual HRESULT AddPerpendicularConstraint(RDxSketch3d& sketch, RDxGeometry3& line,
                                             RDxGeometry3& target, RDxConstraint3*& constraint) = 0;
  // Two lines, or two circles or arcs.
  virtual HRESULT AddEqualConstraint(RDxSketch3d& sketch, RDxGeometry3& first, RDxGeometry3& second,
                                     RDxConstraint3*& constraint) = 0;
  virtual HRESULT AddCustomConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                      const std::wstring& ownerId, RDxConstraint3*& constraint) = 0;
  // A point of the sketch on another entity, or on a work feature; or, for `midpoint`, halfway
  // along a line. Exactly one of the two is a point.
  virtual HRESULT AddCoincidentConstraint(RDxSketch3d& sketch, RDxGeometry3& first,
                                          RDxGeometry3& second, bool midpoint,
                                          RDxConstraint3*& constraint) = 0;

  // Two curves of the sketch that share an end point; `smooth` also matches their curvature. The
  // point that tells which of their meetings is meant is not kept, since curves meet once here.
  virtual HRESULT AddTangentConstraint(RDxSketch3d& sketch, RDxGeometry3& first,
                                       RDxGeometry3& second, bool smooth,
                                       RDxConstraint3*& constraint) = 0;
  // A curve or point of the sketch on a work plane of its part.
  virtual HRESULT AddOnFaceConstraint(RDxSketch3d& sketch, RDxGeometry3& entity,
                                      RDxGeometry3& plane, RDxConstraint3*& constraint) = 0;
  // A line of the sketch parallel, or perpendicular, to a planar face of a body of the part, whose
  // plane is kept as it is now. E_INVALIDARG for any other face or entity.
  virtual HRESULT AddLineAndFaceConstraint(RDxSketch3d& sketch, RDxGeometry3& line,
                                           const FBxPathedObject& face, bool perpendicular,
                                           RDxConstraint3*& constraint) = 0;
  // The same on a planar face of a body of the part, whose plane is kept as it is now.
  // E_INVALIDARG for any other face.
  virtual HRESULT AddOnFaceConstraintToFace(RDxSketch3d& sketch, RDxGeometry3& entity,
                                            const FBxPathedObject& face,
                                            RDxConstraint3*& constraint) = 0;

  // A dimension with a new parameter of what it measures now, driven or driving. E_INVALIDARG
  // for geometry of another kind or sketch.
  virtual HRESULT AddTwoLineAngleDimension(RDxSketch3d& sketch, RDxGeometry3& first,
                                           RDxGeometry3& second, const ZmGePoint3d& textPosition,
                                           bool driven, RDxConstraint3*& dimension) = 0;
  virtual HRESULT AddLineLengthDimension(RDxSketch3d& sketch, RDxGeometry3& line,
                                         const ZmGePoint3d& textPosition, bool driven,
                                         RDxConstraint3*& dimension) = 0;
  // A circle or an arc of the sketch; driving, the radius resizes the curve about its centre.
  virtual HRESULT AddRadiusDimension(RDxSketch3d& sketch, RDxGeometry3& curve,
                                     const ZmGePoint3d& textPosition, bool driven,
                                     RDxConstraint3*& dimension) = 0;
  // E_INVALIDARG for anything but a spline of the sketch through fit points.
  virtual HRESULT AddSplineLengthDimension(RDxSketch3d& sketch, RDxGeometry3& spline,
                                           const ZmGePoint3d& textPosition, bool driven,
                                           RDxConstraint3*& dimension) = 0;
  virtual HRESULT AddTwoPointDistanceDimension(RDxSketch3d& sketch, RDxGeometry3& first,
                                               RDxGeometry3& second,
                                               const ZmGePoint3d& textPosition, bool driven,
                                               RDxConstraint3*& dimension) = 0;
  // A point of the sketch and a vertex of a body of the part, whose place is kept as it is now.
  // E_INVALIDARG for anything but a vertex.
  virtual HRESULT AddPointAndVertexDistanceDimension(RDxSketch3d& sketch, RDxGeometry3& point,
                                                     const FBxPathedObject& vertex,
                                                     const ZmGePoint3d& textPosition, bool driven,
                                                     RDxConstraint3*& dimension) = 0;
  // A point of the sketch and a work plane of its part.
  virtual HRESULT AddPointAndPlaneDistanceDimension(RDxSketch3d& sketch, RDxGeometry3& point,
                                                    RDxGeometry3& plane,
                                                    const ZmGePoint3d& textPosition, bool driven,
                                                    RDxConstraint3*& dimension) = 0;
  // The same from a planar face, as `AddOnFaceConstraintToFace` takes it.
  virtual HRESULT AddPointAndFaceDistanceDimension(RDxSketch3d& sketch, RDxGeometry3& point,
                                                   const FBxPathedObject& face,
                                                   const ZmGePoint3d& textPosition, bool driven,
                                                   RDxConstraint3*& dimension) = 0;
  virtual HRESULT SetDimensionDriven(RDxSketch3d& sketch, RDxConstraint3& dimension,
                                     bool driven) = 0;
  virtual HRESULT SetDimensionTextPoint(RDxSketch3d& sketch, RDxConstraint3& dimension,
                                        const ZmGePoint3d& position) = 0;
  virtual HRESULT SetConstraintFlag(RDxSketch3d& sketch, RDxConstraint3& dimension, bool flag) = 0;
  // The plane that holds what it measures and the model axis least parallel to that, through the
  // first place. E_FAIL while its geometry is gone.
  virtual HRESULT GetDimensionPlane(const RDxConstraint3& dimension, ZmGePlane& plane) = 0;
  // The plane of a dimension yet to be made: of two lines, the plane that holds both (E_FAIL for
  // skew ones); of one line, or of two places given as the ends of one, the plane that holds it
  // and the model axis least parallel to it.
  virtual HRESULT FindDimensionPlane(const KxSketch3dSpan& first,
                                     const std::optional<KxSketch3dSpan>& second,
                                     ZmGePlane& plane) = 0;

  virtual HRESULT DeleteConstraint(RDxSketch3d& sketch, RDxConstraint3& constraint) = 0;

  // Whether the constraint is the sketch's own to keep: none of its geometry is determined by
  // something outside the sketch.
  virtual HRESULT GetConstraintServiceFlag(RDxSketch3d& sketch, const RDxConstraint3& constraint,
                                           bool& flag) = 0;
};
