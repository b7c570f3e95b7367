/*
 * Finds the feature that has collected an object by reading the marks, kept as attributes, that
 * the object carries. There are marks for browser collectors, direct edits and client features,
 * and each leads to its owner through GetParent. The simple queries look up one mark each, while
 * the browser standing gathers two answers in one pass over the attribute chain. The presented
 * feature is then chosen from these answers, with a sheet-metal parent ahead of a direct edit.
 */
#include "core/model/owners.h"

#include "compmodel/client_feature.h"
#include "core/arguments/input_ids.h"
#include "core/factory/private_factory.h"
#include "sheetmodel/parent_features.h"

RDxBrowserCollector* KxGetBrowserParent(const RDxObject* object) {
  const auto* membership = KxFindAttribute<RDxBrowserCollectorChildAttribute>(object);
  return membership ? membership->GetParent() : nullptr;
}

bool KxHasBrowserClientFeatureAttr(const RDxObject* object) {
  return KxFindAttribute<RDxBrowserClientFeatureChildAttribute>(object) != nullptr;
}

bool KxHasDirectFeatureChildAttr(const RDxObject* object) {
  return KxFindAttribute<RDxDirectFeatureChildAttr>(object) != nullptr;
}

// For a chain of an unrelated attribute, a collector's mark C and a direct edit's mark D, the
// parent comes from C, the flag is set at D and the walk stops there. Without a direct mark the
// whole chain is read.
KxBrowserStanding KxReadBrowserStanding(const RDxObject* object) {
  KxBrowserStanding standing;
  if (!object) {
    return standing;
  }
  // A direct edit's mark is a collector's too, so the first mark of either comes no later.
  const RSeMetaType& collected = RSeMetaOf<RDxBrowserCollectorChildAttribute>();
  const RSeMetaType& direct = RSeMetaOf<RDxDirectFeatureChildAttr>();
  const RDxBrowserCollectorChildAttribute* membership = nullptr;
  RDxAttribute* following = object->GetAttributeChain();
  while (RDxAttribute* attribute = following) {
    // Read before the kind is asked, so that the next one is on its way meanwhile.
    following = attribute->next();
    // Direct marks pass this test too, being derived from the collector's; if they were not, the
    // flag below could not be set.
    if (!collected.IsMetaBaseOf(attribute->GetMeta())) {
      continue;
    }
    if (!membership) {
      membership = static_cast<const RDxBrowserCollectorChildAttribute*>(attribute);
    }
    // Nothing further along can change the answer: `membership` was set at this mark or at an
    // earlier one.
    if (direct.IsMetaBaseOf(attribute->GetMeta())) {
      standing.directFeatureChild = true;
      break;
    }
  }
  standing.parent = membership ? membership->GetParent() : nullptr;
  return standing;
}

HRESULT KxGetDirectFeatureType(const RDxObject* object, RDxDirectType& type) {
  KX_REQUIRE(object, E_INVALIDARG);
  const auto* membership = KxFindAttribute<RDxDirectFeatureChildAttr>(object);
  KX_REQUIRE(membership, E_FAIL);
  type = membership->GetDirectType();
  return S_OK;
}

HRESULT KxGetOwningDirectFeature(const RDxObject* object, RDxDirectFeature*& owner) {
  owner = nullptr;
  KX_REQUIRE(object, E_INVALIDARG);
  const auto* membership = KxFindAttribute<RDxDirectFeatureChildAttr>(object);
  KX_REQUIRE(membership, E_FAIL);
  owner = KxMetaCast<RDxDirectFeature>(membership->GetParent());
  return S_OK;
}

HRESULT KxGetOwningClientFeatureObject(const RDxObject* object, CCalvoraPvtFactory& factory,
                                       IKxComponentOccurrence* context, PartFeature** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(object, E_INVALIDARG);
  const auto* membership = KxFindAttribute<RDxBrowserClientFeatureChildAttribute>(object);
  // Having no mark is a normal answer, but a mark whose parent is not a client feature is a
  // failure below.
  if (!membership) {
    return S_OK;
  }
  auto* owner = KxMetaCast<RDxClientFeature>(membership->GetParent());
  KX_REQUIRE(owner, E_FAIL);
  return factory.GetObjectFromRefInContext(owner, context, kPartFeatureId,
                                           reinterpret_cast<void**>(result));
}

// A null feature has no marks, so it stays null and gives E_FAIL.
HRESULT KxGetPresentedFeature(RDxNode* feature, RDxNode*& presented) {
  presented = feature;
  if (auto* parent = KxMetaCast<MBxParentFeature>(KxGetBrowserParent(feature))) {
    presented = parent;
  } else if (KxHasDirectFeatureChildAttr(feature)) {
    RDxDirectFeature* owner = nullptr;
    KX_TRY(KxGetOwningDirectFeature(feature, owner));
    // An owner that is gone replaces the feature with null, so the call fails instead of falling
    // back to the feature itself.
    presented = owner;
  }
  return presented ? S_OK : E_FAIL;
}
