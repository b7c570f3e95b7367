#pragma once

#include "dsgmodel/features/sketched/revolve.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/extent_operations.h"
#include "featsvc/feature_axis.h"
#include "featsvc/feature_value.h"

// How far a revolution turns. The direction is a PartFeatureExtentDirectionEnum; the flag is the
// one that clients see as the extent's termination flag.
struct KxRevolveExtent {
  RDxTerminationEnum termination = RDxTerminationEnum::kFullSweep;
  KxFeatureValue angle = {};
  LONG direction = 0;
  KxExtentEnd from = {};
  KxExtentEnd to = {};
  RDxBody* terminator = nullptr;  // Ends on the next face of this body; of any body without it.
  bool flag = true;
};

struct KxRevolveInputs {
  RSeIDed* profile = nullptr;
  KxFeatureAxis axis = {};
  LONG operation = 0;  // A FeatureOperationEnum.
};

// Makes and edits revolutions. A closed profile must lie on one side of an axis of its plane,
// touching it at most; E_FAIL otherwise, and nothing is made or changed.
class IKxRevolveOperations {
 public:
  virtual ~IKxRevolveOperations() = default;

  // E_INVALIDARG for no profile or axis, an unknown operation or an extent that it cannot take.
  virtual HRESULT CreateRevolution(RDxFragment& fragment, const KxRevolveInputs& inputs,
                                   const KxRevolveExtent& extent, RDxFeature*& revolution) = 0;

  virtual HRESULT SetRevolveAxis(RDxFeature& revolution, const KxFeatureAxis& axis) = 0;
  virtual HRESULT SetRevolveProfile(RDxFeature& revolution, RSeIDed* profile) = 0;
  virtual HRESULT SetRevolveOperation(RDxFeature& revolution, LONG operation) = 0;
  virtual HRESULT SetRevolveExtent(RDxFeature& revolution, const KxRevolveExtent& extent) = 0;
};
