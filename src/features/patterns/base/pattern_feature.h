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
class RDxPattern;

// What every pattern feature answers beyond its base, whatever its base: the elements, and the
// suppression of one of them through the part's feature creator or the assembly's service.
class KxPatternFeatureSide {
 public:
  virtual HRESULT get_PatternElements(FeaturePatternElements** result) = 0;
  // Occurrences counted from 1; E_FAIL for the first one, E_INVALIDARG for one out of range.
  virtual HRESULT SetElementSuppressed(RDxPattern& pattern, int occurrence, bool suppressed) = 0;

 protected:
  ~KxPatternFeatureSide() = default;
};

// What every pattern feature answers, whatever its kind: circular, rectangular, mirror or
// sketch-driven, over `Base`, the base of a part's features or of an assembly's. Its members
// named as those of the kinds' interfaces serve them.
template <class Base>
class CKxPatternBaseOf : public Base, public KxPatternFeatureSide {
 public:
  using Base::Base;

  // The pattern as a `Kind`; E_FAIL while it is gone or of another kind.
  template <class Kind>
  HRESULT GetPattern(Kind*& pattern) const {
    pattern = KxMetaCast<Kind>(this->GetInternalFeature());
    return pattern ? S_OK : E_FAIL;
  }
  // The first line of an edit through the feature creator's pattern edits; E_NOTIMPL for a
  // feature of an assembly, which keeps what it was made with.
  HRESULT BeginPatternEdit(RDxPattern*& pattern, IKxPatternEdits*& edits) const;

  HRESULT SetElementSuppressed(RDxPattern& pattern, int occurrence, bool suppressed) override;

  HRESULT get_PatternElements(FeaturePatternElements** result) override;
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

// The pattern base of a part's features; that of an assembly's is
// CKxPatternBaseOf<CKxAssemblyPartFeatureBase>.
using CKxPatternFeatureBase = CKxPatternBaseOf<CKxPartFeatureBase>;
extern template class CKxPatternBaseOf<CKxPartFeatureBase>;

// A pattern feature of one kind over `Base`: `Plain` and `Proxy` are its interfaces. The kind's
// header includes the interfaces' "_serve.h".
template <class Plain, class Proxy, class Base = CKxPartFeatureBase>
class CKxPatternFeatureOf
    : public KxServe<Plain, CKxPatternBaseOf<Base>, KxTwin<CKxPatternBaseOf<Base>, Plain, Proxy>> {
  using Served =
      KxServe<Plain, CKxPatternBaseOf<Base>, KxTwin<CKxPatternBaseOf<Base>, Plain, Proxy>>;

 public:
  explicit CKxPatternFeatureOf(const KxFeatureSubject& subject) : Served(subject) {}
};
