/*
 * Holds the inputs that say how far flanges run along their edges: by width, by offsets from two
 * points, or by distances. An MBxEdgeSetFlange pairs an edge set with its extents, and an
 * MBxEdgeSetFlangeSet, kept as state on a feature, gathers those pairs. Both replace their
 * dependencies whenever their lists change.
 */
#include "sheetmodel/flange_extents.h"

#include "dsgmodel/feature.h"
#include "dsgmodel/geometry3.h"

RSE_DEFINE_OBJECT(MBxFlangeExtent);
RSE_DEFINE_OBJECT(MBxFlangeWidthExtent);
RSE_DEFINE_OBJECT(MBxFlangeOffsetExtent);
RSE_DEFINE_OBJECT(MBxFlangeDistanceExtent);
RSE_DEFINE_OBJECT(MBxEdgeSetFlange);
RSE_DEFINE_OBJECT(MBxEdgeSetFlangeSet);

MBxFlangeExtent::MBxFlangeExtent(RDxEdgeSet& edge) : edge_(this, &edge) {}

MBxFlangeWidthExtent::MBxFlangeWidthExtent(RDxEdgeSet& edge, RDxReal& width, RDxReal* offset,
                                           RDxPoint3* reference, bool reversed)
    : MBxFlangeExtent(edge),
      width_(this, &width),
      offset_(this, offset),
      reference_(this, reference),
      reversed_(this, reversed) {}

std::optional<bool> MBxFlangeWidthExtent::GetReverseDir() const {
  // A centered width has no side to reverse, so the stored flag is withheld rather than reported
  // as false.
  return IsCentered() ? std::nullopt : std::optional<bool>(*reversed_);
}

MBxFlangeOffsetExtent::MBxFlangeOffsetExtent(RDxEdgeSet& edge, RDxPoint3& first, RDxPoint3& second,
                                             RDxReal* offset1, RDxReal* offset2)
    : MBxFlangeExtent(edge),
      first_(this, &first),
      second_(this, &second),
      offset1_(this, offset1),
      offset2_(this, offset2) {}

MBxFlangeDistanceExtent::MBxFlangeDistanceExtent(RDxEdgeSet& edge, Termination termination)
    : MBxFlangeExtent(edge), termination_(this, termination) {}

void MBxFlangeDistanceExtent::SetDistances(RDxReal* distance, RDxReal* distanceB) {
  // This setter and the three below write both members of their pair; to change one, pass the
  // other again.
  distance_.Set(distance);
  distanceB_.Set(distanceB);
}

void MBxFlangeDistanceExtent::SetStart(RDxPlane* plane, RDxPoint3* point) {
  startPlane_.Set(plane);
  startPoint_.Set(point);
}

void MBxFlangeDistanceExtent::SetEnd(RDxPlane* plane, RDxPoint3* point) {
  endPlane_.Set(plane);
  endPoint_.Set(point);
}

void MBxFlangeDistanceExtent::SetDirection(bool reverse, bool midPlane) {
  reverse_.Set(reverse);
  midPlane_.Set(midPlane);
}

void MBxEdgeSetFlange::SetEdges(RDxEdgeSet& edges, std::vector<MBxFlangeExtent*> extents) {
  // The stored list must still be the old one here, and the new one not yet moved away, because
  // the call needs both.
  ReplaceDependencies(*extents_, extents);
  extents_.Set(std::move(extents));
  edges_.Set(&edges);
}

std::vector<MBxEdgeSetFlange*> MBxEdgeSetFlangeSet::GetEdgeSetFlangeVec() const {
  std::vector<MBxEdgeSetFlange*> sets;
  for (MBxEdgeSetFlange* set : *sets_) {
    // Null and deleted entries are skipped, so positions in the result may differ from those in
    // the stored list.
    if (set && !set->IsDeleted()) {
      sets.push_back(set);
    }
  }
  return sets;
}

void MBxEdgeSetFlangeSet::SetEdgeSetFlangeVec(std::vector<MBxEdgeSetFlange*> sets) {
  // The dependencies are exchanged before the move empties the argument.
  ReplaceDependencies(*sets_, sets);
  sets_.Set(std::move(sets));
}

MBxEdgeSetFlangeSet* MBxGetEdgeSets(const RDxFeature& feature) {
  return feature.GetState(MBxEdgeSetFlangeSet::kState);
}
