#pragma once

#include "support/solids.h"

// The plane of the blocks' bottoms.
inline const ZmGePlane kXY({0, 0, 0}, {1, 0, 0}, {0, 1, 0});

// The vertex of the body at the point; none when there is none.
inline MIxVERTEX VertexOf(const RDxBody* body, const ZmGePoint3d& point) {
  for (const MIxVERTEX& vertex : PartsOf<MIxVERTEX>(body)) {
    if (vertex.Point()->isEqualTo(point)) {
      return vertex;
    }
  }
  return {};
}

// The planar face of the body whose plane holds the point and has this normal.
inline MIxFACE FaceOf(const RDxBody* body, const ZmGePoint3d& point, const ZmGeVector3d& normal) {
  for (const MIxFACE& face : PartsOf<MIxFACE>(body)) {
    const ZmGePlane* plane = face.Plane();
    if (plane && plane->contains(point) && plane->normal().isParallelTo(normal)) {
      return face;
    }
  }
  return {};
}
