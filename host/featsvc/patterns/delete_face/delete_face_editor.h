#pragma once

#include "featsvc/patterns/delete_face_operations.h"

// Makes the face deletions of a part.
class KxDeleteFaceEditor final : public IKxDeleteFaceOperations {
 public:
  HRESULT CreateDeleteFaceFeature(const std::vector<MIxFACE>& faces, const MIxENTITY& shell,
                                  bool wholeShells, RDxFeature*& feature) override;
};
