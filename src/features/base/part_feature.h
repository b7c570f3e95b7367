#pragma once

#include "core/twin.h"
#include "features/base/part_feature_base.h"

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
template <class Plain, class Proxy, class Base = CKxPartFeatureBase>
class CKxPartFeature : public KxTwin<Base, Plain, Proxy> {
 public:
  explicit CKxPartFeature(const KxFeatureSubject& subject) : CKxPartFeature::KxTwin(subject) {}

  HRESULT get_Parent(ComponentDefinition** parent) override { return Feature().GetParent(parent); }
  HRESULT get_CompanionObject(Companion** result) override { return this->GetCompanion(result); }
  HRESULT get_Name(BSTR* name) override { return Feature().GetName(name); }
  HRESULT put_Name(BSTR name) override { return Feature().SetName(name); }
  HRESULT get_HealthStatus(HealthStatusEnum* status) override {
    return Feature().GetHealthStatus(status);
  }
  HRESULT get_Adaptive(VARIANT_BOOL* value) override { return Feature().GetAdaptive(value); }
  HRESULT put_Adaptive(VARIANT_BOOL value) override { return Feature().SetAdaptive(value); }
  HRESULT get_RangeBox(Box** result) override { return Feature().GetRangeBox(result); }
  HRESULT get_Faces(Faces** result) override { return Feature().GetFaces(result); }
  HRESULT get_SurfaceBody(SurfaceBody** result) override { return Feature().GetResultBody(result); }
  HRESULT get_Suppressed(VARIANT_BOOL* value) override { return Feature().GetSuppressed(value); }
  HRESULT put_Suppressed(VARIANT_BOOL value) override { return Feature().SetSuppressed(value); }
  HRESULT GetRenderStyle(StyleSourceTypeEnum* source, Asset** style) override {
    return Feature().GetStyle(source, style);
  }
  HRESULT SetRenderStyle(StyleSourceTypeEnum source, VARIANT style) override {
    return Feature().SetStyle(source, style);
  }
  HRESULT get_Participants(ComponentOccurrencesEnumerator** result) override {
    return Feature().GetOccurrencesEnumerator(result);
  }
  HRESULT NotImplemented() override { return KxNotImplemented(); }
  HRESULT get_Parameters(ParametersEnumerator** result) override {
    return Feature().GetParameters(result);
  }
  HRESULT get_Shared(VARIANT_BOOL* value) override { return Feature().GetShared(value); }
  HRESULT put_Shared(VARIANT_BOOL value) override { return Feature().SetShared(value); }
  HRESULT get_HasBrowserChildren(VARIANT_BOOL* value) override {
    return Feature().HasBrowserChildren(value);
  }
  HRESULT get_IsOwnedByFeature(VARIANT_BOOL* value) override {
    return Feature().IsOwnedByFeature(value);
  }
  HRESULT get_OwningFeature(PartFeature** result) override {
    return Feature().GetOwningFeature(result);
  }
  HRESULT get_FeatureDimensions(FeatureDimensions** result) override {
    return Feature().GetFeatureDimensions(result);
  }
  HRESULT get_SurfaceBodies(SurfaceBodies** result) override {
    return Feature().GetSurfaceBodies(result);
  }
  HRESULT get_Appearance(Asset** result) override { return Feature().GetAppearance(result); }
  HRESULT put_Appearance(Asset* appearance) override { return Feature().SetAppearance(appearance); }
  HRESULT get_AppearanceSourceType(AppearanceSourceTypeEnum* source) override {
    return Feature().GetAppearanceSourceType(source);
  }
  HRESULT put_AppearanceSourceType(AppearanceSourceTypeEnum source) override {
    return Feature().SetAppearanceSourceType(source);
  }

  // These have one name in the interface and in the base, so they override both.
  HRESULT ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                  VARIANT_BOOL third) override {
    return Base::ApplyThreeFlagOperation(first, second, third);
  }
  HRESULT ApplyNodeFlagOperation(VARIANT_BOOL before) override {
    return Base::ApplyNodeFlagOperation(before);
  }
  HRESULT GetConditionalSuppression(Parameter** parameter, SuppressionConditionEnum* condition,
                                    VARIANT* value, VARIANT_BOOL* active) override {
    return Base::GetConditionalSuppression(parameter, condition, value, active);
  }
  HRESULT SetConditionalSuppression(Parameter* parameter, SuppressionConditionEnum condition,
                                    VARIANT value) override {
    return Base::SetConditionalSuppression(parameter, condition, value);
  }
  HRESULT SetChildrenFlag(VARIANT_BOOL value) override { return Base::SetChildrenFlag(value); }
  HRESULT SetAffectedBodies(ObjectCollection* bodies) override {
    return Base::SetAffectedBodies(bodies);
  }
  HRESULT ApplyObjectOperation(IDispatch* body) override {
    return Base::ApplyObjectOperation(body);
  }

 private:
  // A kind's interface may have members of the same names as the base's.
  Base& Feature() { return *this; }
};
