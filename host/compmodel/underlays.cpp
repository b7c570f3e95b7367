#include "compmodel/underlays.h"

#include "dsgmodel/geometry3.h"
#include "dsgmodel/mesh.h"
#include "dwgsvc/geom_object.h"
#include "geomlib/plane.h"
#include "paramcore/fragment.h"
#include "paramcore/parameters/real.h"

RSE_DEFINE_OBJECT(RDxDwgUnderlayGenerator);
RSE_DEFINE_OBJECT(RDxMeshFeature);
RSE_DEFINE_OBJECT(RDxMeshFolder);

std::vector<RDxGeometry3*> RDxDwgUnderlayGenerator::GetPlacementGeometry() const {
  std::vector<RDxGeometry3*> geometry;
  for (RDxGeometry3* work : RDxFragment::GetImmediateKindOfSuccessors<RDxGeometry3>(*this)) {
    if (work->IsDwgGeometry())
      geometry.push_back(work);
  }
  return geometry;
}

RDxPlane* RDxDwgUnderlayGenerator::GetBasePlane() const {
  return basePlane_->get();
}

RDxPoint3* RDxDwgUnderlayGenerator::GetOriginPoint() const {
  return originPoint_->get();
}

RDxReal* RDxDwgUnderlayGenerator::GetRotationParameter() const {
  return rotation_->get();
}

double RDxDwgUnderlayGenerator::GetRotation() const {
  const RDxReal* rotation = GetRotationParameter();
  return rotation ? rotation->GetValue() : 0;
}

void RDxDwgUnderlayGenerator::SetPlacementInputs(RDxPlane* basePlane, RDxPoint3* originPoint,
                                                 RDxReal* rotation) {
  RemoveDependency(GetBasePlane());
  RemoveDependency(GetOriginPoint());
  RemoveDependency(GetRotationParameter());
  basePlane_.Set(basePlane);
  originPoint_.Set(originPoint);
  rotation_.Set(rotation);
  AddDependency(basePlane);
  AddDependency(originPoint);
  AddDependency(rotation);
  Touch();
}

// The drawing's frame: on the base plane, at the origin point seen on it, its X axis turned from
// the plane's by the rotation. Without a base plane the origin point alone moves the drawing,
// which keeps its axes.
HRESULT RDxDwgUnderlayGenerator::Compute() {
  const RDxPlane* basePlane = GetBasePlane();
  if (!basePlane) {
    if (const RDxPoint3* origin = GetOriginPoint()) {
      ZmGeMatrix3d moved = GetTransform();
      moved.setOrigin(origin->GetPoint());
      SetTransform(moved);
    }
    return S_OK;
  }
  const ZmGePlane& plane = basePlane->GetPlane();
  const ZmGePoint3d origin =
      GetOriginPoint() ? plane.nearestPoint(GetOriginPoint()->GetPoint()) : plane.pointOnPlane();
  const ZmGeVector3d normal = plane.normal().normalized();
  const ZmGeVector3d x = ZmGeMatrix3d::rotation(GetRotation(), normal) * plane.xAxis().normalized();
  const ZmGeMatrix3d frame(origin, x, normal.cross(x), normal);
  ZmGePoint3d located;
  if (GetLocatePath().empty() || FAILED(KxGetDwgLocatePoint(*this, GetLocatePath(), located))) {
    SetTransform(frame);
    return S_OK;
  }
  SetTransform(frame * ZmGeMatrix3d::translation(ZmGePoint3d::kOrigin - located));
  return S_OK;
}

RDxNodes RDxMeshFeature::GetFolders() const {
  RDxNodes folders;
  for (RDxNode* parent : GetBrowserParents()) {
    if (KxIsA<RDxMeshFolder>(parent))
      folders.push_back(parent);
  }
  return folders;
}

std::vector<RDxMeshBody*> RDxMeshFeature::GetMeshBodies() const {
  return RDxFragment::GetImmediateKindOfSuccessors<RDxMeshBody>(*this);
}
