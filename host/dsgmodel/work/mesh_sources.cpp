/*
 * Defines the work geometry taken from mesh facets and solves the line along the facet edge
 * nearest the selected point.
 */
#include "dsgmodel/work/mesh_sources.h"

RSE_DEFINE_OBJECT(RDxMeshFacetPlane);
RSE_DEFINE_OBJECT(RDxMeshFacetEdgeLine);
RSE_DEFINE_OBJECT(RDxMeshFacetCorner);

auto RDxMeshFacetEdgeLine::Solve() const -> Solution {
  const auto edge = Input<0>()->NearestFacetEdge(selection_.triangles, selection_.point);
  // Two equal ends would give the line no direction.
  if (!edge || edge->first == edge->second)
    return std::nullopt;
  return ZmGeLine3d(edge->first, edge->second);
}
