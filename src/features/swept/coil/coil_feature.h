/*
 * Declares the automation object of a single coil, which serves both the coil in its part and its
 * proxy in an occurrence. Public properties map to RDxCoil state slots, and the private helpers
 * carry the steps that several of them share. Reads work on stored state; writes go through an
 * edit of the feature.
 */
#pragma once

#include <string_view>

#include "dsgmodel/features/swept/coil.h"
#include "features/base/part_feature.h"
#include "features/extents/extent.h"
#include "idl/features/swept/coil.h"

// E_INVALIDARG, naming the argument, for an axis of no kind that a coil winds round.
HRESULT KxRefuseCoilAxis(std::wstring_view argument);

// A coil of a part, seen directly or through an occurrence.
class CKxCoilFeature final : public CKxPartFeature<CoilFeature, CoilFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  // The same class stands for two automation types, so the code depends on whether the object was
  // reached through an occurrence.
  LONG TypeCode() const override {
    return InContext() ? kCoilFeatureProxyObject : kCoilFeatureObject;
  }
  // Its coil kind.
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override;

  HRESULT get_Axis(IDispatch** result) override;
  HRESULT put_Axis(IDispatch* axis) override;
  HRESULT get_FlagA(VARIANT_BOOL* value) override;
  HRESULT put_FlagA(VARIANT_BOOL value) override;
  HRESULT get_Profile(Profile** result) override;
  HRESULT put_Profile(IDispatch* profile) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_FlagB(VARIANT_BOOL* value) override;
  HRESULT put_FlagB(VARIANT_BOOL value) override;
  // Gives clients the same kind that GetExtentType gives to the code inside.
  HRESULT get_CoilType(PartFeatureExtentEnum* kind) override;
  HRESULT get_Extent(PartFeatureExtent** result) override;
  HRESULT get_FlagC(VARIANT_BOOL* value) override;
  HRESULT put_FlagC(VARIANT_BOOL value) override;
  HRESULT get_ValueC1(Parameter** result) override;
  HRESULT get_ValueC2(Parameter** result) override;
  HRESULT get_FlagD(VARIANT_BOOL* value) override;
  HRESULT put_FlagD(VARIANT_BOOL value) override;
  HRESULT get_ValueD1(Parameter** result) override;
  HRESULT get_ValueD2(Parameter** result) override;
  // These four set the sizes and name the coil kind together, so the kind is chosen by the method
  // called, not by an argument.
  HRESULT SetCoil1Values(VARIANT pitch, VARIANT revolution, VARIANT third) override;
  HRESULT SetCoil2Values(VARIANT revolution, VARIANT height, VARIANT third) override;
  HRESULT SetCoil3Values(VARIANT pitch, VARIANT height, VARIANT third) override;
  HRESULT SetSpiralCoilValues(VARIANT pitch, VARIANT revolution) override;

 private:
  // Both hub readers clear the output and fail with E_FAIL when the factory has no document
  // support, before they read the slot.
  HRESULT GetStateParameterOfHub(RDxStateSlot<RDxReal> slot, Parameter** result);
  HRESULT GetFlagOfHub(RDxStateSlot<bool> slot, VARIANT_BOOL* value);
  // Sends the value unless `read` gives it already.
  HRESULT SetChangedFlag(HRESULT (CKxCoilFeature::*read)(VARIANT_BOOL*), RDxStateSlot<bool> slot,
                         VARIANT_BOOL value);
  // Does nothing when `unchanged` is true; otherwise begins an edit and stores `value`.
  HRESULT SetFlag(RDxStateSlot<bool> slot, bool unchanged, VARIANT_BOOL value);
  // `third` is null for a spiral, which has no third value.
  HRESULT UpdateValues(RDxCoilTypeEnum kind, const VARIANT& first, const VARIANT& second,
                       const VARIANT* third);

  // Hands out the extent object for get_Extent, given the kind that was just read.
  KxExtentSlot extent_;
};
