#include "compmodel/point_clouds.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "dsgmodel/transform.h"

RSE_DEFINE_OBJECT(RDxPointCloudTransformConstraint);
RSE_DEFINE_OBJECT(RDxPointCloudHolder);

namespace {

// The rotation about one axis of space through the origin.
ZmGeMatrix3d Turn(int axis, double angle) {
  return ZmGeMatrix3d::rotation(angle, ZmGeVector3d::alongAxis(axis));
}

}  // namespace

RDxPointCloudTransformConstraint::RDxPointCloudTransformConstraint(RDxTransform* transform,
                                                                   double unitsFactor) {
  transform_.Set(transform);
  unitsFactor_.Set(unitsFactor);
  AddDependency(transform);
}

ZmGeMatrix3d RDxPointCloudTransformConstraint::GetPlacement() const {
  ZmGeMatrix3d placement;
  for (int axis = 0; axis < 3; ++axis)
    placement = placement * Turn(axis, (*angles_)[axis]);
  const std::array<double, 3>& offsets = *offsets_;
  placement.setOrigin({offsets[0], offsets[1], offsets[2]});
  return placement;
}

// The rotation is Rx(a) Ry(b) Rz(c), whose first row ends in sin b; where cos b vanishes, only
// a + c or a - c is told, and a is taken as 0.
void RDxPointCloudTransformConstraint::Place(const ZmGeMatrix3d& placement) {
  const ZmGeMatrix3d rotation(ZmGePoint3d(), placement.xAxis().normalized(),
                              placement.yAxis().normalized(), placement.zAxis().normalized());
  const double sine = std::clamp(rotation(0, 2), -1.0, 1.0);
  std::array<double, 3> angles = {0, std::asin(sine), 0};
  if (std::abs(sine) < 1 - 1e-12) {
    angles[0] = std::atan2(-rotation(1, 2), rotation(2, 2));
    angles[2] = std::atan2(-rotation(0, 1), rotation(0, 0));
  } else {
    angles[2] = std::atan2(rotation(1, 0), rotation(1, 1));
  }
  const ZmGePoint3d& origin = placement.origin();
  angles_.Set(angles);
  offsets_.Set({origin.x, origin.y, origin.z});
  Update();
}

void RDxPointCloudTransformConstraint::SetScale(double scale) {
  scale_.Set(scale);
  Update();
}

void RDxPointCloudTransformConstraint::Update() {
  if (RDxTransform* transform = GetTransform())
    transform->SetTransform(GetPlacement() * ZmGeMatrix3d::scaling(*scale_));
}

void RDxPointCloudHolder::Attach(const std::wstring& fileName, const RDxScanFile& file) {
  fileName_.Set(fileName);
  points_.Set(file.GetPoints());
  regions_.Set(file.GetRegions());
  scans_.Set(file.GetScans());
  hiddenRegions_.Set(std::vector<bool>(file.GetRegions().size()));
  hiddenScans_.Set(std::vector<bool>(file.GetScans().size()));
  SetName(GetBaseFileName());
}

std::wstring RDxPointCloudHolder::GetBaseFileName() const {
  const std::wstring& name = *fileName_;
  const std::size_t slash = name.find_last_of(L"/\\");
  return slash == std::wstring::npos ? name : name.substr(slash + 1);
}

bool RDxPointCloudHolder::IsKept(const ZmGePoint3d& point) const {
  return std::ranges::all_of(*crops_, [&](const RDxPointCloudCrop& crop) {
    return crop.box.contains(point) == crop.keepsInside;
  });
}

void RDxPointCloudHolder::SetRegionVisible(std::size_t index, bool visible) {
  hiddenRegions_.Edit([&](std::vector<bool>& hidden) { hidden[index] = !visible; });
}

void RDxPointCloudHolder::SetScanVisible(std::size_t index, bool visible) {
  hiddenScans_.Edit([&](std::vector<bool>& hidden) { hidden[index] = !visible; });
}

void RDxPointCloudHolder::AddCrop(const RDxPointCloudCrop& crop) {
  crops_.Edit([&](std::vector<RDxPointCloudCrop>& crops) { crops.push_back(crop); });
}

bool RDxPointCloudHolder::IsVisibleIn(const RDxPassiveOccPath& path) const {
  const auto found = visibility_->find(path);
  return found == visibility_->end() ? true : found->second;
}

void RDxPointCloudHolder::SetVisibleIn(const RDxPassiveOccPath& path, bool visible) {
  visibility_.Edit([&](std::map<RDxPassiveOccPath, bool>& shown) { shown[path] = visible; });
}
