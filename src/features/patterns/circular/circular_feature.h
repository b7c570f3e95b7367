#pragma once

#include "asmmodel/features/body_modifying.h"
#include "core/child.h"
#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/base/twin_collection.h"
#include "features/patterns/base/pattern_feature.h"
#include "features/patterns/circular/circular_definition.h"
#include "idl/features/patterns/circular_serve.h"

// The class of a circular pattern over `Base`, the base of a part's features or of an assembly's:
// the members that both answer alike. Its members are in "circular_feature_of.h", for the files
// that instantiate it.
template <class Base>
class CKxCircularPatternOf
    : public CKxPatternFeatureOf<CircularPatternFeature, CircularPatternFeatureProxy, Base> {
 public:
  using CKxCircularPatternOf::CKxPatternFeatureOf::CKxPatternFeatureOf;

  LONG TypeCode() const override {
    return this->InContext() ? kCircularPatternFeatureProxyObject : kCircularPatternFeatureObject;
  }

  HRESULT get_RotationAxis(IDispatch** axis) override;
  HRESULT put_RotationAxis(IDispatch* axis) override;
  HRESULT get_DefaultAxisDirection(VARIANT_BOOL* natural) override;
  HRESULT put_DefaultAxisDirection(VARIANT_BOOL natural) override;
  HRESULT get_OccurrenceCount(Parameter** count) override;
  HRESULT get_Angle(Parameter** angle) override;
  HRESULT get_SpreadWithinAngle(VARIANT_BOOL* spread) override;
  HRESULT put_SpreadWithinAngle(VARIANT_BOOL spread) override;
  HRESULT get_MidPlane(VARIANT_BOOL* midPlane) override;
  HRESULT put_MidPlane(VARIANT_BOOL midPlane) override;
  HRESULT get_Definition(CircularPatternFeatureDefinition** definition) override;
  HRESULT Reserved() override { return KxNotImplemented(); }

 private:
  KxChild<CKxCircularPatternFeatureDefinition> definition_;
};

// A circular pattern of a part, seen directly or through an occurrence.
class CKxCircularPatternFeature final : public CKxCircularPatternOf<CKxPartFeatureBase> {
 public:
  using CKxCircularPatternOf::CKxCircularPatternOf;

  // Only an assembly's pattern takes occurrences.
  HRESULT AddParticipantOccurrence(ComponentOccurrence*) override { return KxNotImplemented(); }
};

extern template class CKxCircularPatternOf<CKxPartFeatureBase>;

// Circular patterns as the features of a part and those of an assembly know them.
struct KxCircularPatternKind {
  static constexpr UTxGUID g_guid = RDxPolarArray::g_guid;
  static constexpr RDxAssemblyFeatureKind kAssemblyKind = RDxAssemblyFeatureKind::kCircularPattern;
};

// The circular patterns of a part or of an assembly, and the ways to make one; an assembly's copy
// its own features, across the occurrences that those change.
class CKxCircularPatternFeatures final
    : public KxTwinFeatureCollection<CircularPatternFeatures, CircularPatternFeature,
                                     KxCircularPatternKind> {
 public:
  using KxTwinFeatureCollection::KxTwinFeatureCollection;

  LONG TypeCode() const override { return kCircularPatternFeaturesObject; }

  HRESULT AddWithFlag(ObjectCollection* features, IDispatch* axis, VARIANT_BOOL defaultDirection,
                      VARIANT count, VARIANT angle, VARIANT_BOOL spreadWithinAngle,
                      VARIANT_BOOL alternate, CircularPatternFeature** result) override;
  HRESULT Add(ObjectCollection* features, IDispatch* axis, VARIANT_BOOL defaultDirection,
              VARIANT count, VARIANT angle, VARIANT_BOOL spreadWithinAngle, LONG creationMethod,
              CircularPatternFeature** result) override;
  HRESULT AddByDefinition(CircularPatternFeatureDefinition* definition,
                          CircularPatternFeature** result) override;
  HRESULT CreateDefinition(ObjectCollection* features, IDispatch* axis,
                           VARIANT_BOOL defaultDirection, VARIANT count, VARIANT angle,
                           VARIANT_BOOL spreadWithinAngle,
                           CircularPatternFeatureDefinition** result) override;

 private:
  HRESULT Create(const KxCircularPatternRecord& record, CircularPatternFeature** result);
};
