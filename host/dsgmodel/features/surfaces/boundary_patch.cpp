#include "dsgmodel/features/surfaces/boundary_patch.h"

RSE_DEFINE_OBJECT(RDxBoundarySegment);
RSE_DEFINE_OBJECT(RDxBoundarySegmentEdge);
RSE_DEFINE_OBJECT(RDxBoundarySegmentWire);
RSE_DEFINE_OBJECT(RDxBoundarySegmentSelectionSet);
RSE_DEFINE_OBJECT(RDxBoundaryLoop);
RSE_DEFINE_OBJECT(RDxBoundaryLoopSet);
RSE_DEFINE_OBJECT(RDxGuideRailSet);

RDxBoundarySegmentSelectionSet::RDxBoundarySegmentSelectionSet(
    std::vector<RDxBoundarySegment*> segments, int condition, RDxReal* weight)
    : weight_(this, weight) {
  condition_.Set(condition);
  for (RDxBoundarySegment* segment : segments) {
    AddDependency(segment);
  }
}
