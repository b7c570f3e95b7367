#include "dsgmodel/mesh.h"

#include <algorithm>
#include <limits>

RSE_DEFINE_OBJECT(RDxMeshBody);

namespace {

using RDxFacetCorners = std::vector<std::array<ZmGePoint3d, 3>>;

// The corners of the picked facets; false for no facets or an index that the body lacks.
bool FacetCornersOf(const RDxMeshBody& body, const std::vector<std::uint32_t>& facets,
                    RDxFacetCorners& corners) {
  const std::vector<RDxMeshTriangle>& triangles = body.GetTriangles();
  const std::vector<ZmGePoint3d>& vertices = body.GetVertices();
  for (const std::uint32_t facet : facets) {
    if (facet >= triangles.size())
      return false;
    const RDxMeshTriangle& triangle = triangles[facet];
    corners.push_back({vertices[triangle[0]], vertices[triangle[1]], vertices[triangle[2]]});
  }
  return !corners.empty();
}

double DistanceToFacetEdge(const ZmGePoint3d& point, const ZmGePoint3d& start,
                           const ZmGePoint3d& end) {
  const ZmGeVector3d along = end - start;
  const double length = along.dot(along);
  const double at = length > 0 ? std::clamp((point - start).dot(along) / length, 0.0, 1.0) : 0.0;
  return (point - (start + along * at)).length();
}

}  // namespace

std::optional<ZmGePlane> RDxMeshBody::FacetPlane(const std::vector<std::uint32_t>& facets) const {
  RDxFacetCorners corners;
  if (!FacetCornersOf(*this, facets, corners))
    return std::nullopt;
  // The first facet that is not a sliver gives the plane, which every corner must lie in.
  const auto spanning = std::ranges::find_if(corners, [](const std::array<ZmGePoint3d, 3>& facet) {
    return (facet[1] - facet[0]).cross(facet[2] - facet[0]).isDirection();
  });
  if (spanning == corners.end())
    return std::nullopt;
  const std::array<ZmGePoint3d, 3>& first = *spanning;
  const ZmGePlane plane(first[0], (first[1] - first[0]).cross(first[2] - first[0]).normalized());
  for (const std::array<ZmGePoint3d, 3>& facet : corners) {
    for (const ZmGePoint3d& corner : facet) {
      if (!plane.contains(corner))
        return std::nullopt;
    }
  }
  return plane;
}

std::optional<std::pair<ZmGePoint3d, ZmGePoint3d>> RDxMeshBody::NearestFacetEdge(
    const std::vector<std::uint32_t>& facets, const ZmGePoint3d& point) const {
  RDxFacetCorners corners;
  if (!FacetCornersOf(*this, facets, corners))
    return std::nullopt;
  std::pair<ZmGePoint3d, ZmGePoint3d> nearestEdge;
  double nearest = std::numeric_limits<double>::max();
  for (const std::array<ZmGePoint3d, 3>& facet : corners) {
    for (std::size_t side = 0; side < 3; ++side) {
      const ZmGePoint3d& from = facet[side];
      const ZmGePoint3d& to = facet[(side + 1) % 3];
      const double distance = DistanceToFacetEdge(point, from, to);
      if (distance < nearest) {
        nearest = distance;
        nearestEdge = {from, to};
      }
    }
  }
  return nearestEdge;
}

std::optional<ZmGePoint3d> RDxMeshBody::NearestFacetCorner(const std::vector<std::uint32_t>& facets,
                                                           const ZmGePoint3d& point) const {
  RDxFacetCorners corners;
  if (!FacetCornersOf(*this, facets, corners))
    return std::nullopt;
  ZmGePoint3d nearestCorner;
  double nearest = std::numeric_limits<double>::max();
  for (const std::array<ZmGePoint3d, 3>& facet : corners) {
    for (const ZmGePoint3d& candidate : facet) {
      const double distance = (point - candidate).length();
      if (distance < nearest) {
        nearest = distance;
        nearestCorner = candidate;
      }
    }
  }
  return nearestCorner;
}

bool RDxMeshBody::SetMesh(std::vector<ZmGePoint3d> vertices,
                          std::vector<RDxMeshTriangle> triangles) {
  for (const RDxMeshTriangle& triangle : triangles) {
    for (const std::uint32_t corner : triangle) {
      if (corner >= vertices.size())
        return false;
    }
  }
  vertices_.Set(std::move(vertices));
  triangles_.Set(std::move(triangles));
  return true;
}

const RDxMeshCurveFit* RDxMeshBody::DeclaredCurve(std::vector<std::uint32_t> facets) const {
  std::ranges::sort(facets);
  for (const RDxMeshCurveFit& fit : *curveFits_) {
    if (fit.facets == facets)
      return &fit;
  }
  return nullptr;
}

bool RDxMeshBody::DeclareCurve(std::vector<std::uint32_t> facets, const ZmGeCurve3d& curve) {
  if (!curve.isValid())
    return false;
  return DeclareFit({std::move(facets), curve.clone(), {}});
}

bool RDxMeshBody::DeclareCurve(std::vector<std::uint32_t> facets, const ZmGeLine3d& line) {
  if (!line.isValid())
    return false;
  return DeclareFit({std::move(facets), nullptr, line});
}

bool RDxMeshBody::DeclareFit(RDxMeshCurveFit fit) {
  RDxFacetCorners corners;
  if (!FacetCornersOf(*this, fit.facets, corners))
    return false;
  std::ranges::sort(fit.facets);
  curveFits_.Edit([&](std::vector<RDxMeshCurveFit>& fits) {
    std::erase_if(fits, [&](const RDxMeshCurveFit& each) { return each.facets == fit.facets; });
    fits.push_back(std::move(fit));
  });
  return true;
}

const ZmGeCurvedSurface* RDxMeshBody::DeclaredSurface(std::vector<std::uint32_t> facets) const {
  std::ranges::sort(facets);
  for (const RDxMeshSurfaceFit& fit : *surfaceFits_) {
    if (fit.facets == facets)
      return &fit.surface;
  }
  return nullptr;
}

bool RDxMeshBody::DeclareSurface(std::vector<std::uint32_t> facets,
                                 const ZmGeCurvedSurface& surface) {
  RDxFacetCorners corners;
  const bool sound = std::visit([](const auto& kind) { return kind.isValid(); }, surface);
  if (!FacetCornersOf(*this, facets, corners) || !sound)
    return false;
  std::ranges::sort(facets);
  surfaceFits_.Edit([&](std::vector<RDxMeshSurfaceFit>& fits) {
    std::erase_if(fits, [&](const RDxMeshSurfaceFit& fit) { return fit.facets == facets; });
    fits.push_back({std::move(facets), surface});
  });
  return true;
}

RDxMeshFBxObject::RDxMeshFBxObject(RDxMeshBody* body, RDxMeshSelection selection, LONG type)
    : RDxFBxObject(body, type), selection_(std::move(selection)) {}
