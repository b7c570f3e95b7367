/*
 * Implements the boundary patch operations: one method makes a patch and the others change one
 * that exists, found by its feature and a zero-based loop index.
 */
#pragma once

#include "featsvc/surfaces/boundary_patch_operations.h"

// Makes and edits the boundary patches of a part.
class KxBoundaryPatchEditor final : public IKxBoundaryPatchOperations {
 public:
  HRESULT CreateBoundaryPatch(const KxBoundaryPatchInputs& inputs, RDxFeature*& feature) override;
  // An index of -1 appends the loop; any other has to name an existing loop, which is replaced.
  HRESULT SetBoundaryPatchLoop(RDxFeature& feature, const KxBoundaryLoopInput& loop,
                               LONG index) override;
  HRESULT SetBoundaryPatchCondition(RDxFeature& feature, LONG index, const FBxPathedObject& member,
                                    LONG condition) override;
  HRESULT SetBoundaryPatchWeight(RDxFeature& feature, LONG index, const FBxPathedObject& member,
                                 const VARIANT& weight) override;
  HRESULT DeleteBoundaryPatchLoop(RDxFeature& feature, LONG index) override;
  HRESULT SetBoundaryPatchGuideRails(RDxFeature& feature, IDispatch* rails) override;
};
