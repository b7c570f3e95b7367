#include "dsgmodel/features/sheetmetal/flange.h"

#include "apikit/early_return.h"
#include "dsgmodel/body.h"

RSE_DEFINE_OBJECT(MBxFlangeExtent);
RSE_DEFINE_OBJECT(MBxFlangeWidthExtent);
RSE_DEFINE_OBJECT(MBxFlangeOffsetExtent);
RSE_DEFINE_OBJECT(MBxFlangeDistanceExtent);
RSE_DEFINE_OBJECT(MBxEdgeSetFlange);
RSE_DEFINE_OBJECT(MBxFlangeProfile);
RSE_DEFINE_OBJECT(MBxBend);
RSE_DEFINE_OBJECT(MBxFlangePlate);

namespace {

template <class Node>
std::vector<Node*> Present(const std::vector<RSeRef<Node>>& refs) {
  std::vector<Node*> nodes;
  for (const RSeRef<Node>& ref : refs) {
    if (Node* node = ref.get(); node && !node->IsDeleted()) {
      nodes.push_back(node);
    }
  }
  return nodes;
}

template <class Node>
std::vector<RSeRef<Node>> Refs(const std::vector<Node*>& nodes) {
  return {nodes.begin(), nodes.end()};
}

}  // namespace

void MBxFlangeExtent::SetReferences(MBxFlangeReference first, MBxFlangeReference second) {
  reference1_.Set(std::move(first));
  reference2_.Set(std::move(second));
}

void MBxFlangeWidthExtent::SetWidth(bool centered, RDxReal* width, RDxReal* offset, bool reversed) {
  centered_.Set(centered);
  width_.Set(width);
  offset_.Set(offset);
  reversed_.Set(reversed);
}

void MBxFlangeOffsetExtent::SetOffsets(RDxReal* first, RDxReal* second) {
  offset1_.Set(first);
  offset2_.Set(second);
}

void MBxFlangeDistanceExtent::SetDistances(LONG termination, RDxReal* distance,
                                           RDxReal* distanceB) {
  termination_.Set(termination);
  distance_.Set(distance);
  distanceB_.Set(distanceB);
}

std::vector<MBxFlangeExtent*> MBxEdgeSetFlange::GetEdgeExtents() const {
  return Present(*extents_);
}

void MBxEdgeSetFlange::SetEdgeExtents(const std::vector<MBxFlangeExtent*>& extents) {
  extents_.Set(Refs(extents));
}

void MBxFlangeProfile::SetHeightType(LONG type, bool aligned) {
  heightType_.Set(type);
  aligned_.Set(aligned);
}

void MBxFlangeProfile::SetHeight(RDxReal* height, bool reversed) {
  height_.Set(height);
  reversed_.Set(reversed);
}

void MBxFlangeProfile::SetToHeight(RDxReal* offset, MBxFlangeReference reference) {
  toOffset_.Set(offset);
  toReference_.Set(std::move(reference));
}

std::vector<MBxEdgeSetFlange*> MBxFlangeProfile::GetEdgeSets() const {
  return Present(*sets_);
}

void MBxFlangeProfile::SetEdgeSets(const std::vector<MBxEdgeSetFlange*>& sets) {
  sets_.Set(Refs(sets));
}

std::vector<MBxFlangeExtent*> MBxFlangeProfile::GetExtents() const {
  std::vector<MBxFlangeExtent*> extents;
  for (const MBxEdgeSetFlange* set : GetEdgeSets()) {
    for (MBxFlangeExtent* extent : set->GetEdgeExtents()) {
      extents.push_back(extent);
    }
  }
  return extents;
}

bool MBxFlangeProfile::IsSingleEdge() const {
  std::size_t edges = 0;
  for (const MBxEdgeSetFlange* set : GetEdgeSets()) {
    const RDxEdgeSet* edgeSet = set->GetEdgeSet();
    edges += edgeSet ? edgeSet->GetEdges().size() : 0;
  }
  return edges == 1;
}

std::optional<MIxShape> MBxFlangePlate::MakeToolShape() const {
  return std::nullopt;
}

RDxShapeAfter MBxFlangePlate::GetShapeAfter(const RDxBody& body, const MIxShape& before) const {
  return RDxFeature::GetShapeAfter(body, before);
}

HRESULT MBxFlangePlate::Compute() {
  return RDxFeature::Compute();
}
