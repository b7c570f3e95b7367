#pragma once

#include "core/child.h"
#include "core/serve.h"
#include "core/twin.h"
#include "dsgmodel/features/patterns/base/pattern.h"
#include "features/base/part_feature_base.h"
#include "idl/collections.h"

struct FeaturePatternElements;
class CKxFeaturePatternElements;
class IKxPatternEdits;

// What every pattern feature of a part answers, whatever its kind: circular, rectangular,
// mirror or sketch-driven. Its members named as those of the kinds' interfaces serve them.
class CKxPatternFeatureBase : public CKxPartFeatureBase {
 public:
  using CKxPartFeatureBase::CKxPartFeatureBase;

  // The pattern as a `Kind`; E_FAIL while it is gone or of another kind.
  template <class Kind>
  HRESULT GetPattern(Kind*& pattern) const {
    pattern = KxMetaCast<Kind>(GetInternalFeature());
    return pattern ? S_OK : E_FAIL;
  }
  // The first line of an edit through the feature creator's pattern edits.
  HRESULT BeginPatternEdit(RDxPattern*& pattern, IKxPatternEdits*& edits) const;

  HRESULT get_PatternElements(FeaturePatternElements** result);
  HRESULT get_PatternedFeatures(ObjectCollection** result);
  HRESULT put_PatternedFeatures(ObjectCollection* features);
  HRESULT get_SurfaceBodiesFlag(VARIANT_BOOL* result);
  HRESULT put_SurfaceBodiesFlag(VARIANT_BOOL value);
  HRESULT get_SurfaceFeaturesFlag(VARIANT_BOOL* result);
  HRESULT put_SurfaceFeaturesFlag(VARIANT_BOOL value);
  HRESULT get_AlternateCreationMethod(VARIANT_BOOL* result);
  HRESULT get_CreationMethod(LONG* result);
  HRESULT put_CreationMethod(LONG method);
  HRESULT get_IsPatternOfPart(VARIANT_BOOL* result);
  HRESULT get_CreateNewSolids(VARIANT_BOOL* result);
  HRESULT put_CreateNewSolids(VARIANT_BOOL value);

 private:
  KxChild<CKxFeaturePatternElements> elements_;
};

// A pattern feature of one kind: `Plain` and `Proxy` are its interfaces. The kind's header
// includes the interfaces' "_serve.h".
template <class Plain, class Proxy>
class CKxPatternFeatureOf
    : public KxServe<Plain, CKxPatternFeatureBase, KxTwin<CKxPatternFeatureBase, Plain, Proxy>> {
  using Served = KxServe<Plain, CKxPatternFeatureBase, KxTwin<CKxPatternFeatureBase, Plain, Proxy>>;

 public:
  explicit CKxPatternFeatureOf(const KxFeatureSubject& subject) : Served(subject) {}
};
