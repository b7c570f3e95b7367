/*
 * Answers questions about how faces and edges meet, as needed for blends: smooth edges, chains of
 * tangent faces, convex and concave edges, distances and shared vertices. Smoothness compares the
 * two faces' normals at the middle of their edge, and find_tangent_faces spreads over a body by
 * repeating that test. Only planar and round faces are understood, and convexity is told for
 * planar ones alone; several calls return nothing where the geometry goes beyond that.
 */
#include "modelquery/blend.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "geomlibx/surfaces.h"
#include "modelquery/resolution.h"

namespace {

// The normal of a planar or round face near a point, either way along it.
std::optional<ZmGeVector3d> NormalNear(const MIxFACE& face, const ZmGePoint3d& point) {
  if (const ZmGePlane* plane = face.Plane()) {
    return plane->normal();
  }
  if (const ZmGeRoundSurface* round = face.RoundSurface()) {
    return round->normalNear(point).normalized();
  }
  return std::nullopt;
}

// Whether the two faces on either side of an edge touch smoothly along it; nothing when not told.
std::optional<bool> IsSmooth(const MIxEDGE& edge, const MIxFACE& first, const MIxFACE& second) {
  const ZmGeCurve3d* curve = edge.Curve();
  if (!curve || !(edge.IsLinear() || edge.IsCircular())) {
    return std::nullopt;
  }
  const ZmGePoint3d middle = curve->midPoint();
  const auto a = NormalNear(first, middle);
  const auto b = NormalNear(second, middle);
  if (!a || !b) {
    return std::nullopt;
  }
  // The sign is dropped because a normal may point either way. The limit lets the normals differ
  // by about 0.00004 radians, as the cosine falls short of 1 by half the angle squared.
  return std::abs(std::abs(a->dot(*b)) - 1) < 1e-9;
}

bool AllPlanar(const std::vector<MIxFACE>& faces) {
  return std::ranges::all_of(faces, [](const MIxFACE& face) { return face.Plane() != nullptr; });
}

// Every vertex on or behind every face's plane.
bool IsConvexPolyhedron(const std::vector<MIxFACE>& faces, const std::vector<MIxVERTEX>& vertices) {
  for (const MIxFACE& face : faces) {
    for (const MIxVERTEX& vertex : vertices) {
      const ZmGePoint3d* point = vertex.Point();
      // Needs planar faces, which the caller has checked. A vertex without a point counts against
      // convexity.
      if (!point || face.Plane()->heightOf(*point) > kModelerResolution.equalPoint()) {
        return false;
      }
    }
  }
  return true;
}

std::optional<bool> HasConvexEdgesOnly(const MIxBODY& body) {
  const auto faces = body.Related<MIxFACE>();
  if (faces.empty() || !AllPlanar(faces)) {
    return std::nullopt;
  }
  // A body that is not convex gives nothing rather than false, since its edges are not sorted into
  // convex and concave. Callers therefore test only whether there is a value.
  if (!IsConvexPolyhedron(faces, body.Related<MIxVERTEX>())) {
    return std::nullopt;
  }
  return true;
}

}  // namespace

namespace mix {

double get_resabs() {
  return kModelerResolution.equalPoint();
}

std::vector<MIxEDGE> get_edges_from_vertex(const MIxVERTEX& vertex) {
  return vertex.Related<MIxEDGE>();
}

bool is_blend_smooth(const MIxEDGE& edge) {
  const std::vector<MIxFACE> faces = edge.Related<MIxFACE>();
  // An edge without exactly two faces, or one that cannot be judged, counts as not smooth.
  return faces.size() == 2 && IsSmooth(edge, faces[0], faces[1]).value_or(false);
}

std::vector<MIxFACE> find_tangent_faces(const MIxFACE& face) {
  std::vector<MIxFACE> found;
  std::set<MIxENTITY> seen = {face};
  std::vector<MIxFACE> waiting = {face};
  while (!waiting.empty()) {
    const MIxFACE current = waiting.back();
    waiting.pop_back();
    for (const MIxEDGE& edge : current.Related<MIxEDGE>()) {
      for (const MIxFACE& other : edge.Related<MIxFACE>()) {
        if (seen.contains(other)) {
          continue;
        }
        const std::optional<bool> smooth = IsSmooth(edge, current, other);
        // A single edge that cannot be judged discards everything found so far, so an empty result
        // can mean either no tangent faces or no answer.
        if (!smooth) {
          return {};
        }
        if (*smooth) {
          // Marked when found and not when visited, so a face reached over two edges is listed
          // once. The starting face is marked from the outset and never listed.
          seen.insert(other);
          found.push_back(other);
          waiting.push_back(other);
        }
      }
    }
  }
  return found;
}

std::optional<std::vector<MIxEDGE>> get_all_concave_edges(const MIxBODY& body) {
  if (!HasConvexEdgesOnly(body)) {
    return std::nullopt;
  }
  return std::vector<MIxEDGE>();
}

std::optional<std::vector<MIxEDGE>> get_all_convex_edges(const MIxBODY& body) {
  if (!HasConvexEdgesOnly(body)) {
    return std::nullopt;
  }
  return body.Related<MIxEDGE>();
}

std::optional<double> face_point_distance(const MIxFACE& face, const ZmGePoint3d& point) {
  if (const ZmGePlane* plane = face.Plane()) {
    // Measured to the face's whole plane, so its boundary plays no part.
    return std::abs(plane->heightOf(point));
  }
  if (const ZmGeRoundSurface* round = face.RoundSurface()) {
    return (round->nearestPoint(point) - point).length();
  }
  return std::nullopt;
}

}  // namespace mix

std::vector<MIxVERTEX> MIxBlend::find_common_vertices(std::span<const MIxEDGE> edges) {
  const std::set<MIxENTITY> given(edges.begin(), edges.end());
  std::vector<MIxVERTEX> common;
  std::set<MIxENTITY> listed;
  for (const MIxEDGE& edge : edges) {
    for (const MIxVERTEX& vertex : {edge.StartVertex(), edge.EndVertex()}) {
      if (!vertex || listed.contains(vertex)) {
        continue;
      }
      // Counts the given edges that meet at the vertex: for AB, BC and CD the result is B and C.
      // Repeating an edge in the input does not raise the count, because the edges are matched
      // against a set.
      const auto meeting = std::ranges::count_if(
          vertex.Related<MIxEDGE>(), [&](const MIxEDGE& other) { return given.contains(other); });
      if (meeting >= 2) {
        listed.insert(vertex);
        common.push_back(vertex);
      }
    }
  }
  return common;
}
