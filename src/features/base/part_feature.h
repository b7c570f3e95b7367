#pragma once

#include "core/serve.h"
#include "core/twin.h"
#include "features/base/part_feature_base.h"
#include "idl/features/part_feature_serve.h"

// The class of one kind of feature. It leaves to the kind its `TypeCode` and its own members:
//
//   class CKxGrooveFeature final : public CKxPartFeature<GrooveFeature, GrooveFeatureProxy> {
//    public:
//     using CKxPartFeature::CKxPartFeature;
//
//     LONG TypeCode() const override {
//       return InContext() ? kGrooveFeatureProxyObject : kGrooveFeatureObject;
//     }
//     HRESULT get_Depth(Parameter** depth) override {
//       return GetStateParameter(RDxGroove::kDepth, depth);
//     }
//   };
//
// features/hub/feature_kinds.cpp has a row for each.
//
// `Base` serves the members of `PartFeature`; a kind may override any of them.
template <class Plain, class Proxy, class Base = CKxPartFeatureBase>
class CKxPartFeature : public KxServe<PartFeature, Base, KxTwin<Base, Plain, Proxy>> {
  using Served = KxServe<PartFeature, Base, KxTwin<Base, Plain, Proxy>>;

 public:
  explicit CKxPartFeature(const KxFeatureSubject& subject) : Served(subject) {}
};
