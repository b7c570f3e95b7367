/*
 * Defines the direction sources of work geometry and solves one of them, the unit direction of a
 * straight edge.
 */
#include "dsgmodel/work/directions.h"

RSE_DEFINE_OBJECT(RDxVectorConstraint);
RSE_DEFINE_OBJECT(RDxPlaneToVectorAdapter);
RSE_DEFINE_OBJECT(RDxLineVectorId);
RSE_DEFINE_OBJECT(RDxSketchToVectorAdapter);
RSE_DEFINE_OBJECT(RDxFaceEdgeDir);
RSE_DEFINE_OBJECT(RDxStraightFaceEdgeDir);

// The first entity decides: its direction runs from curve start to curve end, and a missing or
// curved edge gives no solution.
RDxStraightFaceEdgeDir::Solution RDxStraightFaceEdgeDir::Solve() const {
  const std::vector<MIxENTITY> edges = GetEdge()->GetEntities();
  const MIxEDGE edge = edges.empty() ? MIxEDGE() : MIxEDGE(edges.front());
  if (!edge || !edge.IsLinear()) {
    return std::nullopt;
  }
  return (edge.Curve()->endPoint() - edge.Curve()->startPoint()).normalized();
}
