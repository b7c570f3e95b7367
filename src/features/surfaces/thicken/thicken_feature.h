#pragma once

#include "dsgmodel/features/surfaces/thicken.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// A thicken feature of a part, seen directly or through an occurrence.
class CKxThickenFeature final : public CKxPartFeature<ThickenFeature, ThickenFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kThickenFeatureProxyObject : kThickenFeatureObject;
  }

  HRESULT get_Option1(VARIANT_BOOL* value) override;
  HRESULT get_Option2(VARIANT_BOOL* value) override;
  HRESULT get_Direction(LONG* direction) override;
  HRESULT put_Direction(LONG direction) override;
  HRESULT get_Distance(Parameter** distance) override;
  // The faces that it made, as every feature answers them.
  using CKxPartFeature::get_Faces;
  HRESULT get_Faces(IDispatch** faces) override;
  HRESULT Reserved1() override;
  HRESULT get_Operation(LONG* operation) override;
  HRESULT put_Operation(LONG operation) override;
  HRESULT get_ApproximationType(LONG* type) override;
  HRESULT put_ApproximationType(LONG type) override;
  HRESULT get_ApproximationAutoTolerance(VARIANT_BOOL* automatic) override;
  HRESULT put_ApproximationAutoTolerance(VARIANT_BOOL automatic) override;
  HRESULT get_ApproximationTolerance(double* tolerance) override;
  HRESULT put_ApproximationTolerance(double tolerance) override;
  HRESULT get_Option3(VARIANT_BOOL* value) override;

 private:
  HRESULT ReadApproximationType(LONG& type) const;
  HRESULT ReadAutoTolerance(bool& automatic) const;
  HRESULT ListInputFaces(const RDxThicknessOverrideSet& overrides, KxObjectList& faces);
};

// The thicken features of a part, and the way to make one.
class CKxThickenFeatures final
    : public KxFeatureCollection<ThickenFeatures, ThickenFeature, RDxThicken> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kThickenFeaturesObject; }

  HRESULT Add(IDispatch* input, VARIANT distance, LONG direction, LONG operation,
              VARIANT_BOOL option1, VARIANT_BOOL option2, ThickenFeature** result) override;
  HRESULT AddWithOption3(IDispatch* input, VARIANT distance, LONG direction, LONG operation,
                         VARIANT_BOOL option1, VARIANT_BOOL option2, VARIANT_BOOL option3,
                         ThickenFeature** result) override;
};
