#pragma once

#include <vector>

#include "core/automation.h"
#include "core/cache.h"
#include "core/collection.h"
#include "core/ref_context_key.h"
#include "underlays/meshes/feature_set.h"

// The mesh feature sets of a part: its mesh folders, in browser order. It makes the one object
// of each folder in each context.
class CKxMeshFeatureSets final
    : public KxCollection<KxAutomation<KxObject, MeshFeatureSets>, MeshFeatureSet, RDxMeshFolder*> {
 public:
  using KxCollection::KxCollection;

  LONG TypeCode() const override { return kMeshFeatureSetsObject; }

  HRESULT CollectFolders(std::vector<RDxMeshFolder*>& folders);

  HRESULT GetFeatureSetObject(RDxMeshFolder* folder, IKxComponentOccurrence* occurrence,
                              CComPtr<CKxMeshFeatureSet>& set);
  HRESULT GetFeatureSetInterface(RDxMeshFolder* folder, IKxComponentOccurrence* occurrence,
                                 REFIID iid, void** result);

  HRESULT Reserved(VARIANT argument, IDispatch** result) override;

 private:
  HRESULT ListItems(Entries& folders) override { return CollectFolders(folders); }
  HRESULT WrapItem(RDxMeshFolder* const& folder, MeshFeatureSet** result) override;
  KxItemRules ItemRules() const override { return {.whenEmpty = E_FAIL}; }
  KxItemNames NamesOf(RDxMeshFolder* const& folder) override;

  KxCache<KxRefContextKey, CKxMeshFeatureSet> sets_;
};

// The mesh feature sets of the factory's document; null when memory is exhausted.
HRESULT KxGetMeshFeatureSets(CCalvoraPvtFactory& factory, CComPtr<CKxMeshFeatureSets>& kept);

// The browser label first, then the node's own name: what a set or a feature answers to.
KxItemNames KxMeshNamesOf(const RDxObject& node);
