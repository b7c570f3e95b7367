/*
 * Declares the coil editor, which implements IKxCoilOperations and declares no state of its own;
 * CreateCoil hands out a new feature, and the other methods change the coil that they are given.
 */
#pragma once

#include "featsvc/swept/coil_operations.h"

// Carries out the coil operations.
class KxCoilEditor final : public IKxCoilOperations {
 public:
  HRESULT CreateCoil(RDxFragment& fragment, RDxCoilTypeEnum kind, const KxCoilInputs& inputs,
                     RDxFeature*& coil) override;
  HRESULT SetCoilFlag(RDxFeature& coil, RDxStateSlot<bool> flag, bool value) override;
  HRESULT SetCoilProfile(RDxFeature& coil, RSeIDed* profile, LONG operation) override;
  HRESULT SetCoilAxis(RDxFeature& coil, const KxFeatureAxis& axis) override;
  HRESULT UpdateCoilValues(RDxFeature& coil, RDxCoilTypeEnum kind,
                           const KxCoilValues& values) override;
};
