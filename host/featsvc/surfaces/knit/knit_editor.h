/*
 * Declares an editor without fields that makes a knit, replaces its inputs, reads them back as
 * bodies and sets its options.
 */
#pragma once

#include "featsvc/surfaces/knit_operations.h"

// Makes and edits the knit features of a part.
class KxKnitEditor final : public IKxKnitOperations {
 public:
  HRESULT CreateKnitFeature(const std::vector<RDxFeature*>& inputs, double tolerance, bool option,
                            RDxFeature*& feature) override;
  HRESULT SetKnitInputs(RDxFeature& feature, const std::vector<RDxFeature*>& inputs) override;
  // Clears surfaces first; entries may be null.
  HRESULT GetKnitInputs(const RDxFeature& feature, std::vector<RDxBody*>& surfaces) override;
  HRESULT SetKnitOptions(RDxFeature& feature, bool option, double tolerance) override;
};
