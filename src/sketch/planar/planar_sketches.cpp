#include "sketch/planar/planar_sketches.h"

#include "basekit/part_representation.h"
#include "dsgmodel/sketch/block.h"
#include "sketch/planar/planar_sketch.h"
#include "sketchsvc/placement_operations.h"

HRESULT CKxPlanarSketches::GetSketchObject(RDxPlanarSketch& sketch, IKxComponentOccurrence* context,
                                           CComPtr<CKxSketchBase>& result) {
  return GetOrCreate<CKxPlanarSketch>(sketch, context, result);
}

// The copies that a flat pattern keeps of marked sketches are its own.
HRESULT CKxPlanarSketches::ListSketches(const RDxFragment& fragment, RDxNodes& sketches) {
  const bool flat = UTxUtil::GetPartRepID() == kFlatPatternRepID;
  for (RDxPlanarSketch* sketch : fragment.GetNodes().Items<RDxPlanarSketch>()) {
    if (!sketch->IsConcealed() && !KxIsA<RDxSketchRigidSetDef>(sketch) &&
        (flat || !sketch->IsFPTransCopiedSketch())) {
      sketches.push_back(sketch);
    }
  }
  return S_OK;
}

// A face that is seen through an occurrence stands for the part's own.
HRESULT CKxPlanarSketches::MakeSketchOnFace(IKxSketchPlacementOperations& placement,
                                            RDxComponent& owner, const FBxPathedObject& face,
                                            bool projectEdges, RDxPlanarSketch*& sketch) {
  return placement.MakeSketchOnFace(owner, face.SeenThrough({}), projectEdges, sketch);
}
