#pragma once

#include "assembly/features/base/assembly_feature_base.h"
#include "core/serve.h"
#include "core/twin.h"
#include "features/base/twin_feature.h"
#include "idl/features/part_feature_serve.h"

// The assembly's side of a twin kind, whose members `Shared` holds.
template <class Shared>
class KxAssemblyTwin : public CKxAssemblyPartFeatureBase, public Shared {
 public:
  explicit KxAssemblyTwin(const KxFeatureSubject& subject) : CKxAssemblyPartFeatureBase(subject) {}

  CCalvoraPvtFactory* GetPrivateFactory() override { return Factory(); }
  RDxNode* GetInternalNode() const override { return NodeAs<RDxNode>(); }
  IKxComponentOccurrence* GetContext() const override { return Occurrence(); }
  KxFeatureOwner AsOwner() override { return KxFeatureOwner(*this); }
};

// The class of an assembly's feature of a twin kind, beside CKxPartTwinFeature: the members that
// `Shared` has, of `Plain` and of `PartFeature`, are served from there; the rest of `PartFeature`
// from CKxAssemblyPartFeatureBase.
template <class Plain, class Proxy, class Shared>
class CKxAssemblyTwinFeature
    : public KxServe<Plain, Shared,
                     KxServe<PartFeature, CKxAssemblyPartFeatureBase,
                             KxTwin<KxAssemblyTwin<Shared>, Plain, Proxy>>> {
  using Served = KxServe<Plain, Shared,
                         KxServe<PartFeature, CKxAssemblyPartFeatureBase,
                                 KxTwin<KxAssemblyTwin<Shared>, Plain, Proxy>>>;

 public:
  explicit CKxAssemblyTwinFeature(const KxFeatureSubject& subject) : Served(subject) {}
};
