/*
 * Implements the face offset operations; creating and previewing find the home fragment from the
 * picked faces, while editing holds to that of the given feature.
 */
#pragma once

#include "featsvc/surfaces/face_offset_operations.h"

// Makes and edits the face offsets of a part.
class KxFaceOffsetEditor final : public IKxFaceOffsetOperations {
 public:
  HRESULT CreateFaceOffset(const KxFaceOffsetInputs& inputs, RDxFeature*& feature) override;
  HRESULT EditFaceOffset(RDxFeature& feature, const KxFaceOffsetInputs& inputs) override;
  HRESULT PreviewFaceOffset(const KxFaceOffsetInputs& inputs, std::vector<MIxENTITY>& bodies,
                            CComPtr<IUnknown>& store) override;
};
