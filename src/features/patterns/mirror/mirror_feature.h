#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/patterns/mirror/mirror_pattern.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/base/twin_collection.h"
#include "features/patterns/base/pattern_feature.h"
#include "features/patterns/mirror/mirror_definition.h"
#include "idl/features/patterns/mirror_serve.h"

// The class of a mirror over `Base`, the base of a part's features or of an assembly's: the
// members that both answer alike. Its members are in "mirror_feature_of.h", for the files that
// instantiate it.
template <class Base>
class CKxMirrorFeatureOf : public CKxPatternFeatureOf<MirrorFeature, MirrorFeatureProxy, Base> {
 public:
  using CKxMirrorFeatureOf::CKxPatternFeatureOf::CKxPatternFeatureOf;

  LONG TypeCode() const override {
    return this->InContext() ? kMirrorFeatureProxyObject : kMirrorFeatureObject;
  }

  HRESULT get_MirrorPlane(IDispatch** plane) override;
  HRESULT put_MirrorPlane(IDispatch* plane) override;
  HRESULT get_MirroredObjects(ObjectsEnumerator** objects) override;
  HRESULT get_Definition(MirrorFeatureDefinition** definition) override;
  HRESULT put_Definition(MirrorFeatureDefinition* definition) override;

 private:
  KxChild<CKxMirrorFeatureDefinition> definition_;
};

// A mirror of a part, seen directly or through an occurrence.
class CKxMirrorFeature final : public CKxMirrorFeatureOf<CKxPartFeatureBase> {
 public:
  using CKxMirrorFeatureOf::CKxMirrorFeatureOf;

  // Only an assembly's mirror takes occurrences.
  HRESULT AddParticipant(ComponentOccurrence*) override { return E_NOTIMPL; }
};

extern template class CKxMirrorFeatureOf<CKxPartFeatureBase>;

// Mirrors as the features of a part and those of an assembly know them.
struct KxMirrorKind {
  static constexpr UTxGUID g_guid = RDxMirror::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kMirror;
};

// The mirrors of a part or of an assembly, and the ways to make one; an assembly's mirror its own
// features, across the occurrences that those change.
class CKxMirrorFeatures final
    : public KxTwinFeatureCollection<MirrorFeatures, MirrorFeature, KxMirrorKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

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
