#pragma once

#include "core/child.h"
#include "dsgmodel/features/patterns/move_face.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/patterns/move_face/move_face_definition.h"

// A face move of a part, seen directly or through an occurrence.
class CKxMoveFaceFeature final : public CKxPartFeature<MoveFaceFeature, MoveFaceFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kMoveFaceFeatureProxyObject : kMoveFaceFeatureObject;
  }

  HRESULT get_Definition(MoveFaceDefinition** definition) override;
  HRESULT put_Definition(MoveFaceDefinition* definition) override;

  // The occurrence through which it is seen, or null.
  IUnknown* Context() const { return Occurrence(); }

 private:
  KxChild<CKxMoveFaceDefinition> definition_;
};

// The face moves of a part, and the way to make one.
class CKxMoveFaceFeatures final
    : public KxFeatureCollection<MoveFaceFeatures, MoveFaceFeature, RDxMoveFace> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kMoveFaceFeaturesObject; }

  HRESULT Add(MoveFaceDefinition* definition, MoveFaceFeature** result) override;
  HRESULT CreateMoveFaceDefinition(IDispatch* faces, MoveFaceDefinition** result) override;
};
