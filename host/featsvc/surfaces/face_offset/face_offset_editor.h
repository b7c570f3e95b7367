#pragma once

#include "featsvc/surfaces/face_offset_operations.h"

// Edits the face offsets of a part.
class KxFaceOffsetEditor final : public IKxFaceOffsetOperations {
 public:
  HRESULT EditFaceOffset(RDxFeature& feature, const KxFaceOffsetInputs& inputs) override;
};
