#pragma once

#include <vector>

#include "dsgmodel/geometry3.h"
#include "paramcore/constraint.h"
#include "paramcore/parameters/real.h"

using RDxGeometries3 = std::vector<RDxGeometry3*>;

// A relation between pieces of geometry in space. It is stored, not solved.
class KX_HOST_API RDxConstraint3 : public RDxConstraint {
  RSE_OBJECT(RDxConstraint3, RDxConstraint);

  explicit RDxConstraint3(RDxGeometries3 geometries = {}, RDxReal* parameter = nullptr);

  const RDxGeometries3& GetGeometries() const { return *geometries_; }
  // Within a transaction: the relation holds `to` where it held `from`.
  void ReplaceGeometry(const RDxGeometry3& from, RDxGeometry3& to);
  // The distance or the angle, for a relation that has one.
  RDxReal* GetParameter() const { return parameter_; }
  // The sketch that the relation belongs to although none of its geometries is of it.
  virtual RDxSketch3d* GetOwnSketch3d() const { return nullptr; }

 private:
  RSeField<RDxGeometries3> geometries_;
  RDxLink<RDxReal> parameter_;
};

// Relations that act as one. Its own geometries are theirs, each once.
class KX_HOST_API RDxConstraint3Group : public RDxConstraint3 {
  RSE_OBJECT(RDxConstraint3Group, RDxConstraint3);

  explicit RDxConstraint3Group(std::vector<RDxConstraint3*> constraints);

  const std::vector<RDxConstraint3*>& GetConstraints() const { return constraints_; }

 private:
  const std::vector<RDxConstraint3*> constraints_;
};

enum class RDxWorkFeatureType {
  kPointByCurveAndEntity = 0,
  kPointByThreePlanes = 1,
  kPointByPoint = 2,
  kPointByTwoLines = 3,
  kPointByEdgeCenter = 4,
  kAxisByLine = 5,
  kAxisByTwoPlanes = 6,
  kAxisByPointAndPlane = 7,
  kAxisByLineAndPlane = 8,
  kAxisByTwoPoints = 9,
  kAxisByLineAndPoint = 10,
  kAxisByPointAndSurface = 11,
  kPlaneByThreePoints = 12,
  kPlaneByTwoLines = 13,
  kPlaneByOffset = 14,
  kPlaneByPlaneAndTangent = 15,
  kPlaneByNormalToLine = 16,
  kPlaneByPlaneAndPoint = 17,
  kPlaneByLinePlaneAndAngle = 18,
  kPlaneByNormalToCurve = 19,
  kPlaneByTwoPlanes = 20,
  kPlaneByPointAndTangent = 21,
  kPlaneByLineAndTangent = 22,
};

// The relations that place a work feature in place of a definition. Either of the two may depend
// on the other; the feature is not among the group's geometries.
class KX_HOST_API RDxWorkFeatureConstraint3Group : public RDxConstraint3Group {
  RSE_OBJECT(RDxWorkFeatureConstraint3Group, RDxConstraint3Group);

  RDxWorkFeatureConstraint3Group(RDxWorkFeatureType type, RDxGeometry3* feature,
                                 std::vector<RDxConstraint3*> constraints)
      : RDxConstraint3Group(std::move(constraints)), type_(type), feature_(feature) {}

  RDxWorkFeatureType GetWorkFeatureType() const { return type_; }
  RDxGeometry3* GetWorkFeature() const { return feature_; }

 private:
  const RDxWorkFeatureType type_;
  const RSeRef<RDxGeometry3> feature_;
};

namespace RDxSketchUtil3d {

// Null for a feature that no group places.
KX_HOST_API RDxWorkFeatureConstraint3Group* GetConstraintGroup(const RDxGeometry3& feature);

}  // namespace RDxSketchUtil3d
