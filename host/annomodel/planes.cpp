/*
 * Tells which geometry a plane constraint owns, and proposes annotation planes for picked
 * geometry. Ownership covers the helpers that follow a model entity through an id, and leaves out
 * work geometry that stands by itself.
 */
#include "annomodel/planes.h"

#include "dsgmodel/brep_id.h"
#include "idl/annotations/codes.h"

RSE_DEFINE_OBJECT(DUx3daOrientedPlaneConstraint);
RSE_DEFINE_OBJECT(DUx3daView);

RDxBrepId* DUx3daFollowedId(const RDxNode* geometry) {
  // A follower is a helper with one dependency, its id; anything else gives null and is not owned.
  if (!geometry || !geometry->IsHelper() || geometry->Dependencies().size() != 1) {
    return nullptr;
  }
  return KxMetaCast<RDxBrepId>(geometry->Dependencies().front());
}

void DUx3daAppendFollower(RDxNode* geometry, RDxNodes& owned) {
  if (RDxBrepId* id = DUx3daFollowedId(geometry)) {
    owned.push_back(geometry);
    owned.push_back(id);
  }
}

RDxNodes DUx3daOrientedPlaneConstraint::GetOwnedNodes() const {
  RDxNodes owned = RDxConstraint::GetOwnedNodes();
  DUx3daAppendFollower(GetRefPlane(), owned);
  DUx3daAppendFollower(GetHorizontal(), owned);
  return owned;
}

LONG DUx3daOrientedPlaneConstraint::GetTypeCode() const {
  return kAnnotationPlaneObject;
}

std::vector<ZmGePlane> DUx3daPlaneFinderUtil::FindPlanes(
    std::span<const DUx3daPlaneFinderGeometry> geometry) {
  std::vector<ZmGePlane> planes;
  for (const DUx3daPlaneFinderGeometry& item : geometry) {
    if (item.ownPlane) {
      planes.push_back(*item.ownPlane);
    }
  }
  // Points count only when no item brings a plane of its own.
  if (!planes.empty()) {
    return planes;
  }
  for (const DUx3daPlaneFinderGeometry& item : geometry) {
    if (item.point) {
      const ZmGePoint3d& at = *item.point;
      // Three planes through the first point found, with normals along z, y and x in that order.
      return {ZmGePlane(at, ZmGeVector3d(1, 0, 0), ZmGeVector3d(0, 1, 0)),
              ZmGePlane(at, ZmGeVector3d(0, 0, 1), ZmGeVector3d(1, 0, 0)),
              ZmGePlane(at, ZmGeVector3d(0, 1, 0), ZmGeVector3d(0, 0, 1))};
    }
  }
  return planes;
}
