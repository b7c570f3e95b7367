#pragma once

#include "core/child.h"
#include "dsgmodel/features/swept/sweep.h"
#include "features/base/part_feature.h"
#include "idl/features/swept/sweep.h"

class CKxSolidSweepDefinition;
class CKxSweepDefinition;
class IKxSweepOperations;

// A profile swept along a path, seen directly or through an occurrence.
class CKxSweepFeature final : public CKxPartFeature<SweepFeature, SweepFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kSweepFeatureProxyObject : kSweepFeatureObject;
  }

  HRESULT get_FacesOfKind1(Faces** result) override;
  HRESULT get_FacesOfKind2(Faces** result) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_Path(Path** result) override;
  HRESULT put_Path(Path* path) override;
  HRESULT get_Profile(Profile** result) override;
  HRESULT put_Profile(Profile* profile) override;
  HRESULT get_FacesOfKind0(Faces** result) override;
  HRESULT get_TaperAngle(Parameter** result) override;
  HRESULT get_Definition(_SweepDefinition** result) override;
  HRESULT get_SweepType(SweepTypeEnum* type) override;
  HRESULT SetProfileOrientation(SweepProfileOrientationEnum orientation,
                                VARIANT taperAngle) override;
  HRESULT SetGuideRail(Path* guideRail, SweepProfileScalingEnum scaling) override;
  HRESULT SetGuideSurfaces(IDispatch* surfaces) override;
  HRESULT SetSectionTwists(IDispatch* points, IDispatch* directions,
                           SweepProfileOrientationEnum orientation, VARIANT taperAngle) override;
  HRESULT get_SweepDefinition(SweepDefinition** result) override;
  HRESULT put_SweepDefinition(SweepDefinition* definition) override;
  HRESULT Reserved1() override { return E_NOTIMPL; }
  HRESULT get_IsSolidSweep(VARIANT_BOOL* solid) override;
  HRESULT get_SolidSweepDefinition(SolidSweepDefinition** result) override;
  HRESULT put_SolidSweepDefinition(SolidSweepDefinition* definition) override;

  // The sweep and the host's operations on it, for an edit.
  HRESULT BeginSweepEdit(RDxFeature*& sweep, IKxSweepOperations*& operations) const;
  HRESULT GetSweepTypeCode(LONG& type) const;

 private:
  KxChild<KxObject> definition_;
  KxChild<CKxSweepDefinition> sweepDefinition_;
  KxChild<CKxSolidSweepDefinition> solidDefinition_;
};
