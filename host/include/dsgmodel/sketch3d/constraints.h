#pragma once

#include <cstddef>
#include <vector>

#include "dsgmodel/geometry3.h"
#include "dsgmodel/sketch3d/generators3.h"
#include "paramcore/constraint.h"

// Rounds the corner between two lines in space.
class KX_HOST_API RDxBendConstraint : public RDxConstraint {
  RSE_OBJECT(RDxBendConstraint, RDxConstraint);
};

// Leads a spline in space through its points, in the order kept here.
class KX_HOST_API RDxFittedSpline3dConstraint : public RDxConstraint {
  RSE_OBJECT(RDxFittedSpline3dConstraint, RDxConstraint);

  explicit RDxFittedSpline3dConstraint(const std::vector<RDxPoint3*>& fitPoints);

  // The points that are still there, in order.
  std::vector<RDxPoint3*> GetFitPoints() const;
  std::size_t GetNumFitPoints() const { return GetFitPoints().size(); }
  // Null past the last.
  RDxPoint3* GetFitPoint(std::size_t index) const;
  // Counted from 0; -1 for a point that is none of them.
  LONG GetFitPointIndex(const RDxPoint3& point) const;

  // The point goes before the one at the index, or last past the end.
  void InsertFitPoint(std::size_t index, RDxPoint3& point);
  void RemoveFitPoint(const RDxPoint3& point);
  // Keeps the points up to and including the one at the index.
  void TruncateAfter(std::size_t index);

 private:
  RSeField<std::vector<RDxNode*>> fitPoints_;
};

// Makes the outline of a body as it is seen from one direction.
class KX_HOST_API RDxSilhouette3DCurves : public RDxConstraint {
  RSE_OBJECT(RDxSilhouette3DCurves, RDxConstraint);
};
