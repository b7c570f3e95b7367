#include "dsgmodel/topology.h"

RSE_DEFINE_OBJECT(RDxTopology);
RSE_DEFINE_OBJECT(RDxFace);
RSE_DEFINE_OBJECT(RDxEdge);
RSE_DEFINE_OBJECT(RDxVertex);
RSE_DEFINE_OBJECT(RDxMatchedLoop);
RSE_DEFINE_OBJECT(RDxWire);

std::vector<MIxENTITY> RDxTopology::GetEntities() const {
  const auto* id = RDxFragment::GetImmediateKindOfPredecessor<RDxBrepId>(*this);
  return id ? id->MatchAll() : std::vector<MIxENTITY>();
}

LONG RDxTopology::GetTypeCode() const {
  const std::vector<MIxENTITY> entities = GetEntities();
  return entities.empty() ? kGenericTypeCode : entities.front().GetTypeCode();
}

std::vector<MIxLOOP> RDxMatchedLoop::GetLoops() const {
  const std::vector<MIxENTITY> entities = GetEntities();
  return {entities.begin(), entities.end()};
}
