#include "dsgmodel/features/placed/fillet.h"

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

void RDxEdgeSetback::Append(RDxVertexSetback& item) {
  AddDependency(&item);
  items_.Append(&item);
  Touch();
}

void RDxEdgeSetback::Remove(RDxVertexSetback& item) {
  items_.Remove(&item);
  RemoveDependency(&item);
  Touch();
}
