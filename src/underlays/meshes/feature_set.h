/*
 * Declares the object for one mesh folder, which is at once a node twin and a collection of its
 * features. The base collection gets its entries from ListItems, turns them into client objects
 * through WrapItem and matches names through NamesOf. These overrides and the public lookups share
 * one cache of feature objects.
 */
#pragma once

#include <vector>

#include "core/cache.h"
#include "core/collection.h"
#include "core/node_object.h"
#include "core/ref_context_key.h"
#include "core/twin.h"
#include "idl/underlays/meshes.h"
#include "underlays/meshes/feature.h"

// Only declared, because feature_sets.h includes this header.
class CKxMeshFeatureSets;
class RDxMeshFolder;

// A mesh folder of a part, seen directly or through an occurrence: its mesh features, and what
// applies to all of them at once.
class CKxMeshFeatureSet final
    : public KxCollection<KxTwin<KxNodeObject, MeshFeatureSet, MeshFeatureSetProxy>, MeshFeature,
                          RDxMeshFeature*> {
 public:
  // A null occurrence means that the folder is seen directly.
  CKxMeshFeatureSet(CKxMeshFeatureSets& owner, RDxMeshFolder* folder,
                    IKxComponentOccurrence* occurrence);

  LONG TypeCode() const override {
    return InContext() ? kMeshFeatureSetProxyObject : kMeshFeatureSetObject;
  }

  CKxMeshFeatureSets& Sets() const;

  HRESULT CollectFeatures(std::vector<RDxMeshFeature*>& features);
  // Unlike WrapItem, the caller chooses the occurrence here, and it may differ from the set's own.
  HRESULT GetFeatureObject(RDxMeshFeature* feature, IKxComponentOccurrence* occurrence,
                           CComPtr<CKxMeshFeature>& result);
  HRESULT GetFeatureInterface(RDxMeshFeature* feature, IKxComponentOccurrence* occurrence,
                              REFIID iid, void** result);

  HRESULT get_Parent(IDispatch** result) override;
  HRESULT get_CompanionObject(Companion** result) override;
  HRESULT SetContainerFlag(VARIANT_BOOL flag) override;
  HRESULT get_Name(BSTR* name) override;
  HRESULT put_Name(BSTR name) override;
  HRESULT get_RangeBox(Box** result) override;
  // Deletes the folder.
  HRESULT ApplyTwoFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second) override;
  HRESULT GetDisplayFlagState(LONG* state) override;
  // Takes all or none; the mixed state gives E_FAIL.
  HRESULT SetDisplayFlag(LONG state) override;
  HRESULT GetSuppressionState(LONG* state) override;
  HRESULT SetSuppression(LONG state) override;
  HRESULT get_HealthStatus(LONG* status) override;
  HRESULT get_NativeObject(MeshFeatureSet** result) override;

 protected:
  // Its proxy has no twin of its own kind, so its reference keys fail.
  HRESULT GetNativeObject(IKxReferenceKey** result) override;

 private:
  HRESULT ListItems(Entries& features) override { return CollectFeatures(features); }
  HRESULT WrapItem(RDxMeshFeature* const& feature, MeshFeature** result) override;
  // Gives the base E_FAIL as its answer for an empty folder.
  KxItemRules ItemRules() const override { return {.whenEmpty = E_FAIL}; }
  KxItemNames NamesOf(RDxMeshFeature* const& feature) override;

  // The occurrence is part of the key, so direct and in-context objects of one feature stay apart.
  KxCache<KxRefContextKey, CKxMeshFeature> features_;
};
