#pragma once

#include "core/child.h"
#include "dsgmodel/features/surfaces/unwrap.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/surfaces/unwrap/unwrap_definition.h"

// An unwrap of a part, seen directly or through an occurrence.
class CKxUnwrapFeature final : public CKxPartFeature<UnwrapFeature, UnwrapFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kUnwrapFeatureProxyObject : kUnwrapFeatureObject;
  }

  HRESULT get_Definition(UnwrapDefinition** definition) override;
  HRESULT put_Definition(UnwrapDefinition* definition) override;

  // Every input of the definition, read before the host is asked once.
  HRESULT ApplyDefinition(const CKxTransientUnwrapDefinition& definition);

 private:
  KxChild<CKxUnwrapDefinition> definition_;
};

// The unwraps of a part, and the way to make one.
class CKxUnwrapFeatures final
    : public KxFeatureCollection<UnwrapFeatures, UnwrapFeature, RDxUnwrap> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kUnwrapFeaturesObject; }

  HRESULT Add(UnwrapDefinition* definition, UnwrapFeature** result) override;
  HRESULT CreateDefinition(IDispatch* faces, VARIANT vertex, LONG orientation, VARIANT firstEdges,
                           VARIANT secondEdges, VARIANT_BOOL firstOption, VARIANT_BOOL secondOption,
                           UnwrapDefinition** result) override;
  HRESULT CreateDefinitionWithOptions(IDispatch* faces, VARIANT vertex, LONG orientation,
                                      VARIANT firstEdges, VARIANT secondEdges,
                                      VARIANT_BOOL firstOption, VARIANT_BOOL secondOption,
                                      VARIANT options, UnwrapDefinition** result) override;
};
