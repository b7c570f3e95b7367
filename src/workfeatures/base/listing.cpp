#include "workfeatures/base/listing.h"

#include "apikit/database.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "core/own_object.h"
#include "paramcore/browser_util.h"
#include "paramcore/fragment.h"
#include "paramcore/node_set.h"

HRESULT KxCollectWorkFeatures(CCalvoraPvtFactory& factory, const RSeMetaType& kind,
                              std::vector<RDxGeometry3*>& features) {
  RDxFragment* root = nullptr;
  KX_TRY(factory.GetRootFragment(root));
  RDxNodeSet listed;
  const auto list = [&](const auto& nodes, RDxWorkFlag role) {
    for (RDxNode* node : nodes) {
      auto* feature = KxMetaCast<RDxGeometry3>(node);
      if (feature && kind.IsMetaBaseOf(node->GetMeta()) && feature->IsWorkFlagOn(role) &&
          listed.Insert(node)) {
        features.push_back(feature);
      }
    }
  };
  list(RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(*root), RDxWorkFlag::kWork);
  list(root->GetNodes(), RDxWorkFlag::kConstruction);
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
