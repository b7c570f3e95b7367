/*
 * Gives access to the parameters that size a coil, with one extent class for each of the four coil
 * kinds. The getters pass a fixed RDxCoil slot to the inherited GetStateParameter, so the classes
 * add no fields and hold no copy of a size. The last template argument is the kind value, one of
 * the four that CKxCoilFeature::GetExtentType can report. A class offers only the sizes that
 * define its kind.
 */
#pragma once

#include "dsgmodel/features/swept/coil.h"
#include "features/extents/extent.h"
#include "idl/features/swept/coil.h"

// The sizes of a coil, each kind of extent for one coil kind. They read the coil's parameters.

class CKxPitchAndRevolutionCoilExtent final
    : public CKxPartFeatureExtent<PitchAndRevolutionCoilExtent, kPitchAndRevolutionCoilExtentObject,
                                  kPitchAndRevolutionCoilExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Pitch(Parameter** result) override {
    return GetStateParameter(RDxCoil::kPitch, result);
  }
  HRESULT get_Revolution(Parameter** result) override {
    return GetStateParameter(RDxCoil::kRevolution, result);
  }
  // The pitch/height, revolution/height and pitch/revolution kinds share this one slot for their
  // third value.
  HRESULT get_ThirdValue(Parameter** result) override {
    return GetStateParameter(RDxCoil::kThirdValue, result);
  }
};

// Takes its sizes in the order of AddCoil2 and SetCoil2Values. Pitch is not among them, so this
// extent has no getter for it.
class CKxRevolutionAndHeightCoilExtent final
    : public CKxPartFeatureExtent<RevolutionAndHeightCoilExtent,
                                  kRevolutionAndHeightCoilExtentObject,
                                  kRevolutionAndHeightCoilExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Height(Parameter** result) override {
    return GetStateParameter(RDxCoil::kHeight, result);
  }
  HRESULT get_Revolution(Parameter** result) override {
    return GetStateParameter(RDxCoil::kRevolution, result);
  }
  HRESULT get_ThirdValue(Parameter** result) override {
    return GetStateParameter(RDxCoil::kThirdValue, result);
  }
};

class CKxPitchAndHeightCoilExtent final
    : public CKxPartFeatureExtent<PitchAndHeightCoilExtent, kPitchAndHeightCoilExtentObject,
                                  kPitchAndHeightCoilExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Pitch(Parameter** result) override {
    return GetStateParameter(RDxCoil::kPitch, result);
  }
  HRESULT get_Height(Parameter** result) override {
    return GetStateParameter(RDxCoil::kHeight, result);
  }
  HRESULT get_ThirdValue(Parameter** result) override {
    return GetStateParameter(RDxCoil::kThirdValue, result);
  }
};

// A spiral has neither a height nor a third value, which is why AddSpiralCoil and
// SetSpiralCoilValues pass a null third to the shared code.
class CKxSpiralCoilExtent final
    : public CKxPartFeatureExtent<SpiralCoilExtent, kSpiralCoilExtentObject, kSpiralCoilExtent> {
 public:
  using CKxPartFeatureExtent::CKxPartFeatureExtent;

  HRESULT get_Pitch(Parameter** result) override {
    return GetStateParameter(RDxCoil::kPitch, result);
  }
  HRESULT get_Revolution(Parameter** result) override {
    return GetStateParameter(RDxCoil::kRevolution, result);
  }
};
