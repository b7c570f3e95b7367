#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "features/extents/extent.h"
#include "features/sketched/extrude/extrude_definition.h"

// The extent that an extrusion of a part or of an assembly runs to, as its states tell.
HRESULT KxGetExtrusionExtentType(const CKxPartFeatureBase& extrusion, PartFeatureExtentEnum& kind);

// An extrusion of a part, seen directly or through an occurrence.
class CKxExtrudeFeature final : public CKxPartFeature<ExtrudeFeature, ExtrudeFeatureProxy> {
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
  HRESULT AddParticipant(ComponentOccurrence*) override { return E_FAIL; }
  HRESULT GetSecondExtent(PartFeatureExtent** extent) override;
  HRESULT GetSecondExtentKind(PartFeatureExtentEnum* kind) override;
  HRESULT GetTwoSided(VARIANT_BOOL* value) override;
  HRESULT GetSecondTaperParameter(Parameter** taper) override;
  HRESULT get_Definition(ExtrudeDefinition** definition) override;
  HRESULT SetDefinition(ExtrudeDefinition* definition) override;

  // The host's family of extrusion edits, and the extrusion to edit.
  HRESULT BeginExtrusionEdit(RDxFeature*& feature, IKxExtrudeOperations*& operations) const;

 private:
  CComPtr<CKxExtrudeDefinition> Definition();

  KxChild<CKxExtrudeDefinition> definition_;
  KxExtentSlot extent_;
  KxExtentSlot secondExtent_;
};

// Extrusions as the features of a part and those of an assembly know them.
struct KxExtrusionKind {
  static constexpr UTxGUID g_guid = RDxExtrusion::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kExtrude;
};

// The extrusions of a part or of an assembly, and the way to make new ones; an assembly's only
// cut, across the occurrences that they meet.
class CKxExtrudeFeatures final
    : public KxTwinFeatureCollection<ExtrudeFeatures, ExtrudeFeature, KxExtrusionKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kExtrudeFeaturesObject; }

  HRESULT AddByDistance(Profile* profile, VARIANT distance,
                        PartFeatureExtentDirectionEnum direction, FeatureOperationEnum operation,
                        VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddTo(Profile* profile, IDispatch* toEntity, VARIANT_BOOL toFlag,
                FeatureOperationEnum operation, VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddToOperationFirst(Profile* profile, IDispatch* toEntity, FeatureOperationEnum operation,
                              VARIANT_BOOL toFlag, VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddFromTo(Profile* profile, IDispatch* fromEntity, VARIANT_BOOL fromFlag,
                    IDispatch* toEntity, VARIANT_BOOL toFlag, FeatureOperationEnum operation,
                    VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddToNext(Profile* profile, PartFeatureExtentDirectionEnum direction,
                    FeatureOperationEnum operation, VARIANT taper,
                    ExtrudeFeature** result) override;
  HRESULT AddToNextWithTerminator(Profile* profile, PartFeatureExtentDirectionEnum direction,
                                  IDispatch* terminator, FeatureOperationEnum operation,
                                  VARIANT taper, ExtrudeFeature** result) override;
  HRESULT AddThroughAll(Profile* profile, PartFeatureExtentDirectionEnum direction,
                        FeatureOperationEnum operation, VARIANT taper,
                        ExtrudeFeature** result) override;
  HRESULT Add(ExtrudeDefinition* definition, ExtrudeFeature** result) override;
  HRESULT CreateDefinition(Profile* profile, FeatureOperationEnum operation,
                           ExtrudeDefinition** result) override;

 private:
  // The host's call that makes the feature, on either side.
  HRESULT CreateFeature(const KxExtrusionValues& values, RDxNode*& feature);
  // The steps that every one-call add shares: a definition, its extent, its taper, the add.
  template <class SetExtent>
  HRESULT AddInOneCall(Profile* profile, FeatureOperationEnum operation, const VARIANT& taper,
                       ExtrudeFeature** result, SetExtent setExtent);
};
