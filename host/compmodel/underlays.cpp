#include "compmodel/underlays.h"

#include "dsgmodel/geometry3.h"
#include "dsgmodel/mesh.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxDwgUnderlayGenerator);
RSE_DEFINE_OBJECT(RDxPointCloudHolder);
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
