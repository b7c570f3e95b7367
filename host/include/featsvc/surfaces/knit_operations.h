#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/knit.h"

// Makes and edits knit features. Each input is a feature of the part whose sheet is joined.
class IKxKnitOperations {
 public:
  virtual ~IKxKnitOperations() = default;

  // E_INVALIDARG without inputs, for a feature of another part or a negative tolerance.
  virtual HRESULT CreateKnitFeature(const std::vector<RDxFeature*>& inputs, double tolerance,
                                    bool option, RDxFeature*& feature) = 0;
  virtual HRESULT SetKnitInputs(RDxFeature& feature, const std::vector<RDxFeature*>& inputs) = 0;
  // The sheets that the inputs put out, in order.
  virtual HRESULT GetKnitInputs(const RDxFeature& feature, std::vector<RDxBody*>& surfaces) = 0;
  virtual HRESULT SetKnitOptions(RDxFeature& feature, bool option, double tolerance) = 0;
};
