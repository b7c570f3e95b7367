#pragma once

#include "dsgmodel/features/surfaces/face_offset.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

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
};

// The face offsets of a part.
class CKxFaceOffsetFeatures final
    : public KxFeatureCollection<FaceOffsetFeatures, FaceOffsetFeature, RDxFaceOffsetStates> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kFaceOffsetFeaturesObject; }

  HRESULT Add(LONG options, FaceOffsetDefinition* definition, FaceOffsetFeature** result) override;
  HRESULT CreateDefinition(FaceCollection* faces, VARIANT distance, VARIANT_BOOL reverse,
                           VARIANT_BOOL automaticFaceChain, VARIANT_BOOL defaultTolerance,
                           VARIANT tolerance, LONG approximationType,
                           FaceOffsetDefinition** result) override;
  HRESULT CreatePreview(FaceOffsetPreview** result) override;
};
