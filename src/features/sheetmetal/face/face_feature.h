#pragma once

#include "core/child.h"
#include "features/base/feature_collection.h"
#include "features/sheetmetal/face/face_definition.h"
#include "features/sheetmetal/feature_base.h"

// A face of a sheet-metal part, seen directly or through an occurrence.
class CKxFaceFeature final : public CKxSheetMetalFeature<FaceFeature, FaceFeatureProxy> {
 public:
  using CKxSheetMetalFeature::CKxSheetMetalFeature;

  LONG TypeCode() const override {
    return InContext() ? kFaceFeatureProxyObject : kFaceFeatureObject;
  }

  MBxFaceFeature* FaceNode() const { return NodeAs<MBxFaceFeature>(); }

  HRESULT get_Bend(BendFeature** bend) override;
  HRESULT get_Definition(FaceFeatureDefinition** definition) override;

 private:
  KxChild<CKxFaceFeatureDefinition> definition_;
};

// The faces of a sheet-metal part, and the way to make new ones.
class CKxFaceFeatures final
    : public KxFeatureCollection<FaceFeatures, FaceFeature, MBxFaceFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kFaceFeaturesObject; }

  HRESULT Add(FaceFeatureDefinition* definition, FaceFeature** result) override;
  HRESULT CreateFaceFeatureDefinition(Profile* profile, FaceFeatureDefinition** result) override;
};
