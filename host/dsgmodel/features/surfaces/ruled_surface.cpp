#include "dsgmodel/features/surfaces/ruled_surface.h"

#include "dsgmodel/sketch/point2.h"

RSE_DEFINE_OBJECT(RDxEdgeFaceSet);
RSE_DEFINE_OBJECT(RDxEdgeFaceSetSet);
RSE_DEFINE_OBJECT(RDxSketchLineVector);

RDxEdgeFaceSetSet::RDxEdgeFaceSetSet(const std::vector<RDxEdgeFaceSet*>& sets) {
  for (RDxEdgeFaceSet* set : sets) {
    AddDependency(set);
  }
}

std::vector<RDxEdgeFaceSet*> RDxEdgeFaceSetSet::GetSets() const {
  return RDxFragment::GetImmediateKindOfPredecessors<RDxEdgeFaceSet>(*this);
}

RDxSketchLineVector::Solution RDxSketchLineVector::Solve() const {
  const RDxLine2* line = GetSketchLine();
  const RDxPoint2* start = line->GetStartPoint();
  const RDxPoint2* end = line->GetEndPoint();
  if (!start || !end) {
    return std::nullopt;
  }
  const ZmGeVector3d along = end->GetPosition3d() - start->GetPosition3d();
  if (along.length() == 0) {
    return std::nullopt;
  }
  return along;
}
