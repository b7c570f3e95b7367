/*
 * Maps the planar sketches of an assembly to the features that own them, so that objects and lists
 * are built from features. A planar sketch without a feature fails when its object is asked for,
 * but is passed over when sketches are listed. A new sketch on a face goes to the placement
 * service once the face is known to have a path.
 */
#include "sketch/planar/assembly_sketches.h"

#include "apikit/argument_refusal.h"
#include "sketch/planar/assembly_sketch.h"
#include "sketchsvc/placement_operations.h"

HRESULT CKxAssemblySketches::GetSketchObject(RDxPlanarSketch& sketch,
                                             IKxComponentOccurrence* context,
                                             CComPtr<CKxSketchBase>& result) {
  RDxAssemblySketch* feature = RDxAssemblySketch::Of(sketch);
  return feature ? GetOrCreate<CKxAssemblySketch>(*feature, context, result) : E_FAIL;
}

HRESULT CKxAssemblySketches::ListSketches(const RDxFragment& fragment, RDxNodes& sketches) {
  for (const RDxPlanarSketch* sketch : fragment.GetNodes().Items<RDxPlanarSketch>()) {
    if (RDxAssemblySketch* feature = RDxAssemblySketch::Of(*sketch)) {
      sketches.push_back(feature);
    }
  }
  return S_OK;
}

HRESULT CKxAssemblySketches::MakeSketchOnFace(IKxSketchPlacementOperations& placement,
                                              RDxComponent& owner, const FBxPathedObject& face,
                                              bool /*projectEdges*/, RDxPlanarSketch*& sketch) {
  KX_REQUIRE(!face.Path().IsNull(),
             KxRefuseArgument(E_INVALIDARG, L"plane", KxArgumentFault::kWrongKind,
                              L"a work plane, or a face seen through an occurrence"));
  // The flag is fixed to false, so a request to project edges has no effect here.
  return placement.MakeSketchOnFace(owner, face, false, sketch);
}
