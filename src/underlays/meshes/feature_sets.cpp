/*
 * Lists the mesh folders of the factory's document and keeps one set object for each folder and
 * occurrence in sets_. Both lookups go through that cache, so a client and a set looking for its
 * native twin reach the same object.
 */
#include "underlays/meshes/feature_sets.h"

#include "compmodel/underlays.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "underlays/browser_nodes.h"

HRESULT CKxMeshFeatureSets::CollectFolders(std::vector<RDxMeshFolder*>& folders) {
  return KxCollectBrowserNodes(Factory(), folders);
}

HRESULT CKxMeshFeatureSets::GetFeatureSetObject(RDxMeshFolder* folder,
                                                IKxComponentOccurrence* occurrence,
                                                CComPtr<CKxMeshFeatureSet>& set) {
  return KxGetNodeObject(sets_, *this, folder, occurrence, set);
}

HRESULT CKxMeshFeatureSets::GetFeatureSetInterface(RDxMeshFolder* folder,
                                                   IKxComponentOccurrence* occurrence, REFIID iid,
                                                   void** result) {
  return KxGetNodeInterface(sets_, *this, folder, occurrence, iid, result);
}

HRESULT CKxMeshFeatureSets::WrapItem(RDxMeshFolder* const& folder, MeshFeatureSet** result) {
  // Items of this collection are always seen directly; in-context sets come from callers that pass
  // an occurrence.
  return GetFeatureSetInterface(folder, nullptr, KX_IID_AND_OUT(result));
}

KxItemNames CKxMeshFeatureSets::NamesOf(RDxMeshFolder* const& folder) {
  return KxMeshNamesOf(*folder);
}

HRESULT CKxMeshFeatureSets::Reserved(VARIANT, IDispatch** result) {
  KX_CLEAR_OUT(result);
  // The argument is ignored and the result is already null.
  return E_NOTIMPL;
}

HRESULT KxGetMeshFeatureSets(CCalvoraPvtFactory& factory, CComPtr<CKxMeshFeatureSets>& kept) {
  return factory.PerRepresentation(kept);
}

KxItemNames KxMeshNamesOf(const RDxObject& node) {
  KxItemNames names;
  std::wstring label;
  // A missing browser label is no error: the list then holds just the node's name.
  if (SUCCEEDED(KxGetBrowserName(&node, label)))
    names.push_back(std::move(label));
  names.push_back(node.GetName());
  return names;
}
