#include "workfeatures/base/listing.h"

#include "apikit/database.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"

// Only the nodes of the kind are visited, and not the browser: a part holds few work features
// among many nodes, and a list is made again after every edit.
HRESULT KxCollectWorkFeatures(CCalvoraPvtFactory& factory, const RSeMetaType& kind,
                              std::vector<RDxGeometry3*>& features) {
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  RDxNodes shown;
  RDxNodes construction;
  for (RDxNode* node : root->GetNodesOfKind(kind)) {
    auto* feature = KxMetaCast<RDxGeometry3>(node);
    if (feature && feature->IsWorkFlagOn(RDxWorkFlag::kWork) &&
        RDxBrowserUtil::IsShownIn(*node, *root))
      shown.push_back(node);
    else if (feature && feature->IsWorkFlagOn(RDxWorkFlag::kConstruction))
      construction.push_back(node);
  }
  // Those that the browser shows come in its order, the others in the order of their making.
  RDxBrowserUtil::SortInBrowserOrder(shown);
  for (const RDxNodes* nodes : {&shown, &construction}) {
    for (RDxNode* node : *nodes)
      features.push_back(static_cast<RDxGeometry3*>(node));
  }
  return S_OK;
}

KxItemNames KxNamesOfWorkFeature(const RDxGeometry3& feature) {
  std::wstring label;
  KxGetBrowserName(&feature, label);
  return {label, feature.GetName()};
}

HRESULT KxGetFactoryOfNode(const RDxNode& node, CComPtr<CCalvoraPvtFactory>& factory) {
  const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(RSe::DatabaseOf(&node));
  KX_REQUIRE(document, E_FAIL);
  CComPtr<_IKxCalvoraPvtFactory> bound;
  KX_TRY(document->GetPrivateFactory(&bound));
  factory = KxOwnObject<CCalvoraPvtFactory>(bound);
  return factory ? S_OK : E_FAIL;
}
