#pragma once

#include "dsgmodel/features/surfaces/face_offset.h"
#include "features/base/part_feature.h"
#include "features/base/twin_collection.h"
#include "features/surfaces/face_offset/face_offset_definition.h"

// A face offset of a part, seen directly or through an occurrence.
class CKxFaceOffsetFeature final
    : public CKxPartFeature<FaceOffsetFeature, FaceOffsetFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kFaceOffsetFeatureProxyObject : kFaceOffsetFeatureObject;
  }

  HRESULT get_HealthStatus(HealthStatusEnum* status) override;
  HRESULT get_Definition(FaceOffsetDefinition** result) override;
  HRESULT put_Definition(FaceOffsetDefinition* definition) override;
  HRESULT Edit(ObjectCollection* faces, VARIANT distance, VARIANT_BOOL reverse,
               VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance, VARIANT tolerance,
               LONG approximationType) override;
  HRESULT get_ResultBodies(SurfaceBodies** result) override;

 private:
  KxChild<CKxFaceOffsetDefinition> definition_;
};

// The face offsets of a part.
class CKxFaceOffsetFeatures final
    : public KxTwinFeatureCollection<FaceOffsetFeatures, FaceOffsetFeature, RDxFaceOffsetStates> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kFaceOffsetFeaturesObject; }

  HRESULT Add(LONG options, FaceOffsetDefinition* definition, FaceOffsetFeature** result) override;
  HRESULT CreateDefinition(FaceCollection* faces, VARIANT distance, VARIANT_BOOL reverse,
                           VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance,
                           VARIANT tolerance, LONG approximationType,
                           FaceOffsetDefinition** result) override;
  HRESULT CreatePreview(FaceOffsetPreview** result) override;
};
