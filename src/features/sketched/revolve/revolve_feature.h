#pragma once

#include "dsgmodel/features/sketched/revolve.h"
#include "features/base/part_feature.h"
#include "features/extents/extent.h"
#include "idl/features/sketched/revolve.h"

class IKxRevolveOperations;
struct KxRevolveExtent;

// A revolution of a part, seen directly or through an occurrence.
class CKxRevolveFeature final : public CKxPartFeature<RevolveFeature, RevolveFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kRevolveFeatureProxyObject : kRevolveFeatureObject;
  }
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override;

  HRESULT get_Axis(IDispatch** result) override;
  HRESULT put_Axis(IDispatch* axis) override;
  HRESULT get_AxisSketchLine(SketchLine** result) override;
  HRESULT put_AxisSketchLine(IDispatch* line) override { return put_Axis(line); }
  HRESULT get_FacesOfKind0(Faces** faces) override {
    return GetFacesOfType(FaceQueryType::kStart, faces);
  }
  HRESULT get_FacesOfKind1(Faces** faces) override {
    return GetFacesOfType(FaceQueryType::kEnd, faces);
  }
  HRESULT get_FacesOfKind2(Faces** faces) override {
    return GetFacesOfType(FaceQueryType::kSide, faces);
  }
  HRESULT get_Profile(Profile** result) override;
  HRESULT put_Profile(IDispatch* profile) override;
  HRESULT get_Operation(FeatureOperationEnum* operation) override;
  HRESULT put_Operation(FeatureOperationEnum operation) override;
  HRESULT get_ExtentType(PartFeatureExtentEnum* kind) override;
  HRESULT get_Extent(PartFeatureExtent** result) override;
  HRESULT SetFullSweepExtent() override;
  HRESULT SetAngleExtent(VARIANT angle, PartFeatureExtentDirectionEnum direction) override;
  HRESULT SetFromToExtent(IDispatch* fromEntity, VARIANT_BOOL fromFlag, IDispatch* toEntity,
                          VARIANT_BOOL toFlag, LONG option, VARIANT_BOOL thirdFlag) override;
  HRESULT SetToExtent(IDispatch* toEntity, VARIANT_BOOL toFlag, LONG option,
                      VARIANT_BOOL secondFlag) override;
  HRESULT SetToNextExtent(PartFeatureExtentDirectionEnum direction, IDispatch* terminator) override;
  HRESULT AddParticipant(ComponentOccurrence*) override { return E_FAIL; }
  HRESULT get_SecondExtent(PartFeatureExtent** result) override;
  HRESULT get_SecondExtentType(PartFeatureExtentEnum* kind) override;
  HRESULT get_HasSecondExtent(VARIANT_BOOL* value) override;

 private:
  HRESULT SetExtent(const KxRevolveExtent& extent);

  KxExtentSlot extent_;
  KxExtentSlot secondExtent_;
};
