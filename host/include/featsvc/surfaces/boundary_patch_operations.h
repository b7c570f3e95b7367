#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/boundary_patch.h"
#include "objpaths/pathed_object.h"

struct BoundaryPatchLoops;

// A new patch: the boundaries and guide rails as a client's objects describe them.
struct KxBoundaryPatchInputs {
  RDxFragment* part = nullptr;
  BoundaryPatchLoops* loops = nullptr;
  IDispatch* guideRails = nullptr;  // Null for none.
};

// One boundary: a profile, or else edges and sketch curves in order.
struct KxBoundaryLoopInput {
  RDxProfile* profile = nullptr;
  std::vector<FBxPathedObject> members;
};

// Makes and edits boundary patches. A loop is named by its position from 0; an edit of a patch
// that has one profile for its boundary knows only position 0.
class IKxBoundaryPatchOperations {
 public:
  virtual ~IKxBoundaryPatchOperations() = default;

  // Reads each loop's boundary, and each member's condition and weight, through the loops.
  // E_INVALIDARG for a boundary that is no closed profile, edge loop or collection of edges and
  // sketch curves, or for a weight that is no number.
  virtual HRESULT CreateBoundaryPatch(const KxBoundaryPatchInputs& inputs,
                                      RDxFeature*& feature) = 0;
  // Replaces the loop at `index`, or adds one at the end for -1. Its members start at the
  // first condition and a weight of 0.5.
  virtual HRESULT SetBoundaryPatchLoop(RDxFeature& feature, const KxBoundaryLoopInput& loop,
                                       LONG index) = 0;
  // A BoundaryPatchConditionEnum; E_INVALIDARG for a member that is not in the loop.
  virtual HRESULT SetBoundaryPatchCondition(RDxFeature& feature, LONG index,
                                            const FBxPathedObject& member, LONG condition) = 0;
  virtual HRESULT SetBoundaryPatchWeight(RDxFeature& feature, LONG index,
                                         const FBxPathedObject& member, const VARIANT& weight) = 0;
  // E_FAIL for the last loop.
  virtual HRESULT DeleteBoundaryPatchLoop(RDxFeature& feature, LONG index) = 0;
  // A collection of sketch curves, work features or other curves of the model.
  virtual HRESULT SetBoundaryPatchGuideRails(RDxFeature& feature, IDispatch* rails) = 0;
};
