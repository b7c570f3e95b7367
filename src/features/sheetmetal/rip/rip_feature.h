#pragma once

#include "core/child.h"
#include "dsgmodel/features/sheetmetal/rip.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/sheetmetal/rip/rip_definition.h"

// A rip of a sheet-metal part, seen directly or through an occurrence.
class CKxRipFeature final : public CKxPartFeature<RipFeature, RipFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kRipFeatureProxyObject : kRipFeatureObject;
  }

  HRESULT get_Definition(RipDefinition** definition) override;
  HRESULT put_Definition(RipDefinition* definition) override;

 private:
  KxChild<CKxRipDefinition> definition_;
};

// The rips of a sheet-metal part, and the way to make new ones.
class CKxRipFeatures final : public KxFeatureCollection<RipFeatures, RipFeature, MBxRip> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kRipFeaturesObject; }

  HRESULT Add(RipDefinition* definition, RipFeature** result) override;
  HRESULT CreateRipDefinition(Face* face, RipDefinition** result) override;
};
