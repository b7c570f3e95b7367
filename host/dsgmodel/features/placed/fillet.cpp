/*
 * Builds the nodes that hold a fillet's edge sets, radii and setbacks, and tests whether their
 * values are in range. Each list of items is kept twice, as a typed list and as dependencies of
 * its owner, and the two have to change together. RDxFilletValuesFit walks the same lists from the
 * feature's states down to the single values.
 */
#include "dsgmodel/features/placed/fillet.h"

#include <algorithm>

RSE_DEFINE_OBJECT(RDxEdgeRad);
RSE_DEFINE_OBJECT(RDxInternalPointRad);
RSE_DEFINE_OBJECT(RDxEdgePoint);
RSE_DEFINE_OBJECT(RDxVertexSetback);
RSE_DEFINE_OBJECT(RDxEdgeRadSet);
RSE_DEFINE_OBJECT(RDxEdgePointSet);
RSE_DEFINE_OBJECT(RDxEdgeSetback);
RSE_DEFINE_OBJECT(RDxFilletFaceSet);
RSE_DEFINE_OBJECT(RDxFilletFaceSetSet);

namespace {

// Enters each item in both records, in the order given. It appends to a member list of the owner,
// so constructors call it from their bodies, when that list already exists.
template <class Item>
void Depend(RDxNode& owner, RSeList<Item*>& list, const std::vector<Item*>& items) {
  for (Item* item : items) {
    owner.AddDependency(item);
    list.Append(item);
  }
}

}  // namespace

RDxEdgePoint::RDxEdgePoint(RDxEdgeSet* edges, RDxReal* start, RDxReal* end,
                           const std::vector<RDxInternalPointRad*>& between, bool smooth)
    : edges_(this, edges), start_(this, start), end_(this, end), smooth_(this, smooth) {
  Depend(*this, between_, between);
}

RDxVertexSetback::RDxVertexSetback(RDxEdgeSet* edges, const std::vector<RDxReal*>& distances)
    : edges_(this, edges) {
  Depend(*this, distances_, distances);
}

RDxEdgeRadSet::RDxEdgeRadSet(const std::vector<RDxEdgeRad*>& items) {
  Depend(*this, items_, items);
}

RDxEdgePointSet::RDxEdgePointSet(const std::vector<RDxEdgePoint*>& items) {
  Depend(*this, items_, items);
}

RDxEdgeSetback::RDxEdgeSetback(const std::vector<RDxVertexSetback*>& items) {
  Depend(*this, items_, items);
}

// Judges only what is present: an absent state or a null value passes, and the first value out of
// range ends the search.
bool RDxFilletValuesFit(const RDxFeature& fillet) {
  // Zero is refused, and so is NaN, since it fails the comparison.
  const auto positive = [](const RDxReal* value) { return !value || value->GetValue() > 0; };
  // Both ends are allowed, so 0 and 1 pass while 1.2 does not.
  const auto fraction = [](const RDxReal* value) {
    return !value || (value->GetValue() >= 0 && value->GetValue() <= 1);
  };
  if (!positive(fillet.GetState(RDxFillet::kFaceRadius))) {
    return false;
  }
  if (const RDxEdgeRadSet* constant = fillet.GetState(RDxFillet::kConstantSets)) {
    if (!std::ranges::all_of(constant->GetEdgeRads(),
                             [&](const RDxEdgeRad* set) { return positive(set->GetRadius()); })) {
      return false;
    }
  }
  if (const RDxEdgePointSet* variable = fillet.GetState(RDxFillet::kVariableSets)) {
    for (const RDxEdgePoint* set : variable->GetEdgePoints()) {
      if (!std::ranges::all_of(set->GetPointRads(), positive)) {
        return false;
      }
      for (const RDxInternalPointRad* point : set->GetInternalPointRads()) {
        if (!positive(point->GetRadius()) || !fraction(point->GetParam())) {
          return false;
        }
      }
    }
  }
  const RDxEdgeSetback* setbacks = fillet.GetState(RDxFillet::kSetbacks);
  // Setback distances follow the same rule as radii, so a setback of 0 makes the whole fillet
  // unfit.
  return !setbacks || std::ranges::all_of(setbacks->GetVertices(), [&](const RDxVertexSetback* v) {
    return std::ranges::all_of(v->GetSetbacks(), positive);
  });
}

void RDxEdgeSetback::Append(RDxVertexSetback& item) {
  AddDependency(&item);
  // Follows the dependency, and Touch comes last, once both records hold the item.
  items_.Append(&item);
  Touch();
}

void RDxEdgeSetback::Remove(RDxVertexSetback& item) {
  // The item leaves the list before its dependency goes, the reverse of Append, so the list does
  // not name an item that this node no longer depends on.
  items_.Remove(&item);
  RemoveDependency(&item);
  Touch();
}
