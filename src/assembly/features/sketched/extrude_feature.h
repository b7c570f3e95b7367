#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "features/sketched/extrude/extrude_feature.h"

// An extrusion that an assembly cuts across its occurrences, seen directly or through an
// occurrence. It reads its values from its primitive as a part's extrusion reads its own; an
// assembly's extrusion is only edited as a whole, through its participants.
class CKxAssemblyExtrudeFeature final : public CKxExtrusionOf<CKxAssemblyPartFeatureBase> {
 public:
  using CKxExtrusionOf::CKxExtrusionOf;

  HRESULT GetOperation(FeatureOperationEnum* operation) override;
  HRESULT SetOperation(FeatureOperationEnum operation) override;
  HRESULT SetProfile(Profile* profile) override;
  HRESULT UseDistance(VARIANT distance, PartFeatureExtentDirectionEnum direction) override;
  HRESULT UseToFaceOrPlane(IDispatch* toEntity, VARIANT_BOOL toFlag) override;
  HRESULT UseTo(IDispatch* toEntity, VARIANT_BOOL toFlag) override;
  HRESULT UseFromTo(IDispatch* fromEntity, VARIANT_BOOL fromFlag, IDispatch* toEntity,
                    VARIANT_BOOL toFlag) override;
  HRESULT UseToNextUnbounded(PartFeatureExtentDirectionEnum direction) override;
  HRESULT UseToNext(PartFeatureExtentDirectionEnum direction, IDispatch* terminator) override;
  HRESULT UseThroughAll(PartFeatureExtentDirectionEnum direction) override;
  HRESULT AddParticipant(ComponentOccurrence* occurrence) override;
  HRESULT get_Definition(ExtrudeDefinition** definition) override;
  HRESULT SetDefinition(ExtrudeDefinition* definition) override;

  HRESULT ReadExtrusion(RDxFeature*& feature, KxExtrusionValues& values) override;
  HRESULT RedefineExtrusion(RDxFeature& feature, const KxExtrusionValues& values) override;
  KxObject& CopyOwner() override;
  HRESULT ReadOperation(LONG* operation) override;

 private:
  CComPtr<CKxExtrudeDefinition> Definition() { return definition_.GetOrCreate(*this); }

  KxChild<CKxExtrudeDefinition> definition_;
};
