/*
 * Finds what a reference feature was derived from, and lists such features for a part. Most
 * answers start with GetOwningDerivedNode, which climbs the browser tree to the owner; the owner
 * is then cast to a derived part or assembly, and LeadsToSource decides whether its link may be
 * followed. A link that may not be followed gives S_OK and null, while an owner of the wrong kind
 * gives E_FAIL. The collection gathers its nodes afresh through KxCollectReferenceFeatures.
 */
#include "features/patterns/reference/reference_feature.h"

#include "apikit/database.h"
#include "apikit/occurrence.h"
#include "components/derived/derived_part_components.h"
#include "components/derived_assembly/derived_assembly_components.h"
#include "core/browser_name.h"
#include "core/factory/private_factory.h"
#include "core/model/kinds.h"
#include "core/own_object.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "features/hub/part_features.h"
#include "paramcore/browser_util.h"
#include "tablemodel/qstamp.h"

namespace {

// These nodes stand between a feature and its owner and are stepped over. A feature with no
// browser parent arrives here as null, which has to count as no collector.
bool IsGatheringCollector(const RDxNode* node) {
  return KxIsA<RDxDerivedOccDataCollector>(node) || KxIsA<RDxDerivedBodyCollector>(node);
}

RDxNode* FirstBrowserParent(const RDxNode& node) {
  // A node can have several browser parents; the first one is taken, and an empty list gives null.
  const RDxNodes parents = node.GetBrowserParents();
  return parents.empty() ? nullptr : parents.front();
}

const RDxDerivedCollector* CollectorOf(const RDxNode* node) {
  // Both kinds convert to their common collector base, which lets callers ask about the link
  // without knowing the kind. Any other node gives null, and IsOutsideDerivedComponent relies on
  // that.
  if (const auto* part = KxMetaCast<RDxDerivedPart>(node)) {
    return part;
  }
  if (const auto* assembly = KxMetaCast<RDxDerivedAssembly>(node)) {
    return assembly;
  }
  return nullptr;
}

// A feature's link leads to its source unless it is broken, suppressed or of derived flag 1; a
// disabled link still does.
bool LeadsToSource(const RDxDerivedCollector& collector) {
  // All three conditions must hold. A link that is neither broken nor suppressed still leads
  // nowhere when its derived flag is 1.
  return !collector.IsLinkBroken() && !collector.IsLinkSuppressed() &&
         collector.GetDerivedFlag() != 1;
}

// The occurrence of the source whose bodies the feature brings.
HRESULT GetReferencedOccurrence(const RDxDerivedOccFeature& feature, const RDxNode* owner,
                                IDispatch** result) {
  // An occurrence feature must be owned by a derived assembly. The output is not cleared here:
  // GetReferencedEntity has done so, which is what makes the early S_OK below mean null.
  const auto* derived = KxMetaCast<RDxDerivedAssembly>(owner);
  KX_REQUIRE(derived, E_FAIL);
  KX_REQUIRE(LeadsToSource(*derived), S_OK);
  const RDxComponent* source = derived->GetCompDef();
  const RDxPassiveOccPath& path = feature.GetOccPath();
  KX_REQUIRE(source && !path.IsEmpty(), E_FAIL);
  // The factory is that of the source's document, not of the host's, since the path is resolved
  // within the source. The smart pointer also holds the factory while the plain occurrences
  // pointer obtained from it is in use.
  const CComPtr<CCalvoraPvtFactory> factory = KxGetPvtFactoryOfObject(source);
  KX_REQUIRE(factory, E_FAIL);
  IKxOccurrenceFactory* occurrences = nullptr;
  KX_TRY(factory->GetOccurrenceFactory(occurrences));
  return occurrences->GetOccurrence(path, KX_IID_AND_OUT(result));
}

}  // namespace

HRESULT CKxReferenceFeatureBase::GetOwningDerivedNode(RDxNode** node) const {
  KX_CLEAR_OUT(node);
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  RDxNode* parent = FirstBrowserParent(*feature);
  // One collector at most is stepped over: feature, collector, owner. A feature directly under its
  // owner skips this block. A collector without a parent is an error, unlike a feature without
  // one.
  if (IsGatheringCollector(parent)) {
    parent = FirstBrowserParent(*parent);
    KX_REQUIRE(parent, E_FAIL);
  }
  *node = parent;
  return S_OK;
}

HRESULT CKxReferenceFeatureBase::IsOutsideDerivedComponent(bool* outside) const {
  KX_REQUIRE(outside, E_INVALIDARG);
  RDxNode* owner = nullptr;
  KX_TRY(GetOwningDerivedNode(&owner));
  *outside = CollectorOf(owner) == nullptr;
  return S_OK;
}

RDxComponent* CKxReferenceFeatureBase::GetSourceRoot() const {
  RDxNode* owner = nullptr;
  if (FAILED(GetOwningDerivedNode(&owner))) {
    return nullptr;
  }
  const RDxDerivedCollector* collector = CollectorOf(owner);
  // Only a derived part is held to a live link. With a broken link, a part's feature gives null
  // here, while an assembly's feature still gives the assembly's component definition.
  if (!collector || (KxIsA<RDxDerivedPart>(owner) && !LeadsToSource(*collector))) {
    return nullptr;
  }
  // The host's component definition is its own root.
  return collector->GetCompDef();
}

HRESULT CKxReferenceFeatureBase::IsContentEmpty(bool* empty) const {
  KX_REQUIRE(empty, E_INVALIDARG);
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature, E_FAIL);
  *empty = true;
  // Only direct browser children are looked at, and one body or geometry is enough. A feature
  // whose children are all of other kinds counts as empty.
  for (const RDxNode* child : RDxBrowserUtil::GetBrowserChildren(*feature)) {
    if (KxIsA<RDxBody>(child) || KxIsA<RDxGeometry3>(child)) {
      *empty = false;
    }
  }
  return S_OK;
}

HRESULT CKxReferenceFeatureBase::ApplyThreeFlagOperation(VARIANT_BOOL first, VARIANT_BOOL second,
                                                         VARIANT_BOOL third) {
  bool outside = false;
  KX_TRY(IsOutsideDerivedComponent(&outside));
  // Features owned by a derived part or assembly are refused with E_UNEXPECTED before the base
  // class is reached, so nothing has been changed by then.
  KX_REQUIRE(outside, E_UNEXPECTED);
  return CKxPartFeatureBase::ApplyThreeFlagOperation(first, second, third);
}

// A derived part's or assembly's feature answers through the part's reference components.
HRESULT CKxReferenceFeatureBase::GetReferenceComponent(IDispatch** result) {
  KX_CLEAR_OUT(result);
  KX_REQUIRE(GetInternalFeature() && Factory(), E_FAIL);
  RDxNode* owner = nullptr;
  KX_TRY(GetOwningDerivedNode(&owner));
  // A link that is not live leads to no component.
  if (auto* assembly = KxMetaCast<RDxDerivedAssembly>(owner)) {
    // S_OK with null tells the client that the link leads nowhere; E_FAIL further down is kept for
    // an owner that is neither an assembly nor a part.
    KX_REQUIRE(LeadsToSource(*assembly), S_OK);
    return KxGetDerivedAssemblyObject(*Factory(), assembly, Occurrence(), KX_IID_AND_OUT(result));
  }
  auto* derived = KxMetaCast<RDxDerivedPart>(owner);
  KX_REQUIRE(derived, E_FAIL);
  KX_REQUIRE(LeadsToSource(*derived), S_OK);
  // The factory answers with the collection of the derived part's kind.
  return Factory()->GetObjectFromRefInContext(derived, Occurrence(), KX_IID_AND_OUT(result));
}

// What the feature was taken from in the source document; S_OK and null once it is gone.
HRESULT CKxReferenceFeatureBase::GetReferencedEntity(IDispatch** result) {
  KX_CLEAR_OUT(result);
  const RDxFeature* feature = GetInternalFeature();
  KX_REQUIRE(feature && Factory(), E_FAIL);
  RDxNode* owner = nullptr;
  KX_TRY(GetOwningDerivedNode(&owner));
  // This test has to come first. Occurrence features belong to a derived assembly, so the cast to
  // a derived part below would turn them into E_FAIL.
  if (const auto* occurrence = KxMetaCast<RDxDerivedOccFeature>(feature)) {
    return GetReferencedOccurrence(*occurrence, owner, result);
  }
  const auto* derived = KxMetaCast<RDxDerivedPart>(owner);
  KX_REQUIRE(derived, E_FAIL);
  // A derived part that answers true to IsFuture is treated like one whose link leads nowhere:
  // success and null.
  KX_REQUIRE(LeadsToSource(*derived) && !derived->IsFuture(), S_OK);
  return KxGetDerivedSourceOf(*feature, KX_IID_AND_OUT(result));
}

// Goes from the object to its database, to the document, to the document's private factory. Null
// comes back if the object is null, the document does not offer the support interface or the
// factory cannot be had, so callers must test the result.
CComPtr<CCalvoraPvtFactory> KxGetPvtFactoryOfObject(const RSeIDed* object) {
  if (!object) {
    return nullptr;
  }
  const auto document = KxQueryDocument<_IKxTarvelonDocumentSupport>(RSe::DatabaseOf(object));
  CComPtr<_IKxCalvoraPvtFactory> bound;
  if (!document || FAILED(document->GetPrivateFactory(&bound))) {
    return nullptr;
  }
  return KxOwnObject<CCalvoraPvtFactory>(bound);
}

HRESULT KxCollectReferenceFeatures(CCalvoraPvtFactory& factory, RDxNodes& features) {
  features.clear();
  // Starts as null, so if Borrow leaves it alone the cast finds no component and the function ends
  // with E_FAIL. The list is cleared beforehand and is then empty.
  RDxComplexTemplate* root = nullptr;
  factory.Borrow(&_IKxTarvelonDocumentSupport::GetRootComponent, root);
  const auto* component = KxMetaCast<RDxComponent>(root);
  KX_REQUIRE(component, E_FAIL);
  for (RDxNode* feature : RDxKxUtil::GetDerivativeFeaturesOf(*component)) {
    // The comparison is with S_OK itself. SUCCEEDED would also let through S_FALSE and other
    // success codes, and with them nodes that are not reference features.
    if (KxClassifyBaseFeature(feature) == S_OK) {
      features.push_back(feature);
    }
  }
  // Placed qStamps are reference features too.
  for (RDxFeature* stamp : RDxKxUtil::GetQStampsOf(*component)) {
    if (KxMetaCast<RDxqStampFeature>(stamp))
      features.push_back(stamp);
  }
  // Must come after both loops. The stamps were appended behind all the derived features, so
  // without the sort a stamp that stands first in the browser would be listed last.
  RDxBrowserUtil::SortInBrowserOrder(features);
  return S_OK;
}

HRESULT CKxReferenceFeatures::ListItems(RDxNodes& features) {
  CCalvoraPvtFactory* factory = Hub().Factory();
  KX_REQUIRE(factory, E_FAIL);
  // Whatever failure the collecting reports, the client sees E_FAIL.
  return SUCCEEDED(KxCollectReferenceFeatures(*factory, features)) ? S_OK : E_FAIL;
}

HRESULT CKxReferenceFeatures::WrapItem(RDxNode* const& feature, ReferenceFeature** result) {
  return Hub().GetFeatureObject(feature, nullptr, KX_IID_AND_OUT(result));
}

KxItemNames CKxReferenceFeatures::NamesOf(RDxNode* const& feature) {
  std::wstring name;
  // A feature whose name cannot be read, or is empty, offers no name at all. It stays in the list,
  // since ListItems does not look at names.
  if (FAILED(KxGetInternalObjectName(feature, name)) || name.empty()) {
    return {};
  }
  return {name};
}
