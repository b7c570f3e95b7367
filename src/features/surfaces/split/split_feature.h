#pragma once

#include "dsgmodel/features/surfaces/split.h"
#include "features/base/feature_collection.h"
#include "features/base/part_feature.h"

class CCalvoraPvtFactory;
struct KxSplitToolArgument;

// A split of a part, seen directly or through an occurrence.
class CKxSplitFeature final : public CKxPartFeature<SplitFeature, SplitFeatureProxy> {
 public:
  using CKxPartFeature::CKxPartFeature;

  LONG TypeCode() const override {
    return InContext() ? kSplitFeatureProxyObject : kSplitFeatureObject;
  }

  HRESULT get_FirstFlag(VARIANT_BOOL* value) override;
  HRESULT get_SecondFlagEx(VARIANT_BOOL* value) override;
  HRESULT put_SecondFlagEx(VARIANT_BOOL value) override;
  HRESULT get_SplittingTool(IDispatch** tool) override;
  HRESULT put_SplittingTool(IUnknown* tool) override;
  HRESULT get_SplittingToolType(LONG* type) override;
  HRESULT get_SplitType(LONG* type) override;
  HRESULT SetOnTarget(IUnknown* tool, VARIANT_BOOL targetIsBody, VARIANT target) override;
  HRESULT SetWithFlag(IUnknown* tool, VARIANT_BOOL flag) override;
  HRESULT get_SecondFlag(VARIANT_BOOL* value) override;
  HRESULT put_SecondFlag(VARIANT_BOOL value) override;
  HRESULT SetOnBody(IUnknown* tool, IUnknown* body) override;
  HRESULT SetOnBodyWithFlag(IUnknown* tool, IUnknown* body, VARIANT_BOOL flag) override;

 private:
  HRESULT ReadSplitType(LONG& type) const;
  HRESULT ReadToolType(LONG& type) const;
  // Resolves what a split on a body takes, then has `edit` give it to the host.
  template <class Edit>
  HRESULT EditOnBody(IUnknown* tool, IUnknown* body, Edit edit);
};

// The splits of a part, and the ways to make one.
class CKxSplitFeatures final : public KxFeatureCollection<SplitFeatures, SplitFeature, RDxSplit> {
 public:
  using KxFeatureCollection::KxFeatureCollection;

  LONG TypeCode() const override { return kSplitFeaturesObject; }

  HRESULT CreatePath(IDispatch* curve, Path** path) override;
  HRESULT AddWithFlag(IUnknown* tool, VARIANT_BOOL flag, SplitFeature** result) override;
  HRESULT AddOnTarget(IUnknown* tool, VARIANT_BOOL targetIsBody, VARIANT target,
                      SplitFeature** result) override;
  HRESULT AddOnBody(IUnknown* tool, IUnknown* body, SplitFeature** result) override;
  HRESULT AddOnBodyWithFlag(IUnknown* tool, IUnknown* body, VARIANT_BOOL flag,
                            SplitFeature** result) override;

 private:
  // Resolves what a split on a body takes, then has `add` make it.
  template <class Add>
  HRESULT AddOn(IUnknown* tool, IUnknown* body, SplitFeature** result, Add add);
};

// The tool, which may not be a solid, and the body, if one is given, of a split on a body.
HRESULT KxReadSplitOnBody(CCalvoraPvtFactory& factory, IUnknown* tool, IUnknown* body,
                          KxSplitToolArgument& resolved, RDxBody*& changed);
