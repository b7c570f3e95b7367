#pragma once

#include <string>

#include "dsgmodel/work/constraint_group.h"
#include "platform/export.h"

// The relations among the entities of 3D sketches that name their geometry and nothing else.
// Each keeps its geometries in the order that they were given.

// Holds an entity where it stands.
class KX_HOST_API RDxGround3 : public RDxConstraint3 {
  RSE_OBJECT(RDxGround3, RDxConstraint3);

  using RDxConstraint3::RDxConstraint3;
  LONG GetTypeCode() const override;
};

// Two lines, or a line and a work axis, on one straight line.
class KX_HOST_API RDxColinear3 : public RDxConstraint3 {
  RSE_OBJECT(RDxColinear3, RDxConstraint3);

  using RDxConstraint3::RDxConstraint3;
  LONG GetTypeCode() const override;
};

// Two lines, or a line and a work axis or plane, at right angles.
class KX_HOST_API RDxPerpendicular3 : public RDxConstraint3 {
  RSE_OBJECT(RDxPerpendicular3, RDxConstraint3);

  using RDxConstraint3::RDxConstraint3;
  LONG GetTypeCode() const override;
};

// Two lines of one length, or two circles or arcs of one radius.
class KX_HOST_API RDxEqual3 : public RDxConstraint3 {
  RSE_OBJECT(RDxEqual3, RDxConstraint3);

  using RDxConstraint3::RDxConstraint3;
  LONG GetTypeCode() const override;
};

// Circles or arcs in space that share their center.
class KX_HOST_API RDxConcentric3 : public RDxConstraint3 {
  RSE_OBJECT(RDxConcentric3, RDxConstraint3);

  using RDxConstraint3::RDxConstraint3;
  LONG GetTypeCode() const override;
};

// A point halfway along a line. Its geometries are the point, then the line.
class KX_HOST_API RDxMidPoint3 : public RDxConstraint3 {
  RSE_OBJECT(RDxMidPoint3, RDxConstraint3);

  using RDxConstraint3::RDxConstraint3;
  LONG GetTypeCode() const override;

  RDxPoint3* GetPoint3() const;
  RDxCurve3* GetCurve3() const;
};

// A constraint that an add-in keeps on an entity under its own id.
class KX_HOST_API RDxSuppressSolveConstraint3 : public RDxConstraint3 {
  RSE_OBJECT(RDxSuppressSolveConstraint3, RDxConstraint3);

  RDxSuppressSolveConstraint3(RDxGeometries3 geometries, std::wstring ownerId)
      : RDxConstraint3(std::move(geometries)), ownerId_(std::move(ownerId)) {}
  LONG GetTypeCode() const override;

  const std::wstring& OwnerId() const { return ownerId_; }

 private:
  const std::wstring ownerId_;
};

// Two curves that touch with one direction where they meet. How long each curve's tangent is
// there is a scale, which becomes a model parameter once a client asks for it.
class KX_HOST_API RDxTangent3 : public RDxConstraint3 {
  RSE_OBJECT(RDxTangent3, RDxConstraint3);

  using RDxConstraint3::RDxConstraint3;
  LONG GetTypeCode() const override;

  // 1 for the curve's end point where the two meet, 0 for its start point, -1 for a curve that
  // is not one of the two.
  LONG GetEndCode(const RDxCurve3& curve) const;

  // Null while the scale has no parameter of its own; it is 1.0 then.
  RDxReal* GetCurve1TangentScale() const { return scale1_; }
  RDxReal* GetCurve2TangentScale() const { return scale2_; }
  void SetTangentScale(bool first, RDxReal* scale);

 private:
  RDxLink<RDxReal> scale1_{this};
  RDxLink<RDxReal> scale2_{this};
};

// Two curves that meet with one direction and one curvature.
class KX_HOST_API RDxCurvature3 : public RDxConstraint3 {
  RSE_OBJECT(RDxCurvature3, RDxConstraint3);

  using RDxConstraint3::RDxConstraint3;
  LONG GetTypeCode() const override;
};
