#include "dsgmodel/sketch/sketch.h"

#include "dsgmodel/sketch/block.h"
#include "dsgmodel/sketch/point2.h"
#include "idl/sketch/codes.h"

namespace {

void AppendGeometry(const RDxPlanarSketch& sketch, const RDxSketchOccPath& path,
                    RDxSketchOccGeoms& found) {
  for (RDxGeometry2* geometry : sketch.GetGeometries()) {
    found.emplace_back(geometry, path);
    if (auto* instance = KxMetaCast<RDxRigidSetInstance2>(geometry)) {
      AppendGeometry(*instance->GetDefinition(), path + RDxSketchOccPath({instance}), found);
    }
  }
}

}  // namespace

RSE_DEFINE_OBJECT(RDxSketch);
RSE_DEFINE_OBJECT(RDxPlanarSketch);

LONG RDxPlanarSketch::GetTypeCode() const {
  return kPlanarSketchObject;
}

RDxPoint2* RDxPlanarSketch::AddCurvePoint(const ZmGePoint2d& position) {
  return GetFragment()->CreateHelper<RDxPoint2>(*this, position);
}

RDxSketchOccGeoms RDxPlanarSketch::GetAllSketchOccGeoms(const RDxSketchOccPath& path) const {
  RDxSketchOccGeoms found;
  found.reserve(geometries_.size());
  AppendGeometry(*this, path, found);
  return found;
}

RDxNodes RDxPlanarSketch::GetSketchBlockInstances() const {
  const auto instances = geometries_.Items<RDxRigidSetInstance2>();
  return {instances.begin(), instances.end()};
}

RDxMoveableStatus RDxPlanarSketch::GetGeomMoveableStatus(const RDxGeometry2& geometry) const {
  switch (geometry.GetConstraintState()) {
    case RDxConstraintState::kUnder:
      return RDxMoveableStatus::kFree;
    case RDxConstraintState::kFully:
    case RDxConstraintState::kOver:
      return RDxMoveableStatus::kFixed;
    default:
      return RDxMoveableStatus::kUnknown;
  }
}
