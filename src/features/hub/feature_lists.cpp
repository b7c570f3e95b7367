#include "features/hub/feature_lists.h"

#include "compmodel/client_feature.h"
#include "compmodel/finish.h"
#include "core/factory/private_factory.h"
#include "core/model/kinds.h"
#include "core/model/owners.h"
#include "core/model/sheet_metal.h"
#include "dsgmodel/feature_templates.h"
#include "dsgmodel/features/direct_feature.h"
#include "dsgmodel/part.h"
#include "paramcore/browser_util.h"
#include "sheetmodel/punch_tool.h"

namespace {

// The kinds that are found by walking the browser, since no template makes them.
bool IsBrowsedKind(const UTxGUID& kind) {
  return kind == RDxClientFeature::g_guid || kind == RDxDirectFeature::g_guid ||
         kind == CMxFinishConstraint::g_guid || KxIsSheetMetalParentClass(kind);
}

bool IsOfBrowsedKind(const RDxNode* node, const UTxGUID& kind) {
  if (kind == kAllFeatureKinds) {
    return KxIsA<RDxClientFeature, RDxDirectFeature, CMxFinishConstraint, MBxParentFeature>(node);
  }
  return (kind == RDxClientFeature::g_guid && KxIsA<RDxClientFeature>(node)) ||
         (kind == RDxDirectFeature::g_guid && KxIsA<RDxDirectFeature>(node)) ||
         (kind == CMxFinishConstraint::g_guid && KxIsA<CMxFinishConstraint>(node)) ||
         KxFlangeKindHasSubFeature(node, kind) || KxURKindHasFeature(node, kind);
}

RDxNodes BrowseFeatures(const RDxComplexTemplate& component, const UTxGUID& kind) {
  RDxNodes nodes = RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(*component.GetFragment());
  std::erase_if(nodes, [&](const RDxNode* node) { return !IsOfBrowsedKind(node, kind); });
  return nodes;
}

bool IsSinkerKind(const UTxGUID& kind) {
  return kind == RDxMidSurface::g_guidSrf || kind == RDxFaceOffset::g_guidSrf;
}

bool StandsForSheetMetalParent(const RDxFeature* feature) {
  return KxIsFlangePlate<MBxFaceFeature>(feature) || KxIsFlangePlate<MBxFlangeFeature>(feature) ||
         KxIsFlangePlate<MBxContourFlangeFeature>(feature) || KxIsLoftedFlangeFeature(feature) ||
         KxIsUnfoldFeatureOfParent(feature) || KxIsRefoldFeatureOfParent(feature);
}

bool IsListedByItself(const RDxFeature* feature) {
  return KxClassifyBaseFeature(feature) == S_OK && !KxHasDirectFeatureChildAttr(feature) &&
         !StandsForSheetMetalParent(feature);
}

bool IsOfTemplateKind(const RDxFeature* feature, const UTxGUID& kind) {
  if (kind == MBRDxPunchToolFeature::g_guid) {
    return KxIsPunchToolFeature(feature);
  }
  return kind == kAllFeatureKinds || feature->GetTemplateGUID() == kind;
}

// The part's features, in order of creation, among which those of the kind are found: of one
// template only where the kind is a template's id, for a part of many features of other kinds.
std::vector<RDxFeature*> CandidatesOfKind(const RDxPart& part, const UTxGUID& kind) {
  if (kind == kAllFeatureKinds || kind == MBRDxPunchToolFeature::g_guid) {
    return IsSinkerKind(kind) ? part.GetAllSimSurfSinkerFeatures() : part.GetAllFeatures();
  }
  return part.GetFeaturesOfTemplate(kind);
}

}  // namespace

HRESULT KxFeatureLists::CollectFragmentFeaturesOfType(const UTxGUID& kind, RDxNodes& features) {
  features.clear();
  RDxComplexTemplate* component = nullptr;
  KX_TRY(GetComponent(component));
  if (!observer_) {
    observer_.emplace(*component, cache_);
  }
  if (const auto cached = cache_.find(kind); cached != cache_.end()) {
    Listed& listed = cached->second;
    if (!listed.inBrowserOrder) {
      RDxBrowserUtil::SortInBrowserOrder(listed.features);
      listed.inBrowserOrder = true;
    }
    features = listed.features;
    return S_OK;
  }
  if (IsBrowsedKind(kind)) {
    features = BrowseFeatures(*component, kind);
    return S_OK;
  }
  KX_TRY(kind == kAllFeatureKinds ? CollectAllFeatures(*component, features)
                                  : CollectPartFeaturesOfType(kind, features));
  if (!IsSinkerKind(kind)) {
    cache_[kind] = {features, kind == kAllFeatureKinds};
  }
  return S_OK;
}

HRESULT KxFeatureLists::CollectPartFeaturesOfType(const UTxGUID& kind, RDxNodes& features) const {
  features.clear();
  RDxComplexTemplate* component = nullptr;
  KX_TRY(GetComponent(component));
  const auto* part = KxMetaCast<RDxPart>(component);
  KX_REQUIRE(part, E_FAIL);
  for (RDxFeature* feature : CandidatesOfKind(*part, kind)) {
    if (feature->GetTemplate().sinksSurfaces == IsSinkerKind(kind) &&
        IsOfTemplateKind(feature, kind) && IsListedByItself(feature)) {
      features.push_back(feature);
    }
  }
  return S_OK;
}

HRESULT KxFeatureLists::GetComponent(RDxComplexTemplate*& component) const {
  return factory_.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, component);
}

HRESULT KxFeatureLists::CollectAllFeatures(const RDxComplexTemplate& component,
                                           RDxNodes& features) const {
  KX_TRY(CollectPartFeaturesOfType(kAllFeatureKinds, features));
  const RDxNodes browsed = BrowseFeatures(component, kAllFeatureKinds);
  features.insert(features.end(), browsed.begin(), browsed.end());
  RDxBrowserUtil::SortInBrowserOrder(features);
  return S_OK;
}
