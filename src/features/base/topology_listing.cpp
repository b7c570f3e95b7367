/*
 * Turns the members of an edge or face set, or a span of entities, into automation objects
 * gathered in a list, which is then moved into a client's collection. A set goes member by member
 * through CollectSet, AppendMember and AppendEntity, while a span goes straight to AppendEntity.
 * Each step reports a KxListingEnd: one that has ended stops the walk at once and its status
 * becomes the result, so S_OK leaves the cleared result null. The KxCollect functions stop short
 * of the collection and turn that ending into S_FALSE.
 */
#include "features/base/topology_listing.h"

#include <vector>

#include "apikit/early_return.h"
#include "apikit/make_object.h"
#include "apikit/object_collection.h"
#include "apikit/object_factory.h"
#include "apikit/occurrence.h"
#include "core/factory/private_factory.h"
#include "core/object_paths.h"
#include "dsgmodel/brep_id.h"
#include "dsgmodel/topology.h"
#include "idl/generic_object.h"
#include "objpaths/path.h"
#include "paramcore/fragment.h"

namespace {

// Why a listing stops early: S_OK there means that it ends with no collection.
struct KxListingEnd {
  // While this is false the walk goes on and status stays S_OK, which CollectSetItems relies on
  // when it returns the status of a complete walk.
  bool ended = false;
  HRESULT status = S_OK;
};

// Appends the object of one entity, as the rule says for a dead one.
KxListingEnd AppendEntity(IKxObjectFactory& objects, const MIxENTITY& entity,
                          const KxListingRule& rule, KxObjectList& items) {
  CComPtr<IUnknown> object;
  // A null entity is not given to the factory; it counts as E_FAIL and so meets the rule below.
  const HRESULT made =
      entity ? objects.ObjectFromEntity(entity, rule.occurrence, KX_IID_AND_OUT(&object)) : E_FAIL;
  if (SUCCEEDED(made) && object) {
    items.push_back(object);
    return {};
  }
  switch (rule.dead) {
    case KxDeadReference::kLeftOut:
      // A lack of memory is no dead reference.
      return made == E_OUTOFMEMORY ? KxListingEnd{true, made} : KxListingEnd{};
    case KxDeadReference::kEndsInNone:
      // Only a null entity ends the listing in none. A real entity whose object cannot be made is
      // an error and leaves through the last return.
      if (!entity) {
        return {true, S_OK};
      }
      break;
    case KxDeadReference::kFails:
      break;
  }
  // A call that succeeded without giving an object is turned into E_FAIL, since S_OK here would
  // read as a listing that ends in none.
  return {true, FAILED(made) ? made : E_FAIL};
}

// Appends what one member of a set finds now.
KxListingEnd AppendMember(CCalvoraPvtFactory& factory, IKxObjectFactory& objects,
                          RDxTopology& member, const KxListingRule& rule, KxObjectList& items) {
  const std::vector<MIxENTITY> found = member.GetEntities();
  // The member finds nothing now, so a null entity stands in for it and rule.dead decides.
  if (found.empty()) {
    return AppendEntity(objects, MIxENTITY(), rule, items);
  }
  // With eachFound false, a member that finds one face is listed as that face, while one that
  // finds three becomes a single generic object.
  if (rule.eachFound || found.size() == 1) {
    for (const MIxENTITY& entity : found) {
      const KxListingEnd end = AppendEntity(objects, entity, rule, items);
      if (end.ended) {
        return end;
      }
    }
    return {};
  }
  CComPtr<GenericObject> generic;
  const HRESULT made = factory.GetGenericObject(&member, &generic);
  if (FAILED(made) || !generic) {
    // A failure here ends the listing whatever rule.dead says, as the member did find entities.
    return {true, FAILED(made) ? made : E_FAIL};
  }
  items.push_back(generic);
  return {};
}

template <class Collection, class Interface, class Kind>
HRESULT HandOutListing(KxObjectList& items, const KxListingRule& rule, Kind kind,
                       Interface** result) {
  // ListSet and ListEntities have cleared the result already, so S_OK leaves it null.
  if (items.empty() && rule.noneWhenEmpty) {
    return S_OK;
  }
  return KxCreate<Collection>(result, KxCollectionContents(std::move(items)), kind);
}

// The occurrence, within the context, through which a member of an assembly's set is seen;
// S_FALSE where its occurrence is deleted or of a closed document, so that it stands for nothing.
HRESULT MemberOccurrence(const RDxTopology& member, IKxComponentOccurrence* context,
                         CComPtr<IKxComponentOccurrence>& occurrence) {
  occurrence.Release();
  const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(member);
  // Without an id, or with an empty path in it, the member is seen from the context itself, which
  // may be null.
  if (!id || id->GetOccurrencePath().IsEmpty()) {
    occurrence = context;
    return S_OK;
  }
  if (!id->GetOccurrencePath().IsValid()) {
    return S_FALSE;
  }
  FBxPath path;
  KX_TRY(KxCombineObjectPath(context, id->GetOccurrencePath(), path));
  KX_REQUIRE(!path.IsNull(), E_FAIL);
  return KxGetOccurrenceAtPath(path, KX_IID_AND_OUT(&occurrence));
}

// The objects of the set's members; an end with S_OK ends the listing in none.
template <class Set>
KxListingEnd CollectSet(CCalvoraPvtFactory& factory, const Set& set, const KxListingRule& rule,
                        KxObjectList& items) {
  IKxObjectFactory* objects = nullptr;
  const HRESULT got = factory.GetObjectFactory(objects);
  if (FAILED(got) || !objects) {
    return {true, FAILED(got) ? got : E_FAIL};
  }
  for (RDxTopology* member : RDxFragment::GetImmediateKindOfPredecessors<RDxTopology>(set)) {
    CComPtr<IKxComponentOccurrence> seenThrough;
    // A copy for each member, because the occurrence may differ from one to the next while the
    // caller's rule has to stay as given.
    KxListingRule memberRule = rule;
    HRESULT seen = S_OK;
    if (rule.throughMemberPaths) {
      seen = MemberOccurrence(*member, rule.occurrence, seenThrough);
      if (FAILED(seen)) {
        return {true, seen};
      }
      // Borrowed from seenThrough, which outlives the AppendMember call below.
      memberRule.occurrence = seenThrough;
    }
    // S_FALSE from MemberOccurrence is a success code, so it passes the FAILED test above and is
    // handled here as a dead reference.
    const KxListingEnd end = seen == S_OK
                                 ? AppendMember(factory, *objects, *member, memberRule, items)
                                 : AppendEntity(*objects, MIxENTITY(), rule, items);
    if (end.ended) {
      return end;
    }
  }
  return {};
}

template <class Collection, class Interface, class Kind, class Set>
HRESULT ListSet(CCalvoraPvtFactory& factory, const Set& set, const KxListingRule& rule, Kind kind,
                Interface** result) {
  KX_CLEAR_OUT(result);
  KxObjectList items;
  const KxListingEnd end = CollectSet(factory, set, rule, items);
  if (end.ended) {
    return end.status;
  }
  return HandOutListing<Collection>(items, rule, kind, result);
}

template <class Collection, class Interface, class Kind, class Handle>
HRESULT ListEntities(CCalvoraPvtFactory& factory, std::span<const Handle> entities,
                     const KxListingRule& rule, Kind kind, Interface** result) {
  KX_CLEAR_OUT(result);
  IKxObjectFactory* objects = nullptr;
  KX_TRY(factory.GetObjectFactory(objects));
  KX_REQUIRE(objects, E_FAIL);
  KxObjectList items;
  for (const Handle& entity : entities) {
    const KxListingEnd end = AppendEntity(*objects, entity, rule, items);
    if (end.ended) {
      return end.status;
    }
  }
  return HandOutListing<Collection>(items, rule, kind, result);
}

}  // namespace

HRESULT KxListEdgeSet(CCalvoraPvtFactory& factory, const RDxEdgeSet& set, const KxListingRule& rule,
                      EdgeCollection** result) {
  return ListSet<CKxEdgeCollection>(factory, set, rule, kPlainEdgeCollection, result);
}

HRESULT KxListFaceSet(CCalvoraPvtFactory& factory, const RDxFaceSet& set, const KxListingRule& rule,
                      FaceCollection** result) {
  return ListSet<CKxFaceCollection>(factory, set, rule, kPlainFaceCollection, result);
}

namespace {

template <class Set>
HRESULT CollectSetItems(CCalvoraPvtFactory& factory, const Set& set, const KxListingRule& rule,
                        KxObjectList& items) {
  const KxListingEnd end = CollectSet(factory, set, rule, items);
  // An ending with S_OK has to differ from a complete walk, so it becomes S_FALSE. Objects
  // collected before the end stay in items, so the status must be read before the list is used.
  return end.ended && SUCCEEDED(end.status) ? S_FALSE : end.status;
}

}  // namespace

HRESULT KxCollectFaceSet(CCalvoraPvtFactory& factory, const RDxFaceSet& set,
                         const KxListingRule& rule, KxObjectList& items) {
  return CollectSetItems(factory, set, rule, items);
}

HRESULT KxCollectEdgeSet(CCalvoraPvtFactory& factory, const RDxEdgeSet& set,
                         const KxListingRule& rule, KxObjectList& items) {
  return CollectSetItems(factory, set, rule, items);
}

HRESULT KxListEdges(CCalvoraPvtFactory& factory, std::span<const MIxEDGE> edges,
                    const KxListingRule& rule, EdgeCollection** result) {
  return ListEntities<CKxEdgeCollection>(factory, edges, rule, kPlainEdgeCollection, result);
}

HRESULT KxListFaces(CCalvoraPvtFactory& factory, std::span<const MIxFACE> faces,
                    const KxListingRule& rule, FaceCollection** result) {
  return ListEntities<CKxFaceCollection>(factory, faces, rule, kPlainFaceCollection, result);
}
