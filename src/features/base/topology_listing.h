#pragma once

#include <span>

#include "apikit/object_list.h"
#include "dsgmodel/topology_sets.h"
#include "idl/collections.h"
#include "modelquery/entity.h"
#include "platform/com.h"

class CCalvoraPvtFactory;
struct IKxComponentOccurrence;

// What a listing of a feature's edges or faces answers for one that stands for nothing now: a
// member of a set that its stored name no longer finds, or an entity that no longer exists.
enum class KxDeadReference {
  kLeftOut,  // the others are listed without it, and an object that cannot be made is left out too
  kFails,    // E_FAIL
  kEndsInNone,  // S_OK, and no collection
};

// How the objects of a listing are made.
struct KxListingRule {
  KxDeadReference dead = KxDeadReference::kFails;
  // Each entity that a member of a set finds is listed; otherwise a member that finds several
  // stands in the listing as its generic object.
  bool eachFound = true;
  // An empty listing gives S_OK and no collection, instead of an empty collection.
  bool noneWhenEmpty = false;
  // Where the entities are seen from; null for the part itself.
  IKxComponentOccurrence* occurrence = nullptr;
  // Each member of a set of an assembly is seen through the occurrence that its id names, within
  // `occurrence`.
  bool throughMemberPaths = false;
};

// The members of a set as their names find them now, in the set's order, as a client's collection
// (`kPlainEdgeCollection`, `kPlainFaceCollection`).
HRESULT KxListEdgeSet(CCalvoraPvtFactory& factory, const RDxEdgeSet& set, const KxListingRule& rule,
                      EdgeCollection** result);
HRESULT KxListFaceSet(CCalvoraPvtFactory& factory, const RDxFaceSet& set, const KxListingRule& rule,
                      FaceCollection** result);

// The objects that a listing of the set holds, in its order, for a list of another interface;
// S_FALSE where the rule ends the listing in none. `noneWhenEmpty` is not read.
HRESULT KxCollectFaceSet(CCalvoraPvtFactory& factory, const RDxFaceSet& set,
                         const KxListingRule& rule, KxObjectList& items);
HRESULT KxCollectEdgeSet(CCalvoraPvtFactory& factory, const RDxEdgeSet& set,
                         const KxListingRule& rule, KxObjectList& items);

// Entities found already, in their order; a null one is a dead reference. `eachFound` is not read.
HRESULT KxListEdges(CCalvoraPvtFactory& factory, std::span<const MIxEDGE> edges,
                    const KxListingRule& rule, EdgeCollection** result);
HRESULT KxListFaces(CCalvoraPvtFactory& factory, std::span<const MIxFACE> faces,
                    const KxListingRule& rule, FaceCollection** result);
