#include "underlays/meshes/feature_sets.h"

#include "compmodel/underlays.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "paramcore/browser_util.h"

HRESULT CKxMeshFeatureSets::CollectFolders(std::vector<RDxMeshFolder*>& folders) {
  folders.clear();
  KX_REQUIRE(Factory(), E_FAIL);
  RDxFragment* root = nullptr;
  KX_TRY(Factory()->GetRootFragment(root));
  KX_REQUIRE(root, E_FAIL);
  for (RDxNode* node : RDxBrowserUtil::GetAllBrowserNodesInOrderNoDups(*root)) {
    if (auto* folder = KxMetaCast<RDxMeshFolder>(node))
      folders.push_back(folder);
  }
  return S_OK;
}

HRESULT CKxMeshFeatureSets::GetFeatureSetObject(RDxMeshFolder* folder,
                                                IKxComponentOccurrence* occurrence,
                                                CComPtr<CKxMeshFeatureSet>& set) {
  set.Release();
  KX_REQUIRE(folder, E_INVALIDARG);
  set = sets_.GetOrCreate({RSeFatTransactedRef(folder), occurrence}, *this, folder, occurrence);
  return set ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxMeshFeatureSets::GetFeatureSetInterface(RDxMeshFolder* folder,
                                                   IKxComponentOccurrence* occurrence, REFIID iid,
                                                   void** result) {
  KX_REQUIRE(folder && result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxMeshFeatureSet> set;
  KX_TRY(GetFeatureSetObject(folder, occurrence, set));
  return KxHandOut(set, iid, result);
}

HRESULT CKxMeshFeatureSets::WrapItem(RDxMeshFolder* const& folder, MeshFeatureSet** result) {
  return GetFeatureSetInterface(folder, nullptr, KX_IID_AND_OUT(result));
}

KxItemNames CKxMeshFeatureSets::NamesOf(RDxMeshFolder* const& folder) {
  return KxMeshNamesOf(*folder);
}

HRESULT CKxMeshFeatureSets::Reserved(VARIANT, IDispatch** result) {
  KX_CLEAR_OUT(result);
  return E_NOTIMPL;
}

CComPtr<CKxMeshFeatureSets> KxGetMeshFeatureSets(CCalvoraPvtFactory& factory) {
  return factory.PerRepresentation<CKxMeshFeatureSets>();
}

KxItemNames KxMeshNamesOf(const RDxObject& node) {
  KxItemNames names;
  std::wstring label;
  if (SUCCEEDED(KxGetBrowserName(&node, label)))
    names.push_back(std::move(label));
  names.push_back(node.GetName());
  return names;
}
