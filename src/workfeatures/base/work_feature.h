#pragma once

#include "core/component_definition.h"
#include "core/model/kinds.h"
#include "core/model/owners.h"
#include "core/transient.h"
#include "core/twin.h"
#include "idl/geometry.h"
#include "paramcore/browser_util.h"
#include "workfeatures/base/definition_type.h"
#include "workfeatures/base/listing.h"
#include "workfeatures/base/placement.h"
#include "workfeatures/base/service.h"
#include "workfeatures/base/work_feature_base.h"

// The members that work planes, axes and points have in common.
template <class Plain, class Proxy, class NodeKind, const KxWorkFeatureRules& kOwnRules>
class CKxWorkFeature : public KxTwin<CKxWorkFeatureBase, Plain, Proxy> {
 public:
  using Automation = Plain;
  using Node = NodeKind;
  static constexpr const KxWorkFeatureRules& kRules = kOwnRules;

  CKxWorkFeature(KxObject& owner, RDxNodeId id, Node* node, IKxComponentOccurrence* occurrence)
      : CKxWorkFeature::KxTwin(owner, kRules, id, node, occurrence) {}

  HRESULT get_Parent(ComponentDefinition** parent) override {
    return KxGetFeatureParent(*this->Factory(), parent);
  }
  HRESULT get_CompanionObject(Companion** result) override { return this->GetCompanion(result); }
  HRESULT get_Name(BSTR* name) override { return this->GetName(name); }
  HRESULT put_Name(BSTR name) override { return this->PutName(name); }
  HRESULT get_HealthStatus(HealthStatusEnum* status) override {
    return this->GetHealthStatus(status);
  }
  HRESULT get_Definition(IDispatch** definition) override {
    return this->GetDefinition(definition);
  }
  HRESULT get_DefinitionType(LONG* type) override { return this->GetDefinitionType(type); }

  HRESULT get_Adaptive(VARIANT_BOOL* value) override { return this->GetAdaptive(value); }
  HRESULT put_Adaptive(VARIANT_BOOL value) override { return this->PutAdaptive(value); }
  HRESULT get_Grounded(VARIANT_BOOL* value) override { return this->GetGrounded(value); }
  HRESULT put_Grounded(VARIANT_BOOL value) override { return this->PutGrounded(value); }
  HRESULT get_Visible(VARIANT_BOOL* value) override { return this->GetVisible(value); }
  HRESULT put_Visible(VARIANT_BOOL value) override { return this->PutVisible(value); }
  HRESULT get_Exported(VARIANT_BOOL* value) override { return this->GetExported(value); }
  HRESULT put_Exported(VARIANT_BOOL value) override { return this->PutExported(value); }
  HRESULT get_Shared(VARIANT_BOOL* value) override {
    return this->GetFlag(&RDxNode::IsShared, value);
  }
  HRESULT put_Shared(VARIANT_BOOL value) override { return this->PutShared(value); }
  HRESULT get_Construction(VARIANT_BOOL* value) override {
    return this->GetFlag(&RDxGeometry3::IsConstructionWorkFeature, value);
  }
  HRESULT ApplyFlagOperation(VARIANT_BOOL value) override { return this->PutConstruction(value); }
  HRESULT ApplyPartFlagOperation(VARIANT_BOOL value) override { return this->PutPartMark(value); }
  // Points have no size, so these two are overrides for planes and axes alone.
  HRESULT get_AutoResize(VARIANT_BOOL* value) { return this->GetAutoResize(value); }
  HRESULT put_AutoResize(VARIANT_BOOL value) { return this->PutAutoResize(value); }

  HRESULT get_Dependents(ObjectCollection** result) override { return this->GetDependents(result); }
  HRESULT get_Dependencies(ObjectCollection** result) override {
    return this->GetDependencies(result);
  }
  HRESULT get_DependsOnBaseOrDwgGeometry(VARIANT_BOOL* value) override {
    return this->GetFlag(KxIsBaseOrDwgGeometry, value);
  }
  HRESULT get_Consumed(VARIANT_BOOL* value) override {
    return this->GetFlag(&RDxGeometry3::IsConsumed, value);
  }
  HRESULT get_HasBrowserChildren(VARIANT_BOOL* value) override {
    return this->GetFlag(
        [](const RDxNode& node) { return !RDxBrowserUtil::GetBrowserChildren(node).empty(); },
        value);
  }
  HRESULT get_IsPatternOccurrence(VARIANT_BOOL* value) override {
    return this->GetFlag(&RDxGeometry3::IsPatternOccurrenceWorkFeature, value);
  }
  HRESULT get_InSketch3D(VARIANT_BOOL* value) override {
    return this->GetFlag(&RDxGeometry3::GetSketch3d, value);
  }
  HRESULT get_Sketch3D(Sketch3D** result) override { return this->GetSketch3D(result); }
  HRESULT get_IsOwnedByClientFeature(VARIANT_BOOL* value) override {
    return this->GetFlag([](const RDxNode& node) { return KxHasBrowserClientFeatureAttr(&node); },
                         value);
  }
  HRESULT get_OwningClientFeature(PartFeature** result) override {
    return this->GetOwningClientFeature(result);
  }
  HRESULT get_LinkedToSource(VARIANT_BOOL* value) override {
    return this->GetLinkedToSource(value);
  }
  HRESULT get_SourceObject(Plain** result) override {
    return this->GetSourceObject(KX_IID_AND_OUT(result));
  }
  HRESULT get_ReferenceComponent(ReferenceComponent** result) override {
    return this->GetReferenceComponent(result);
  }

 protected:
  // The body of a SetBy member.
  template <class Placement, class... Parameters>
  HRESULT Redefine(KxPlacementReader<Placement, Parameters...> read,
                   std::type_identity_t<Parameters>... arguments) {
    return Redefine(std::nullopt, read, arguments...);
  }

  // The same for a member that has one answer of its own to whatever the service refuses.
  template <class Placement, class... Parameters>
  HRESULT Redefine(std::optional<HRESULT> refusal, KxPlacementReader<Placement, Parameters...> read,
                   std::type_identity_t<Parameters>... arguments) {
    KX_REQUIRE(KxAreGiven(arguments...), E_INVALIDARG);
    KX_TRY(this->CheckRedefinable());
    Placement placement;
    KX_TRY(KxReadPlacement(*this->Factory(), kRules.inputs, read, placement, arguments...));

    Node* node = nullptr;
    IKxWorkFeatureService* service = nullptr;
    KX_TRY(this->GetFeature(node));
    KX_TRY(KxGetWorkFeatureService(*this, service));
    const HRESULT placed = service->Place(placement, node->IsConstructionWorkFeature(), node);
    KX_REQUIRE(SUCCEEDED(placed), refusal.value_or(placed));
    this->ReleaseCachedDefinition();
    return S_OK;
  }

  // The feature's geometry in the space that sees it.
  template <class Value>
  HRESULT GetSeen(const Value& (Node::*read)() const, Value& value) {
    Node* node = nullptr;
    ZmGeMatrix3d transform;
    KX_TRY(this->GetFeature(node));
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
