#pragma once

#include "core/node_object.h"
#include "core/twin.h"
#include "idl/features/dimensions.h"

class IKxFeatureService;
class UCxFeatureDimensionStateAttr;

// One dimension of a feature, seen directly or through an occurrence.
class CKxFeatureDimension final
    : public KxTwin<KxNodeObject, FeatureDimension, FeatureDimensionProxy> {
 public:
  using KxTwin::KxTwin;

  LONG TypeCode() const override {
    return InContext() ? kFeatureDimensionProxyObject : kFeatureDimensionObject;
  }

  HRESULT GetParentFeature(PartFeature** result) override;
  HRESULT GetParameter(Parameter** result) override;
  HRESULT GetDimensionPoint(Point** result) override;
  HRESULT GetDimensionPoints(ObjectCollection** result) override;
  HRESULT GetDimensionFlag(VARIANT_BOOL* shown) override;
  HRESULT GetCompanionObject(Companion** result) override { return GetCompanion(result); }

  HRESULT GetPathedObject(FBxPathedObject* result) override;

 private:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
  HRESULT BeginQuery(UCxFeatureDimensionStateAttr*& dimension, IKxFeatureService*& service);
  HRESULT MakeSeenPoint(ZmGePoint3d point, Point** result);
};
