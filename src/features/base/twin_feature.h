#pragma once

#include "core/serve.h"
#include "core/twin.h"
#include "features/base/feature_owner.h"
#include "features/base/part_feature_base.h"
#include "idl/features/part_feature_serve.h"

class CCalvoraPvtFactory;
class IKxFeatureService;

// Whether the factory is there and has a document.
bool KxHasDocument(const CCalvoraPvtFactory* factory);
// The document's feature service; E_FAIL without a factory or a document.
HRESULT KxGetFeatureServiceOf(CCalvoraPvtFactory* factory, IKxFeatureService*& service);

// A kind of feature that parts and assemblies both have, as finishes and client features are. The
// kind writes its members once, in a class derived from this one and under the names that its
// interfaces give them; they ask the feature only what is declared here, which the part's class
// (CKxPartTwinFeature) answers, and an assembly's class would answer in its own way.
class KxTwinFeature {
 public:
  // The private factory of the feature's document; null without one.
  virtual CCalvoraPvtFactory* GetPrivateFactory() = 0;
  // The node that the feature stands for; null once it is gone.
  virtual RDxNode* GetInternalNode() const = 0;
  // The occurrence through which the feature is seen; null when it is seen directly.
  virtual IKxComponentOccurrence* GetContext() const = 0;
  // What the feature's children, such as its definition, ask of it.
  virtual KxFeatureOwner AsOwner() = 0;

  // E_FAIL once the node is gone, or when it is no `Node`.
  template <class Node>
  HRESULT GetInternal(Node*& node) const {
    node = KxMetaCast<Node>(GetInternalNode());
    return node ? S_OK : E_FAIL;
  }
  // E_FAIL without a factory, or for one that has no document.
  HRESULT GetFactory(CCalvoraPvtFactory*& factory);
  HRESULT GetFeatureService(IKxFeatureService*& service);
  // The feature as a client sees it, through its occurrence when it has one.
  HRESULT QueryTwin(REFIID iid, void** result) { return AsOwner().QueryFeature(iid, result); }

 protected:
  KxTwinFeature() = default;
  KxTwinFeature(const KxTwinFeature&) = delete;
  KxTwinFeature& operator=(const KxTwinFeature&) = delete;
  ~KxTwinFeature() = default;
};

// The part's side of a twin kind, whose members `Shared` holds.
template <class Shared>
class KxPartTwin : public CKxPartFeatureBase, public Shared {
 public:
  explicit KxPartTwin(const KxFeatureSubject& subject) : CKxPartFeatureBase(subject) {}

  CCalvoraPvtFactory* GetPrivateFactory() override { return Factory(); }
  RDxNode* GetInternalNode() const override { return NodeAs<RDxNode>(); }
  IKxComponentOccurrence* GetContext() const override { return Occurrence(); }
  KxFeatureOwner AsOwner() override { return KxFeatureOwner(*this); }
};

// The class of a part's feature of a twin kind. The members that `Shared` has, of `Plain` and of
// `PartFeature`, are served from there; the rest of `PartFeature` from CKxPartFeatureBase:
//
//   class CKxPmFinishFeature final
//       : public CKxPartTwinFeature<FinishFeature, FinishFeatureProxy, CKxFinishFeature> {
//    public:
//     using CKxPartTwinFeature::CKxPartTwinFeature;
//     LONG TypeCode() const override { ... }
//   };
//
// A member that `Shared` declares pure, and not under an interface's name, is the part's to answer.
template <class Plain, class Proxy, class Shared>
class CKxPartTwinFeature
    : public KxServe<
          Plain, Shared,
          KxServe<PartFeature, CKxPartFeatureBase, KxTwin<KxPartTwin<Shared>, Plain, Proxy>>> {
  using Served =
      KxServe<Plain, Shared,
              KxServe<PartFeature, CKxPartFeatureBase, KxTwin<KxPartTwin<Shared>, Plain, Proxy>>>;

 public:
  explicit CKxPartTwinFeature(const KxFeatureSubject& subject) : Served(subject) {}
};
