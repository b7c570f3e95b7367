#pragma once

#include <vector>

#include "dsgmodel/features/placed/chamfer.h"
#include "featsvc/feature_value.h"
#include "objpaths/pathed_object.h"

// What a chamfer is made of. The edges are edges of one part's bodies; the face, where the kind
// takes one, is a face of the body of the first edge.
struct KxChamferInput {
  std::vector<FBxPathedObject> edges;
  FBxPathedObject face;
  KxFeatureValue first;   // The distance, or the first distance.
  KxFeatureValue second;  // The angle, or the second distance.
  bool smoothChain = false;
  bool distanceOption = false;
  bool option = false;
};

// Makes and edits chamfers. A distance must be above 0 and an angle between 0 and 180 degrees,
// else E_INVALIDARG, as for edges that are none or of several parts, and a face that the first
// edge does not bound.
class IKxChamferOperations {
 public:
  virtual ~IKxChamferOperations() = default;

  virtual HRESULT CreateDistanceChamfer(const KxChamferInput& input, RDxFeature*& chamfer) = 0;
  virtual HRESULT CreateDistanceAndAngleChamfer(const KxChamferInput& input,
                                                RDxFeature*& chamfer) = 0;
  virtual HRESULT CreateTwoDistancesChamfer(const KxChamferInput& input, RDxFeature*& chamfer) = 0;

  // Gives a chamfer a kind (a ChamferTypeEnum) and the input. No edges, or no face, keep those
  // that it has; a number without a text that equals the present value keeps its expression.
  // `code` is a PartialChamferLengthModeEnum.
  virtual HRESULT EditChamfer(RDxFeature& chamfer, LONG type, const KxChamferInput& input,
                              LONG code) = 0;
};
