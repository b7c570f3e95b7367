#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/base/part_feature.h"
#include "features/extents/extent.h"
#include "features/sketched/extrude/extrude_feature.h"

// An extrusion that an assembly cuts across its occurrences, seen directly or through an
// occurrence. It reads its values from its primitive as a part's extrusion reads its own; an
// assembly's extrusion is only edited as a whole, through its participants.
class CKxAssemblyExtrudeFeature final
    : public CKxPartFeature<ExtrudeFeature, ExtrudeFeatureProxy, CKxAssemblyPartFeatureBase> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kExtrudeFeatureProxyObject : kExtrudeFeatureObject;
  }
  HRESULT GetExtentType(PartFeatureExtentEnum& kind) const override;

  HRESULT GetFacesType0(Faces** faces) override;
  HRESULT GetFacesType1(Faces** faces) override;
  HRESULT GetFacesType2(Faces** faces) override;
  HRESULT GetTaperParameter(Parameter** taper) override;
  HRESULT GetOperation(FeatureOperationEnum* operation) override;
  HRESULT SetOperation(FeatureOperationEnum operation) override;
  HRESULT GetProfile(Profile** profile) override;
  HRESULT SetProfile(Profile* profile) override;
  HRESULT GetExtentKind(PartFeatureExtentEnum* kind) override;
  HRESULT GetExtent(PartFeatureExtent** extent) override;
  HRESULT UseDistance(VARIANT distance, PartFeatureExtentDirectionEnum direction) override;
  HRESULT UseToFaceOrPlane(IDispatch* toEntity, VARIANT_BOOL toFlag) override;
  HRESULT UseTo(IDispatch* toEntity, VARIANT_BOOL toFlag) override;
  HRESULT UseFromTo(IDispatch* fromEntity, VARIANT_BOOL fromFlag, IDispatch* toEntity,
                    VARIANT_BOOL toFlag) override;
  HRESULT UseToNextUnbounded(PartFeatureExtentDirectionEnum direction) override;
  HRESULT UseToNext(PartFeatureExtentDirectionEnum direction, IDispatch* terminator) override;
  HRESULT UseThroughAll(PartFeatureExtentDirectionEnum direction) override;
  HRESULT AddParticipant(ComponentOccurrence* occurrence) override;
  HRESULT GetSecondExtent(PartFeatureExtent** extent) override;
  HRESULT GetSecondExtentKind(PartFeatureExtentEnum* kind) override;
  HRESULT GetTwoSided(VARIANT_BOOL* value) override;
  HRESULT GetSecondTaperParameter(Parameter** taper) override;
  HRESULT get_Definition(ExtrudeDefinition** definition) override;
  HRESULT SetDefinition(ExtrudeDefinition* definition) override;

 private:
  KxExtentSlot extent_;
  KxExtentSlot secondExtent_;
};
