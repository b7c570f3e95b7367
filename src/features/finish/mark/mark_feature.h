/*
 * Declares the mark feature and the collection that makes marks. A client gets a definition from
 * the collection, fills it and adds it; afterwards the mark's own live definition serves for
 * reading and changing it.
 */
#pragma once

#include "core/child.h"
#include "dsgmodel/features/finish/mark.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"
#include "features/finish/mark/mark_definition.h"

// A mark of a part, seen directly or through an occurrence.
class CKxMarkFeature final : public CKxPartFeature<MarkFeature, MarkFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kMarkFeatureProxyObject : kMarkFeatureObject;
  }

  HRESULT get_Definition(MarkDefinition** definition) override;
  HRESULT put_Definition(MarkDefinition* definition) override;
  HRESULT GetEdges(VARIANT set, Edges** edges) override;

 private:
  // Created on first use by either the getter or the setter of the definition, so both work on one
  // live object and its one marking record.
  KxChild<CKxMarkDefinition> definition_;
};

// The marks of a part, and the way to make one.
class CKxMarkFeatures final
    : public KxFeatureCollection<MarkFeatures, MarkFeature, RDxMarkingFeature> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kMarkFeaturesObject; }

  HRESULT Add(MarkDefinition* definition, MarkFeature** result) override;
  HRESULT CreateMarkDefinition(ObjectCollection* geometry, Asset* style,
                               MarkDefinition** result) override;
};
