#include "annosvc/anchor_nodes.h"

#include <algorithm>

#include "annomodel/anchors.h"
#include "dsgmodel/brep_id.h"
#include "paramcore/deletion.h"

HRESULT KxDeleteAnchors(DUx3DAnnotation& annotation) {
  RDxNodes doomed;
  for (DUx3daAnchorPoint* anchor : annotation.GetAnchors()) {
    doomed.push_back(anchor);
    for (RDxNode* dependency : anchor->Dependencies()) {
      if (KxIsA<RDxBrepId>(dependency)) {
        doomed.push_back(dependency);
        for (RDxNode* helper : dependency->Dependents()) {
          doomed.push_back(helper);
        }
      } else if (KxIsA<DUx3DAParametricPointConstraint, DUx3DAStartPointConstraint,
                       DUx3DAEndPointConstraint, DUx3DAArcCenterPointConstraint,
                       DUx3DASurfacePointConstraint>(dependency)) {
        doomed.push_back(dependency);
      }
    }
  }
  std::ranges::sort(doomed);
  doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
  annotation.ReleaseAnchors();
  return doomed.empty() ? S_OK : RDxDeletion(doomed).Run();
}
