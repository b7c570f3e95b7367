#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/swept/sweep/sweep_feature.h"

// A sweep that an assembly cuts across its occurrences, seen directly or through an occurrence. It
// reads its values from its primitive as a part's sweep reads its own; it keeps the profile, path
// and operation that it was made with, and is never a solid sweep.
class CKxAssemblySweepFeature final : public CKxSweepOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxSweepOf::CKxSweepOf;

  CComPtr<CKxSweepFeatures> SweepCollection() override;
  KxPathOwner& SweepPaths() override;

  HRESULT put_Operation(FeatureOperationEnum) override { return E_NOTIMPL; }
  HRESULT put_Path(Path*) override { return E_NOTIMPL; }
  HRESULT put_Profile(Profile*) override { return E_NOTIMPL; }
  HRESULT SetProfileOrientation(SweepProfileOrientationEnum, VARIANT) override { return E_NOTIMPL; }
  HRESULT SetGuideRail(Path*, SweepProfileScalingEnum) override { return E_NOTIMPL; }
  HRESULT SetGuideSurfaces(IDispatch*) override { return E_NOTIMPL; }
  HRESULT SetSectionTwists(IDispatch*, IDispatch*, SweepProfileOrientationEnum, VARIANT) override {
    return E_NOTIMPL;
  }
  HRESULT put_SweepDefinition(SweepDefinition*) override { return E_NOTIMPL; }
  HRESULT AddParticipant(ComponentOccurrence* occurrence) override {
    return CKxAssemblyPartFeatureBase::AddParticipant(occurrence);
  }
  HRESULT get_IsSolidSweep(VARIANT_BOOL* solid) override;
  HRESULT get_SolidSweepDefinition(SolidSweepDefinition** result) override;
  HRESULT put_SolidSweepDefinition(SolidSweepDefinition*) override { return E_FAIL; }
};
