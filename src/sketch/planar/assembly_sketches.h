/*
 * Adapts the planar sketch collection to an assembly by overriding how a sketch object is found,
 * how sketches are listed and how one is made on a face.
 */
#pragma once

#include "sketch/planar/sketches_base.h"

// The sketches that an assembly has of its own.
class CKxAssemblySketches final : public CKxPlanarSketchesBase {
 public:
  using CKxPlanarSketchesBase::CKxPlanarSketchesBase;

  HRESULT GetSketchObject(RDxPlanarSketch& sketch, IKxComponentOccurrence* context,
                          CComPtr<CKxSketchBase>& result) override;

 private:
  // Fills the list with sketch features, not with the planar sketches under them.
  HRESULT ListSketches(const RDxFragment& fragment, RDxNodes& sketches) override;
  HRESULT MakeSketchOnFace(IKxSketchPlacementOperations& placement, RDxComponent& owner,
                           const FBxPathedObject& face, bool projectEdges,
                           RDxPlanarSketch*& sketch) override;
};
