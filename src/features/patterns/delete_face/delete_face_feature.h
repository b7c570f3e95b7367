#pragma once

#include "dsgmodel/features/patterns/delete_face.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// A face deletion of a part, seen directly or through an occurrence.
class CKxDeleteFaceFeature final
    : public CKxPartFeature<DeleteFaceFeature, DeleteFaceFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kDeleteFaceFeatureProxyObject : kDeleteFaceFeatureObject;
  }

  HRESULT get_DeletedFaces(IDispatch** faces) override;
};

// The face deletions of a part, and the way to make one.
class CKxDeleteFaceFeatures final
    : public KxFeatureCollection<DeleteFaceFeatures, DeleteFaceFeature, RDxDeleteFace> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kDeleteFaceFeaturesObject; }

  HRESULT Add(IDispatch* faces, VARIANT_BOOL wholeShells, DeleteFaceFeature** result) override;
};
