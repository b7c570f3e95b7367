#pragma once

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/component_definition.h"
#include "objstore/database.h"
#include "workfeatures/base/listing.h"
#include "workfeatures/base/placement.h"
#include "workfeatures/base/service.h"

// The work planes, axes or points of a document. `Class` is their CKxWorkFeature.
template <class Interface, class Class>
class CKxWorkFeatures : public KxCollection<KxAutomation<KxObject, Interface>,
                                            typename Class::Automation, RDxGeometry3*> {
 public:
  using Automation = typename Class::Automation;
  using Node = typename Class::Node;

  using CKxWorkFeatures::KxCollection::KxCollection;

  HRESULT get_Parent(ComponentDefinition** parent) override {
    return KxGetFeatureParent(*this->Factory(), parent);
  }

  // The one object of a feature in an occurrence, or in none. Null when memory is exhausted.
  CComPtr<Class> GetFeatureObject(Node& node, IKxComponentOccurrence* occurrence) {
    return objects_.GetOrCreate({node.ObjID(), occurrence}, *this, node.GetNodeId(), &node,
                                occurrence);
  }

  // The same for a node of this document that need not be there yet.
  HRESULT GetFeatureObjectByNodeId(RDxNodeId id, IKxComponentOccurrence* occurrence, REFIID iid,
                                   void** result) {
    KX_REQUIRE(id != 0, E_INVALIDARG);
    RSeDatabase* database = nullptr;
    KX_TRY(this->Factory()->GetDatabase(database));
    const RSeObjID node = database->DatabaseID() + id;
    return KxHandOutMade(objects_.GetOrCreate({node, occurrence}, *this, id, nullptr, occurrence),
                         iid, result);
  }

 protected:
  HRESULT ListItems(std::vector<RDxGeometry3*>& features) override {
    return KxCollectWorkFeatures(*this->Factory(), Node::Meta(), features);
  }

  HRESULT WrapItem(RDxGeometry3* const& feature, Automation** result) override {
    return KxHandOut(GetFeatureObject(static_cast<Node&>(*feature), nullptr), result);
  }

  KxItemRules ItemRules() const override { return {.whenEmpty = E_FAIL}; }
  KxItemNames NamesOf(RDxGeometry3* const& feature) override {
    return KxNamesOfWorkFeature(*feature);
  }

  // The body of an Add member.
  template <class Placement, class... Parameters>
  HRESULT Add(KxPlacementReader<Placement, Parameters...> read, KxArgumentNames names,
              VARIANT_BOOL construction, Automation** result,
              std::type_identity_t<Parameters>... arguments) {
    KX_CLEAR_OUT(result);
    KX_TRY(KxRequireGiven(names, arguments...));
    Placement placement;
    KX_TRY(KxReadPlacement(*this->Factory(), Class::kRules.inputs, read, placement, arguments...));

    IKxWorkFeatureService* service = nullptr;
    Node* node = nullptr;
    KX_TRY(KxGetWorkFeatureService(*this, service));
    KX_TRY(service->Place(placement, construction != VARIANT_FALSE, node));
    return WrapItem(node, result);
  }

 private:
  // A node's id is never used again, so it names the node before it is made and while it is gone.
  KxCache<std::pair<RSeObjID, const IKxComponentOccurrence*>, Class> objects_;
};
