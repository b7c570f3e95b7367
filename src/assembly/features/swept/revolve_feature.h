#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/sketched/revolve/revolve_feature.h"

// A revolution that an assembly cuts across its occurrences, seen directly or through an
// occurrence. It reads its values from its primitive as a part's revolution reads its own; it
// keeps the profile, axis, operation and extent that it was made with.
class CKxAssemblyRevolveFeature final : public CKxRevolveOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxRevolveOf::CKxRevolveOf;

  HRESULT put_Axis(IDispatch*) override { return E_NOTIMPL; }
  HRESULT put_AxisSketchLine(IDispatch*) override { return E_NOTIMPL; }
  HRESULT put_Profile(IDispatch*) override { return E_NOTIMPL; }
  HRESULT put_Operation(FeatureOperationEnum) override { return E_NOTIMPL; }
  HRESULT SetFullSweepExtent() override { return E_NOTIMPL; }
  HRESULT SetAngleExtent(VARIANT, PartFeatureExtentDirectionEnum) override { return E_NOTIMPL; }
  HRESULT SetFromToExtent(IDispatch*, VARIANT_BOOL, IDispatch*, VARIANT_BOOL, LONG,
                          VARIANT_BOOL) override {
    return E_NOTIMPL;
  }
  HRESULT SetToExtent(IDispatch*, VARIANT_BOOL, LONG, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT SetToNextExtent(PartFeatureExtentDirectionEnum, IDispatch*) override { return E_NOTIMPL; }
  HRESULT AddParticipant(ComponentOccurrence* occurrence) override {
    return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
  }
};
