#include "compmodel/underlays.h"

#include "dsgmodel/mesh.h"
#include "paramcore/fragment.h"

RSE_DEFINE_OBJECT(RDxDwgUnderlayGenerator);
RSE_DEFINE_OBJECT(RDxMeshFeature);
RSE_DEFINE_OBJECT(RDxMeshFolder);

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
