#pragma once

#include <vector>

#include "core/object_support.h"
#include "dsgmodel/features/surfaces/sculpt.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

class CKxSculptFeatures;

// A work plane or work surface that limits a sculpt, with its direction, as a client hands it
// over. It is a plain value: changing it changes no sculpt until it is handed over again.
class CKxSculptSurface final : public KxAutomation<XObjectSupport, SculptSurface> {
 public:
  CKxSculptSurface(CKxSculptFeatures& owner, IUnknown* surface, LONG direction);

  LONG TypeCode() const override { return kSculptSurfaceObject; }

  // The limit and direction that the host takes; E_FAIL for a surface that stands for nothing.
  HRESULT GetLimit(RSeIDed*& limit, LONG& direction, HRESULT whenNull) const;

  KX_MEMBERS(SculptSurface);

 private:
  CComPtr<IUnknown> surface_;
  LONG direction_;
};

// The limits of a sculpt, in order, as the host takes them.
struct KxSculptLimits {
  std::vector<RSeIDed*> entities;
  std::vector<LONG> directions;
};

// The sculpt surfaces that a client lists. E_FAIL for an item that is no sculpt surface, or whose
// surface cannot be followed back to the model; `whenNull` for one that stands for nothing.
HRESULT KxReadSculptSurfaces(IUnknown* surfaces, HRESULT whenNull, KxSculptLimits& limits);

// A sculpt feature of a part, seen directly or through an occurrence.
class CKxSculptFeature final : public CKxPartFeature<SculptFeature, SculptFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kSculptFeatureProxyObject : kSculptFeatureObject;
  }

  HRESULT get_PrimaryFlag(VARIANT_BOOL* value) override;
  HRESULT put_PrimaryFlag(VARIANT_BOOL value) override;
  HRESULT get_Surfaces(ObjectCollection** surfaces) override;
  HRESULT put_Surfaces(IUnknown* surfaces) override;
  HRESULT get_Operation(LONG* operation) override;
  HRESULT put_Operation(LONG operation) override;

 private:
  HRESULT ReadOperation(LONG& operation) const;
};

// The sculpt features of a part, and the ways to make one.
class CKxSculptFeatures final
    : public KxFeatureCollection<SculptFeatures, SculptFeature, RDxFillDrain> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kSculptFeaturesObject; }

  HRESULT Add(IUnknown* surfaces, VARIANT_BOOL primaryFlag, SculptFeature** result) override;
  HRESULT CreateSculptSurface(IUnknown* surface, LONG direction, SculptSurface** result) override;
  HRESULT AddWithBody(IUnknown* surfaces, LONG option, VARIANT body,
                      SculptFeature** result) override;
};
