#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/extents/extent.h"
#include "features/sketched/extrude/extrude_definition.h"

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
  HRESULT Reserved() override { return E_FAIL; }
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

// The extrusions of a part, and the way to make new ones.
class CKxExtrudeFeatures final
    : public KxFeatureCollection<ExtrudeFeatures, ExtrudeFeature, RDxExtrusion> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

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
  // The steps that every one-call add shares: a definition, its extent, its taper, the add.
  template <class SetExtent>
  HRESULT AddInOneCall(Profile* profile, FeatureOperationEnum operation, const VARIANT& taper,
                       ExtrudeFeature** result, SetExtent setExtent);
};
