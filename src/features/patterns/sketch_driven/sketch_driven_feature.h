#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/patterns/sketch_driven/sketch_driven_pattern.h"
#include "features/base/twin_collection.h"
#include "features/patterns/base/pattern_feature.h"
#include "features/patterns/sketch_driven/sketch_driven_definition.h"

// The class of a pattern on the points of a sketch over `Base`, the base of a part's features or
// of an assembly's, seen directly or through an occurrence. Its values are read and changed
// through its definition.
template <class Base>
class CKxSketchDrivenPatternOf : public CKxPatternFeatureOf<SketchDrivenPatternFeature,
                                                            SketchDrivenPatternFeatureProxy, Base> {
 public:
  using CKxSketchDrivenPatternOf::CKxPatternFeatureOf::CKxPatternFeatureOf;

  LONG TypeCode() const override {
    return this->InContext() ? kSketchDrivenPatternFeatureProxyObject
                             : kSketchDrivenPatternFeatureObject;
  }

  HRESULT get_Definition(SketchDrivenPatternDefinition** definition) override {
    KX_CLEAR_OUT(definition);
    return KxHandOut(definition_.GetOrCreate(KxFeatureOwner(*this)), definition);
  }
  HRESULT Reserved() override { return E_NOTIMPL; }

 private:
  KxChild<CKxSketchDrivenPatternDefinition> definition_;
};

// A pattern of a part on the points of a sketch.
using CKxSketchDrivenPatternFeature = CKxSketchDrivenPatternOf<CKxPartFeatureBase>;
extern template class CKxSketchDrivenPatternOf<CKxPartFeatureBase>;

// Sketch-driven patterns as the features of a part and those of an assembly know them.
struct KxSketchDrivenPatternKind {
  static constexpr UTxGUID g_guid = RDxSketchPattern::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind =
      RDxAssemblyFeatureKind::kSketchDrivenPattern;
};

// The sketch-driven patterns of a part or of an assembly, and the way to make one from a
// definition; an assembly's copy its own features, across the occurrences that those change.
class CKxSketchDrivenPatternFeatures final
    : public KxTwinFeatureCollection<SketchDrivenPatternFeatures, SketchDrivenPatternFeature,
                                     KxSketchDrivenPatternKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kSketchDrivenPatternFeaturesObject; }

  HRESULT Add(SketchDrivenPatternDefinition* definition,
              SketchDrivenPatternFeature** result) override;
  HRESULT CreateDefinition(ObjectCollection* features, IDispatch* sketch, VARIANT basePoint,
                           VARIANT faces, SketchDrivenPatternDefinition** result) override;
};
