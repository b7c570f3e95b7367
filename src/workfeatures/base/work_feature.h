#pragma once

#include "core/component_definition.h"
#include "core/explained_refusal.h"
#include "core/model/kinds.h"
#include "core/model/owners.h"
#include "core/serve.h"
#include "core/transient.h"
#include "core/twin.h"
#include "idl/geometry.h"
#include "paramcore/browser_util.h"
#include "workfeatures/base/definition_type.h"
#include "workfeatures/base/listing.h"
#include "workfeatures/base/placement.h"
#include "workfeatures/base/service.h"
#include "workfeatures/base/work_feature_base.h"

// What a SetBy member answers where it does not answer as its Add member: for an object argument
// not given, and for a placement that the service cannot make (S_OK: the service's own code).
struct KxRedefinitionCodes {
  HRESULT notGiven = E_INVALIDARG;
  HRESULT notPlaced = S_OK;
};

// A work plane, axis or point, whose shared members CKxWorkFeatureBase serves. The kind's header
// includes the "_serve.h" of its interface.
template <class Plain, class Proxy, class NodeKind, const KxWorkFeatureRules& kOwnRules>
class CKxWorkFeature
    : public KxServe<Plain, CKxWorkFeatureBase, KxTwin<CKxWorkFeatureBase, Plain, Proxy>> {
  using Served = KxServe<Plain, CKxWorkFeatureBase, KxTwin<CKxWorkFeatureBase, Plain, Proxy>>;

 public:
  using Automation = Plain;
  using Node = NodeKind;
  static constexpr const KxWorkFeatureRules& kRules = kOwnRules;

  CKxWorkFeature(KxObject& owner, RDxNodeId id, Node* node, IKxComponentOccurrence* occurrence)
      : Served(owner, kRules, id, node, occurrence) {}

  HRESULT get_SourceObject(Plain** result) override {
    return this->GetSourceObject(KX_IID_AND_OUT(result));
  }

 protected:
  // The body of a SetBy member: it reads and answers as the Add member of the same kind.
  template <class Placement, class... Parameters>
  HRESULT Redefine(KxPlacementReader<Placement, Parameters...> read, KxArgumentNames names,
                   std::type_identity_t<Parameters>... arguments) {
    return RedefineAnswering({}, read, names, arguments...);
  }

  // The same for a member whose own codes for an object not given, or for a placement that the
  // service cannot make, are others; each says why as the Add member does.
  template <class Placement, class... Parameters>
  HRESULT RedefineAnswering(KxRedefinitionCodes codes,
                            KxPlacementReader<Placement, Parameters...> read, KxArgumentNames names,
                            std::type_identity_t<Parameters>... arguments) {
    KX_TRY(KxRecode(KxRequireGiven(names, arguments...), codes.notGiven));
    KX_TRY(this->CheckRedefinable());
    Placement placement;
    KX_TRY(KxReadPlacement(*this->Factory(), kRules.inputs, read, placement, arguments...));

    Node* node = nullptr;
    IKxWorkFeatureService* service = nullptr;
    KX_TRY(this->GetFeature(node));
    KX_TRY(KxGetWorkFeatureService(*this, service));
    const HRESULT placed = service->Place(placement, node->IsConstructionWorkFeature(), node);
    KX_TRY(codes.notPlaced == S_OK ? placed : KxRecode(placed, codes.notPlaced));
    this->ReleaseCachedDefinition();
    return S_OK;
  }

  // The feature's geometry in the space that sees it.
  template <class Value>
  HRESULT GetSeen(const Value& (Node::*read)() const, Value& value) {
    Node* node = nullptr;
    ZmGeMatrix3d transform;
    KX_TRY(this->GetFeature(node));
    // A feature that could not be placed keeps where it stood before, which no longer holds.
    KX_REQUIRE(node->IsHealthy(), E_FAIL);
    KX_TRY(this->GetTransform(*node, transform));
    value = (node->*read)();
    value.transformBy(transform);
    return S_OK;
  }

  template <class Value, class Interface>
  HRESULT GetGeometry(const Value& (Node::*read)() const, Interface** result) {
    KX_CLEAR_OUT(result);
    Value value;
    KX_TRY(GetSeen(read, value));
    return KxMakeTransient(this->Factory(), value, result);
  }
};
