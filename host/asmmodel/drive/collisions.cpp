/*
 * Finds whether moved occurrences run into the other active occurrences of an assembly. Each
 * occurrence is flattened into solids placed in the assembly's space, and solids are compared in
 * pairs: first by their boxes, then, for convex polyhedra, by looking for an axis on which their
 * projections stay apart. A pair whose boxes overlap but whose shapes are not both convex
 * polyhedra has no answer, and the search then fails instead of guessing.
 */
#include "asmmodel/drive/collisions.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "apikit/early_return.h"
#include "dsgmodel/body.h"
#include "dsgmodel/part.h"
#include "geomlib/bound_block.h"
#include "modelquery/shape.h"

namespace {

// How deep interiors must overlap to collide: faces that only touch do not.
constexpr double kTolerance = 1e-8;

// A solid as the assembly sees it: its box, and, for a convex polyhedron, its corners, the
// outward normals of its faces and the directions of its edges.
struct PlacedSolid {
  ZmGeBoundBlock3d box;
  // While this is false the three lists below may be incomplete, and only the box may be relied
  // on.
  bool convex = false;
  std::vector<ZmGePoint3d> corners;
  std::vector<ZmGeVector3d> normals;
  std::vector<ZmGeVector3d> edges;
};

// Whether every corner lies on the inner side of every face, which holds for a convex
// polyhedron alone.
bool IsConvex(const MIxShape& shape, const std::vector<ZmGePoint3d>& corners) {
  for (MIxShape::Index index = 0; index < shape.Size(); ++index) {
    const MIxElement& element = shape[index];
    if (element.kind != MIxKind::kFace)
      continue;
    const auto* plane = std::get_if<ZmGePlane>(&element.geometry);
    // A curved face rules out a polyhedron, so its corners are not even tried.
    if (!plane)
      return false;
    for (const ZmGePoint3d& corner : corners) {
      if (plane->heightOf(corner) > kTolerance)
        return false;
    }
  }
  // A shape without corners, such as a full sphere, must not pass: its projection would be an
  // empty range that looks separated from everything.
  return !corners.empty();
}

PlacedSolid Place(const MIxShape& shape, const ZmGeMatrix3d& transform) {
  PlacedSolid solid;
  std::vector<ZmGePoint3d> corners;
  bool straight = true;
  for (MIxShape::Index index = 0; index < shape.Size(); ++index) {
    const MIxElement& element = shape[index];
    if (element.kind == MIxKind::kVertex) {
      if (const auto* point = std::get_if<ZmGePoint3d>(&element.geometry))
        corners.push_back(*point);
    } else if (element.kind == MIxKind::kEdge) {
      // An edge without two distinct end points, such as a closed circle, has no direction to test
      // and makes the solid count as not convex.
      if (element.parts.size() != 2) {
        straight = false;
        continue;
      }
      const auto* start = std::get_if<ZmGePoint3d>(&shape[element.parts[0]].geometry);
      const auto* end = std::get_if<ZmGePoint3d>(&shape[element.parts[1]].geometry);
      if (!start || !end || (*end - *start).length() <= kTolerance) {
        straight = false;
        continue;
      }
      solid.edges.push_back(transform * (*end - *start).normalized());
    } else if (element.kind == MIxKind::kFace) {
      if (const auto* plane = std::get_if<ZmGePlane>(&element.geometry))
        solid.normals.push_back(transform * plane->normal());
    }
  }
  // Convexity is tested on the untransformed corners, because the planes of the shape are in its
  // own space too; the corners are moved only afterwards.
  solid.convex = straight && IsConvex(shape, corners);
  for (const ZmGePoint3d& corner : corners) {
    solid.corners.push_back(transform * corner);
  }
  solid.box = shape.Bounds();
  solid.box.transformBy(transform);
  return solid;
}

// The solids of an occurrence, at any depth below it.
void AddSolids(const RDxComponent& component, const ZmGeMatrix3d& transform,
               std::vector<PlacedSolid>& solids) {
  if (const auto* part = KxMetaCast<RDxPart>(&component)) {
    for (const RDxBody* body : part->GetSolidBodies()) {
      const RDxMeasuredShape measured = body->GetMeasuredShape();
      if (const MIxShape* shape = measured.get())
        solids.push_back(Place(*shape, transform));
    }
  }
  for (const RDxComponentInstance* instance : RDxActiveInstancesOf(component)) {
    // The parent's transform stands on the left, so a point goes through the innermost placement
    // first and reaches the assembly's space last.
    if (const RDxComponent* placed = instance->GetComponent())
      AddSolids(*placed, transform * instance->GetTransform(), solids);
  }
}

std::vector<PlacedSolid> SolidsOf(const RDxComponentInstance& instance) {
  std::vector<PlacedSolid> solids;
  if (const RDxComponent* component = instance.GetComponent())
    AddSolids(*component, instance.GetTransform(), solids);
  return solids;
}

// Whether the corners of both, projected on the axis, leave a gap or only touch.
bool SeparatesOn(const ZmGeVector3d& axis, const PlacedSolid& one, const PlacedSolid& two) {
  // Parallel edges have a cross product of zero, which is no axis and proves nothing, so the
  // search goes on with the next.
  if (axis.length() <= kTolerance)
    return false;
  const ZmGeVector3d unit = axis.normalized();
  const auto extent = [&](const PlacedSolid& solid) {
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const ZmGePoint3d& corner : solid.corners) {
      const double along = (corner - ZmGePoint3d()).dot(unit);
      low = std::min(low, along);
      high = std::max(high, along);
    }
    return std::pair(low, high);
  };
  const auto [lowOne, highOne] = extent(one);
  const auto [lowTwo, highTwo] = extent(two);
  // Extents of 0 to 1 and 1 to 2 count as separated, since 1 is not above 1 + 1e-8; 0 to 1 and 0.9
  // to 2 do not.
  return highOne <= lowTwo + kTolerance || highTwo <= lowOne + kTolerance;
}

std::optional<bool> Collide(const PlacedSolid& one, const PlacedSolid& two) {
  ZmGeBoundBlock3d shrunk = one.box;
  // Shrinking one box keeps boxes that merely touch from counting as overlapping. A box too thin
  // to survive it collides with nothing.
  shrunk.swell(-kTolerance);
  if (shrunk.isEmpty() || !shrunk.overlaps(two.box))
    return false;
  if (!one.convex || !two.convex)
    return std::nullopt;
  // For two convex polyhedra, the face normals of both and the cross products of their edge
  // directions are all the axes needed: if none separates them, their interiors overlap.
  for (const auto* normals : {&one.normals, &two.normals}) {
    for (const ZmGeVector3d& normal : *normals) {
      if (SeparatesOn(normal, one, two))
        return false;
    }
  }
  for (const ZmGeVector3d& first : one.edges) {
    for (const ZmGeVector3d& second : two.edges) {
      if (SeparatesOn(first.cross(second), one, two))
        return false;
    }
  }
  return true;
}

}  // namespace

HRESULT KxFindCollision(const RDxAssembly& assembly,
                        const std::vector<const RDxComponentInstance*>& moved, bool& collided) {
  collided = false;
  const std::vector<RDxComponentInstance*> instances = RDxActiveInstancesOf(assembly);
  for (const RDxComponentInstance* mover : moved) {
    // Built once for each mover, while the solids of the others are built anew for each mover. Two
    // movers are also tested against each other, but solids within one occurrence are not.
    const std::vector<PlacedSolid> own = SolidsOf(*mover);
    for (const RDxComponentInstance* other : instances) {
      if (other == mover)
        continue;
      for (const PlacedSolid& theirs : SolidsOf(*other)) {
        for (const PlacedSolid& mine : own) {
          const std::optional<bool> overlap = Collide(mine, theirs);
          // Ends the search at the first pair without an answer, with collided still false, so
          // callers must check the result before reading it.
          KX_REQUIRE(overlap, E_NOTIMPL);
          if (*overlap) {
            collided = true;
            return S_OK;
          }
        }
      }
    }
  }
  return S_OK;
}
