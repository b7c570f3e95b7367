/*
 * Declares the implementation of the helix operations interface; it has no fields of its own, so a
 * call gets its sketch and its helix constraint from the caller.
 */
#pragma once

#include "sketch3dsvc/helix_operations.h"

// Makes and edits the helices of the 3D sketches of one part.
class KxSketch3dHelixEditor final : public IKxSketch3dHelixOperations {
 public:
  // The new constraint comes back through `helix`, whereas the edits below take an existing one by
  // reference.
  HRESULT CreateHelix(RDxSketch3d& sketch, const ZmGePoint3d& axisStart, const ZmGePoint3d& axisEnd,
                      const ZmGePoint3d& start, const KxHelixInput& input,
                      RDxHelixConstraint3*& helix) override;
  HRESULT EditHelix(RDxSketch3d& sketch, RDxHelixConstraint3& helix,
                    const KxHelixInput& input) override;
  HRESULT SetHelixClockwise(RDxSketch3d& sketch, RDxHelixConstraint3& helix,
                            bool clockwise) override;
  HRESULT SetHelixType(RDxSketch3d& sketch, RDxHelixConstraint3& helix, LONG type) override;
};
