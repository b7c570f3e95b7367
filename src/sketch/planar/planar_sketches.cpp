#include "sketch/planar/planar_sketches.h"

#include "dsgmodel/sketch/block.h"
#include "sketch/planar/planar_sketch.h"
#include "sketchsvc/placement_operations.h"

HRESULT CKxPlanarSketches::GetSketchObject(RDxPlanarSketch& sketch, IKxComponentOccurrence* context,
                                           CComPtr<CKxSketchBase>& result) {
  return GetOrCreate<CKxPlanarSketch>(sketch, context, result);
}

HRESULT CKxPlanarSketches::ListSketches(const RDxFragment& fragment, RDxNodes& sketches) {
  for (RDxPlanarSketch* sketch : fragment.GetNodes().Items<RDxPlanarSketch>()) {
    if (!sketch->IsConcealed() && !KxIsA<RDxSketchRigidSetDef>(sketch)) {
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
