#pragma once

#include <vector>

#include "dsgmodel/features/surfaces/knit.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

// The features whose sheets a client's collection of work surfaces and surface bodies names, each
// once. An item that no remaining feature puts out adds nothing; fewer than two features, or one
// feature of a body of several lumps, is E_FAIL.
HRESULT KxResolveKnitInputs(CCalvoraPvtFactory& factory, ObjectCollection* surfaces,
                            std::vector<RDxFeature*>& inputs);

// A knit feature of a part, seen directly or through an occurrence.
class CKxKnitFeature final : public CKxPartFeature<KnitFeature, KnitFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kKnitFeatureProxyObject : kKnitFeatureObject;
  }

  HRESULT GetSurfaces(IDispatch** surfaces) override;
  HRESULT SetSurfaces(ObjectCollection* surfaces) override;
  HRESULT GetKnitOption(VARIANT_BOOL* value) override;
  HRESULT SetKnitOption(VARIANT_BOOL value) override;
  HRESULT GetTolerance(double* tolerance) override;
  HRESULT SetTolerance(double tolerance) override;

 private:
  HRESULT ReadOption(bool& option) const;
  HRESULT ReadTolerance(double& tolerance) const;
};

// The knit features of a part, and the ways to make one.
class CKxKnitFeatures final : public KxFeatureCollection<KnitFeatures, KnitFeature, RDxKnit> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kKnitFeaturesObject; }

  HRESULT Add(ObjectCollection* surfaces, KnitFeature** result) override;
  HRESULT AddWithOptions(ObjectCollection* surfaces, double tolerance, VARIANT_BOOL option,
                         KnitFeature** result) override;
};
