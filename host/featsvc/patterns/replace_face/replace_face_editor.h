#pragma once

#include "featsvc/patterns/replace_face_operations.h"

// Makes and edits the face replacements of a part.
class KxReplaceFaceEditor final : public IKxReplaceFaceOperations {
 public:
  HRESULT CreateReplaceFaceFeature(ReplaceFaceDefinition& definition, RDxPart& part,
                                   RDxFeature*& feature) override;
  HRESULT SetReplaceFaceInputs(RDxFeature& replacement, FaceCollection* existingFaces,
                               ObjectCollection* newFaces) override;
};
