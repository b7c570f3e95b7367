#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/thicken.h"
#include "featsvc/feature_value.h"
#include "modelquery/entity.h"

// What a new thicken offsets, and how.
struct KxThickenInput {
  RDxBody* sheet = nullptr;  // A sheet offset whole; else the faces.
  std::vector<MIxFACE> faces;
  KxFeatureValue distance;
  LONG direction = 0;  // A PartFeatureExtentDirectionEnum.
  LONG operation = 0;  // A FeatureOperationEnum.
  bool option1 = false;
  bool option2 = false;
  bool option3 = false;
};

// Makes and edits thicken features.
class IKxThickenOperations {
 public:
  virtual ~IKxThickenOperations() = default;

  // E_INVALIDARG for neither a sheet nor faces, faces of another part, a distance of zero or a
  // bad code.
  virtual HRESULT AddThicken(const KxThickenInput& input, RDxFeature*& thicken) = 0;
  virtual HRESULT SetThickenDirection(RDxFeature& thicken, LONG direction) = 0;
  // Takes an OffsetApproximationTypeEnum.
  virtual HRESULT SetThickenApproximationType(RDxFeature& thicken, LONG type) = 0;
  virtual HRESULT SetThickenApproximationAutoTolerance(RDxFeature& thicken, bool automatic) = 0;
  // In percent, from 0 to 100.
  virtual HRESULT SetThickenApproximationTolerance(RDxFeature& thicken, double percent) = 0;
};
