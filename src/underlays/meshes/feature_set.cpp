/*
 * Presents a mesh folder as a collection of mesh features and carries out calls that concern the
 * folder as a whole. CollectFeatures reads the folder's browser children afresh, and the item
 * list, the range box and the two state summaries start from it. The setters take another path:
 * they hand the folder node itself to the mesh operations and don't loop over the features.
 * Feature objects come from the features_ cache, which GetFeatureObject fills and
 * GetFeatureInterface and WrapItem reach through it.
 */
#include "underlays/meshes/feature_set.h"

#include "compmodel/underlays.h"
#include "core/component_definition.h"
#include "core/factory/private_factory.h"
#include "core/model/health.h"
#include "idl/components.h"
#include "meshsvc/mesh_operations.h"
#include "paramcore/browser_util.h"
#include "platform/atl/com_bstr.h"
#include "underlays/meshes/feature_sets.h"
#include "underlays/meshes/mesh_services.h"

CKxMeshFeatureSet::CKxMeshFeatureSet(CKxMeshFeatureSets& owner, RDxMeshFolder* folder,
                                     IKxComponentOccurrence* occurrence)
    : KxCollection(owner, folder, occurrence) {}

CKxMeshFeatureSets& CKxMeshFeatureSet::Sets() const {
  return OwnerAs<CKxMeshFeatureSets>();
}

// Keeps the browser's order and skips children that aren't mesh features. The list is cleared
// before the node lookup, so a failed call leaves it empty and not with old entries.
HRESULT CKxMeshFeatureSet::CollectFeatures(std::vector<RDxMeshFeature*>& features) {
  features.clear();
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  for (RDxNode* child : RDxBrowserUtil::GetBrowserChildren(*folder)) {
    if (auto* feature = KxMetaCast<RDxMeshFeature>(child))
      features.push_back(feature);
  }
  return S_OK;
}

// Gives one object for each pair of feature and occurrence. Asked for the same feature once with a
// null occurrence and once with a real one, the cache makes two objects, both owned by this set.
HRESULT CKxMeshFeatureSet::GetFeatureObject(RDxMeshFeature* feature,
                                            IKxComponentOccurrence* occurrence,
                                            CComPtr<CKxMeshFeature>& result) {
  result.Release();
  KX_REQUIRE(feature, E_INVALIDARG);
  result =
      features_.GetOrCreate({RSeFatTransactedRef(feature), occurrence}, *this, feature, occurrence);
  // The feature was checked above, so a null from the cache is taken as exhausted memory.
  return result ? S_OK : E_OUTOFMEMORY;
}

HRESULT CKxMeshFeatureSet::GetFeatureInterface(RDxMeshFeature* feature,
                                               IKxComponentOccurrence* occurrence, REFIID iid,
                                               void** result) {
  // Both pointers are checked before the first write, since the next line dereferences result.
  KX_REQUIRE(feature && result, E_INVALIDARG);
  *result = nullptr;
  CComPtr<CKxMeshFeature> made;
  KX_TRY(GetFeatureObject(feature, occurrence, made));
  return KxHandOut(made, iid, result);
}

HRESULT CKxMeshFeatureSet::WrapItem(RDxMeshFeature* const& feature, MeshFeature** result) {
  // Items inherit the set's own occurrence, so a set seen through an occurrence lists features
  // seen through the same one.
  return GetFeatureInterface(feature, Occurrence(), KX_IID_AND_OUT(result));
}

KxItemNames CKxMeshFeatureSet::NamesOf(RDxMeshFeature* const& feature) {
  return KxMeshNamesOf(*feature);
}

// The parent is the component definition of the factory, not the collection of sets that owns this
// object; Sets() gives that one.
HRESULT CKxMeshFeatureSet::get_Parent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  CComPtr<ComponentDefinition> definition;
  KX_TRY(KxGetComponentDefinition(*Factory(), &definition));
  KX_REQUIRE(definition, E_FAIL);
  return KxHandOut(definition, result);
}

HRESULT CKxMeshFeatureSet::get_CompanionObject(Companion** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(Factory(), E_FAIL);
  return GetCompanion(result);
}

// Acts on the folder within the container of the document's root fragment, and fails with E_FAIL
// when either the root or its container is missing.
HRESULT CKxMeshFeatureSet::SetContainerFlag(VARIANT_BOOL flag) {
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  RDxFragment* root = nullptr;
  // KxGetMeshOperations has already failed on a null factory, so Factory() can be dereferenced
  // here; keep that call first.
  KX_TRY(Factory()->GetRootFragment(root));
  KX_REQUIRE(root && root->GetContainer(), E_FAIL);
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  return operations->SetContainerFlag(*root->GetContainer(), *folder, flag != VARIANT_FALSE);
}

HRESULT CKxMeshFeatureSet::get_Name(BSTR* name) {
  KX_CLEAR_OUT(name);
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  return CopyToBstr(folder->GetName(), name);
}

HRESULT CKxMeshFeatureSet::put_Name(BSTR name) {
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  // A null BSTR is an empty name, as for a feature.
  return operations->Rename(*folder, name ? name : L"");
}

HRESULT CKxMeshFeatureSet::get_RangeBox(Box** result) {
  KX_CLEAR_OUT(result);
  std::vector<RDxMeshFeature*> features;
  KX_TRY(CollectFeatures(features));
  // A folder without features still succeeds and gets the helper's box at the origin.
  return KxMakeMeshRangeBox(Factory(), features, result);
}

// Deletes the folder node through the same helper that deletes a single feature.
HRESULT CKxMeshFeatureSet::ApplyTwoFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second) {
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  return KxDeleteMesh(Factory(), *folder, first, second);
}

// An empty folder shows all of its none.
HRESULT CKxMeshFeatureSet::GetDisplayFlagState(LONG* state) {
  KX_CLEAR_OUT(state);
  std::vector<RDxMeshFeature*> features;
  KX_TRY(CollectFeatures(features));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  std::size_t displayed = 0;
  for (RDxMeshFeature* feature : features) {
    bool flag = false;
    // One unreadable feature fails the whole call with E_FAIL, whatever the operation returned, so
    // a state is never drawn from a partial count.
    KX_REQUIRE(SUCCEEDED(operations->GetDisplayed(*feature, flag)), E_FAIL);
    displayed += flag ? 1 : 0;
  }
  // The test for all comes first and settles the empty case: 0 displayed of 0 equals the size.
  // With three features, 3 displayed gives all, 0 gives none and 2 gives some.
  const MeshDisplayStateEnum answer = displayed == features.size() ? kAllMeshesDisplayed
                                      : displayed == 0             ? kNoMeshDisplayed
                                                                   : kSomeMeshesDisplayed;
  return KxGetValue(LONG{answer}, state);
}

HRESULT CKxMeshFeatureSet::SetDisplayFlag(LONG state) {
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  // The mixed state can be read but not set, as it doesn't say which features to show.
  KX_REQUIRE(state == kAllMeshesDisplayed || state == kNoMeshDisplayed, E_FAIL);
  return operations->SetDisplayed(*folder, state == kAllMeshesDisplayed);
}

// An empty folder has all of its none suppressed.
HRESULT CKxMeshFeatureSet::GetSuppressionState(LONG* state) {
  KX_CLEAR_OUT(state);
  std::vector<RDxMeshFeature*> features;
  KX_TRY(CollectFeatures(features));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  std::size_t unsuppressed = 0;
  for (RDxMeshFeature* feature : features)
    unsuppressed += feature->IsUnsuppressed() ? 1 : 0;
  // Here the test against zero comes first, so an empty folder counts as fully suppressed;
  // swapping the tests would report it as not suppressed at all. With four features, 0
  // unsuppressed gives all suppressed, 4 gives none and 1 gives some.
  const MeshSuppressionStateEnum answer = unsuppressed == 0                 ? kAllMeshesSuppressed
                                          : unsuppressed == features.size() ? kNoMeshSuppressed
                                                                            : kSomeMeshesSuppressed;
  return KxGetValue(LONG{answer}, state);
}

HRESULT CKxMeshFeatureSet::SetSuppression(LONG state) {
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  IKxMeshOperations* operations = nullptr;
  KX_TRY(KxGetMeshOperations(Factory(), operations));
  // As with display, the mixed state is refused.
  KX_REQUIRE(state == kAllMeshesSuppressed || state == kNoMeshSuppressed, E_FAIL);
  return operations->Suppress(*folder, state == kAllMeshesSuppressed);
}

// Unknown until the node is found.
HRESULT CKxMeshFeatureSet::get_HealthStatus(LONG* status) {
  KX_TRY(KxGetValue(LONG{kUnknownHealth}, status));
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  return KxGetValue(LONG{KxNodeHealthStatus(*folder)}, status);
}

HRESULT CKxMeshFeatureSet::get_NativeObject(MeshFeatureSet** result) {
  KX_CLEAR_OUT(result);
  RDxMeshFolder* folder = nullptr;
  KX_TRY(GetNode(folder));
  // One step is enough here, unlike for a feature: the collection takes the occurrence as an
  // argument, so a null one gives the directly seen set.
  return Sets().GetFeatureSetInterface(folder, nullptr, KX_IID_AND_OUT(result));
}

HRESULT CKxMeshFeatureSet::GetNativeObject(IKxReferenceKey** result) {
  KX_CLEAR_OUT(result);
  return S_OK;
}
