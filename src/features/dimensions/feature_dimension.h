/*
 * Declares the automation object for a feature dimension, which reads its node on demand and gives
 * points as its occurrence, if any, sees them.
 */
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

  KX_MEMBERS(FeatureDimensionProxy);

  HRESULT GetPathedObject(FBxPathedObject* result) override;

 private:
  HRESULT GetNativeObject(IKxReferenceKey** result) override;
  // The node is fetched first, so when that fails the service is not asked for and stays as the
  // caller set it.
  HRESULT BeginQuery(UCxFeatureDimensionStateAttr*& dimension, IKxFeatureService*& service);
  HRESULT MakeSeenPoint(ZmGePoint3d point, Point** result);
};
