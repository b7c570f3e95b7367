#pragma once

#include "core/child.h"
#include "dsgmodel/features/patterns/circular/polar_pattern.h"
#include "featsvc/patterns/pattern_operations.h"
#include "features/base/feature_collection.h"
#include "features/patterns/base/pattern_feature.h"
#include "features/patterns/circular/circular_definition.h"
#include "idl/features/patterns/circular_serve.h"

// A circular pattern of a part, seen directly or through an occurrence.
class CKxCircularPatternFeature final
    : public CKxPatternFeatureOf<CircularPatternFeature, CircularPatternFeatureProxy> {
 public:
  using CKxPatternFeatureOf::CKxPatternFeatureOf;

  LONG TypeCode() const override {
    return InContext() ? kCircularPatternFeatureProxyObject : kCircularPatternFeatureObject;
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
  HRESULT AddParticipantOccurrence(ComponentOccurrence* occurrence) override;
  HRESULT get_Definition(CircularPatternFeatureDefinition** definition) override;
  HRESULT Reserved() override { return KxNotImplemented(); }

 private:
  KxChild<CKxCircularPatternFeatureDefinition> definition_;
};

// The circular patterns of a part, and the ways to make one.
class CKxCircularPatternFeatures final
    : public KxFeatureCollection<CircularPatternFeatures, CircularPatternFeature, RDxPolarArray> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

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
