#include "dsgmodel/work/constraint_group.h"

#include <algorithm>

RSE_DEFINE_OBJECT(RDxConstraint3);
RSE_DEFINE_OBJECT(RDxConstraint3Group);
RSE_DEFINE_OBJECT(RDxWorkFeatureConstraint3Group);

namespace {

RDxGeometries3 GeometriesOf(const std::vector<RDxConstraint3*>& constraints) {
  RDxGeometries3 geometries;
  for (const RDxConstraint3* constraint : constraints) {
    for (RDxGeometry3* geometry : constraint->GetGeometries()) {
      if (std::ranges::count(geometries, geometry) == 0) {
        geometries.push_back(geometry);
      }
    }
  }
  return geometries;
}

template <class Nodes>
RDxWorkFeatureConstraint3Group* FindGroupOf(const RDxGeometry3& feature, const Nodes& neighbours) {
  for (RDxNode* neighbour : neighbours) {
    auto* group = KxMetaCast<RDxWorkFeatureConstraint3Group>(neighbour);
    if (group && group->GetWorkFeature() == &feature) {
      return group;
    }
  }
  return nullptr;
}

}  // namespace

RDxConstraint3::RDxConstraint3(RDxGeometries3 geometries, RDxReal* parameter)
    : geometries_(this, std::move(geometries)), parameter_(this, parameter) {
  for (RDxGeometry3* geometry : *geometries_) {
    AddDependency(geometry);
  }
}

void RDxConstraint3::ReplaceGeometry(const RDxGeometry3& from, RDxGeometry3& to) {
  RDxGeometries3 geometries = *geometries_;
  for (RDxGeometry3*& geometry : geometries) {
    if (geometry == &from) {
      RemoveDependency(geometry);
      geometry = &to;
      AddDependency(&to);
    }
  }
  geometries_.Set(std::move(geometries));
}

RDxConstraint3Group::RDxConstraint3Group(std::vector<RDxConstraint3*> constraints)
    : RDxConstraint3(GeometriesOf(constraints)), constraints_(std::move(constraints)) {
  for (RDxConstraint3* constraint : constraints_) {
    AddDependency(constraint);
  }
}

RDxWorkFeatureConstraint3Group* RDxSketchUtil3d::GetConstraintGroup(const RDxGeometry3& feature) {
  auto* group = FindGroupOf(feature, feature.Dependencies());
  return group ? group : FindGroupOf(feature, feature.Dependents());
}
