#include "dsgmodel/sketch3d/constraints.h"

#include <algorithm>
#include <cstddef>

RSE_DEFINE_OBJECT(RDxBendConstraint);
RSE_DEFINE_OBJECT(RDxFittedSpline3dConstraint);
RSE_DEFINE_OBJECT(RDxSilhouette3DCurves);

RDxFittedSpline3dConstraint::RDxFittedSpline3dConstraint(const std::vector<RDxPoint3*>& fitPoints)
    : fitPoints_(this, std::vector<RDxNode*>(fitPoints.begin(), fitPoints.end())) {
  for (RDxPoint3* point : fitPoints) {
    AddDependency(point);
  }
}

std::vector<RDxPoint3*> RDxFittedSpline3dConstraint::GetFitPoints() const {
  std::vector<RDxPoint3*> points;
  for (RDxNode* node : *fitPoints_) {
    if (node && !node->IsDeleted()) {
      points.push_back(static_cast<RDxPoint3*>(node));
    }
  }
  return points;
}

RDxPoint3* RDxFittedSpline3dConstraint::GetFitPoint(std::size_t index) const {
  const std::vector<RDxPoint3*> points = GetFitPoints();
  return index < points.size() ? points[index] : nullptr;
}

LONG RDxFittedSpline3dConstraint::GetFitPointIndex(const RDxPoint3& point) const {
  const std::vector<RDxPoint3*> points = GetFitPoints();
  for (std::size_t index = 0; index < points.size(); ++index) {
    if (points[index] == &point) {
      return static_cast<LONG>(index);
    }
  }
  return -1;
}

void RDxFittedSpline3dConstraint::InsertFitPoint(std::size_t index, RDxPoint3& point) {
  std::vector<RDxPoint3*> points = GetFitPoints();
  points.insert(points.begin() + static_cast<std::ptrdiff_t>(std::min(index, points.size())),
                &point);
  fitPoints_.Set(std::vector<RDxNode*>(points.begin(), points.end()));
  AddDependency(&point);
  Touch();
}

void RDxFittedSpline3dConstraint::RemoveFitPoint(const RDxPoint3& point) {
  std::vector<RDxPoint3*> points = GetFitPoints();
  points.erase(std::remove(points.begin(), points.end(), &point), points.end());
  fitPoints_.Set(std::vector<RDxNode*>(points.begin(), points.end()));
  RemoveDependency(const_cast<RDxPoint3*>(&point));
  Touch();
}

void RDxFittedSpline3dConstraint::TruncateAfter(std::size_t index) {
  std::vector<RDxPoint3*> points = GetFitPoints();
  while (points.size() > index + 1) {
    RemoveDependency(points.back());
    points.pop_back();
  }
  fitPoints_.Set(std::vector<RDxNode*>(points.begin(), points.end()));
  Touch();
}
