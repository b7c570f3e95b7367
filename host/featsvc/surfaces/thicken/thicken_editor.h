/*
 * Declares the thicken editor, which implements IKxThickenOperations without state of its own: one
 * method creates the feature, and the others each change one setting of it.
 */
#pragma once

#include "featsvc/surfaces/thicken_operations.h"

// Makes and edits the thicken features of a part.
class KxThickenEditor final : public IKxThickenOperations {
 public:
  HRESULT AddThicken(const KxThickenInput& input, RDxFeature*& thicken) override;
  HRESULT SetThickenDirection(RDxFeature& thicken, LONG direction) override;
  HRESULT SetThickenApproximationType(RDxFeature& thicken, LONG type) override;
  HRESULT SetThickenApproximationAutoTolerance(RDxFeature& thicken, bool automatic) override;
  HRESULT SetThickenApproximationTolerance(RDxFeature& thicken, double percent) override;
};
