#pragma once

#include <string>
#include <vector>

#include "dsgmodel/features/surfaces/face_offset.h"
#include "objpaths/pathed_object.h"

// All that a face offset takes: the faces that clients picked, the distance and the options.
struct KxFaceOffsetInputs {
  std::vector<FBxPathedObject> faces;
  std::wstring distanceText;  // Counts when it is not empty; else the distance in centimetres.
  double distance = 0;
  bool reverse = false;
  bool automaticFaceChain = false;
  bool defaultTolerance = false;
  double tolerance = 0;
  LONG approximationType = 0;
};

// Edits face offsets. E_INVALIDARG for no faces, a pick that is no face of the feature's part, or
// a feature of another kind.
class IKxFaceOffsetOperations {
 public:
  virtual ~IKxFaceOffsetOperations() = default;

  virtual HRESULT EditFaceOffset(RDxFeature& feature, const KxFaceOffsetInputs& inputs) = 0;
};
