/*
 * Declares the face replacement feature and the collection that makes and lists such features,
 * both resting on shared pattern-neutral bases that supply the common members.
 */
#pragma once

#include "core/child.h"
#include "dsgmodel/features/patterns/replace_face.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/patterns/replace_face/replace_face_definition.h"

// A face replacement of a part, seen directly or through an occurrence.
class CKxReplaceFaceFeature final
    : public CKxPartFeature<ReplaceFaceFeature, ReplaceFaceFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  // The same class serves both views, so the type code depends on whether the object was reached
  // through an occurrence.
  LONG TypeCode() const override {
    return InContext() ? kReplaceFaceFeatureProxyObject : kReplaceFaceFeatureObject;
  }

  HRESULT get_Definition(ReplaceFaceDefinition** definition) override;
  HRESULT put_Definition(ReplaceFaceDefinition* definition) override;

 private:
  // Made on first request and then kept. Assigning a definition does not replace it; only the
  // inputs are taken over.
  KxChild<CKxReplaceFaceDefinition> definition_;
};

// The face replacements of a part, and the way to make one.
class CKxReplaceFaceFeatures final
    : public KxFeatureCollection<ReplaceFaceFeatures, ReplaceFaceFeature, RDxReplaceFace> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kReplaceFaceFeaturesObject; }

  HRESULT Add(ReplaceFaceDefinition* definition, ReplaceFaceFeature** result) override;
  HRESULT CreateReplaceFaceDefinition(FaceCollection* existingFaces, ObjectCollection* newFaces,
                                      ReplaceFaceDefinition** result) override;
};
