#pragma once

#include "core/child.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/base/feature_collection.h"
#include "features/patterns/base/pattern_feature.h"
#include "features/patterns/mirror/mirror_definition.h"

// A mirror of a part, seen directly or through an occurrence.
class CKxMirrorFeature final : public CKxPatternFeatureOf<MirrorFeature, MirrorFeatureProxy> {
 public:
  using CKxPatternFeatureOf::CKxPatternFeatureOf;

  LONG TypeCode() const override {
    return InContext() ? kMirrorFeatureProxyObject : kMirrorFeatureObject;
  }

  HRESULT get_MirrorPlane(IDispatch** plane) override;
  HRESULT put_MirrorPlane(IDispatch* plane) override;
  HRESULT get_MirroredObjects(ObjectsEnumerator** objects) override;
  HRESULT AddParticipant(ComponentOccurrence* occurrence) override;
  HRESULT get_Definition(MirrorFeatureDefinition** definition) override;
  HRESULT put_Definition(MirrorFeatureDefinition* definition) override;

 private:
  KxChild<CKxMirrorFeatureDefinition> definition_;
};

// The mirrors of a part, and the ways to make one.
class CKxMirrorFeatures final
    : public KxFeatureCollection<MirrorFeatures, MirrorFeature, RDxMirror> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kMirrorFeaturesObject; }

  HRESULT AddWithFlag(ObjectCollection* features, IDispatch* plane, VARIANT_BOOL alternate,
                      MirrorFeature** result) override;
  HRESULT Add(ObjectCollection* features, IDispatch* plane, VARIANT_BOOL removeOriginal,
              LONG creationMethod, MirrorFeature** result) override;
  HRESULT AddByDefinition(MirrorFeatureDefinition* definition, MirrorFeature** result) override;
  HRESULT CreateDefinition(ObjectCollection* features, IDispatch* plane, LONG creationMethod,
                           MirrorFeatureDefinition** result) override;

 private:
  HRESULT Create(const KxMirrorRecord& record, MirrorFeature** result);
};
