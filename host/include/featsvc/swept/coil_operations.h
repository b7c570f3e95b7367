#pragma once

#include "dsgmodel/features/swept/coil.h"
#include "dsgmodel/sketch/views.h"
#include "featsvc/feature_axis.h"
#include "featsvc/feature_value.h"

// The two values of its kind, and for a helix a third.
struct KxCoilValues {
  KxFeatureValue first;
  KxFeatureValue second;
  KxFeatureValue third;
};

struct KxCoilInputs {
  RSeIDed* profile = nullptr;
  KxFeatureAxis axis;
  KxCoilValues values;
  LONG operation = 0;  // A FeatureOperationEnum.
  bool flagA = false;
  bool flagB = false;
  bool flagC = false;
  KxFeatureValue valueC1;
  KxFeatureValue valueC2;
  bool flagD = false;
  KxFeatureValue valueD1;
  KxFeatureValue valueD2;
};

// Makes and edits coils. The values of a kind are, in order: a pitch and revolutions; revolutions
// and a height; a pitch and a height; and for a spiral a pitch and revolutions. A helix's third
// value and the values C and D are angles.
class IKxCoilOperations {
 public:
  virtual ~IKxCoilOperations() = default;

  // E_INVALIDARG for a profile that is not a closed one, no axis or an unknown operation.
  virtual HRESULT CreateCoil(RDxFragment& fragment, RDxCoilTypeEnum kind,
                             const KxCoilInputs& inputs, RDxFeature*& coil) = 0;

  // One of the coil's four flags.
  virtual HRESULT SetCoilFlag(RDxFeature& coil, RDxStateSlot<bool> flag, bool value) = 0;
  // The operation is the one that the coil has, which it keeps.
  virtual HRESULT SetCoilProfile(RDxFeature& coil, RSeIDed* profile, LONG operation) = 0;
  virtual HRESULT SetCoilAxis(RDxFeature& coil, const KxFeatureAxis& axis) = 0;
  // Makes it of the kind, sized by the values. A spiral takes no third value.
  virtual HRESULT UpdateCoilValues(RDxFeature& coil, RDxCoilTypeEnum kind,
                                   const KxCoilValues& values) = 0;
};
