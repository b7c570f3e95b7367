#pragma once

#include "core/child.h"
#include "dsgmodel/features/patterns/sketch_driven/sketch_driven_pattern.h"
#include "features/base/feature_collection.h"
#include "features/patterns/base/pattern_feature.h"
#include "features/patterns/sketch_driven/sketch_driven_definition.h"

// A pattern of a part on the points of a sketch, seen directly or through an occurrence. Its
// values are read and changed through its definition.
class CKxSketchDrivenPatternFeature final
    : public CKxPatternFeatureOf<SketchDrivenPatternFeature, SketchDrivenPatternFeatureProxy> {
 public:
  using CKxPatternFeatureOf::CKxPatternFeatureOf;

  LONG TypeCode() const override {
    return InContext() ? kSketchDrivenPatternFeatureProxyObject : kSketchDrivenPatternFeatureObject;
  }

  HRESULT get_Definition(SketchDrivenPatternDefinition** definition) override;
  HRESULT Reserved() override { return E_NOTIMPL; }

 private:
  KxChild<CKxSketchDrivenPatternDefinition> definition_;
};

// The sketch-driven patterns of a part, and the way to make one from a definition.
class CKxSketchDrivenPatternFeatures final
    : public KxFeatureCollection<SketchDrivenPatternFeatures, SketchDrivenPatternFeature,
                                 RDxSketchPattern> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kSketchDrivenPatternFeaturesObject; }

  HRESULT Add(SketchDrivenPatternDefinition* definition,
              SketchDrivenPatternFeature** result) override;
  HRESULT CreateDefinition(ObjectCollection* features, IDispatch* sketch, VARIANT basePoint,
                           VARIANT faces, SketchDrivenPatternDefinition** result) override;
};
