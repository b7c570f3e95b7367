#pragma once

#include <optional>
#include <span>
#include <vector>

#include "modelquery/entity.h"
#include "platform/export.h"

// What a rounding of edges or faces asks of a body's boundary. Tangency and convexity are exact
// where faces are planes or round surfaces and edges lines or circles, and are not told elsewhere.
namespace mix {

// The modeler's absolute resolution.
KX_HOST_API double get_resabs();

// The edges that meet at a vertex, in the modeler's order.
KX_HOST_API std::vector<MIxEDGE> get_edges_from_vertex(const MIxVERTEX& vertex);

// The faces reached from the face across edges where the two faces touch smoothly, directly or
// through others; the face itself not. Nothing when a face on the way is of a kind not told.
KX_HOST_API std::vector<MIxFACE> find_tangent_faces(const MIxFACE& face);

// The edges of the body where its solid bends inward, or outward. Nothing when that cannot be
// told: the reference modeler tells it for a body of planar faces that is convex.
KX_HOST_API std::optional<std::vector<MIxEDGE>> get_all_concave_edges(const MIxBODY& body);
KX_HOST_API std::optional<std::vector<MIxEDGE>> get_all_convex_edges(const MIxBODY& body);

// Whether the two faces of an edge meet along it without a crease, as a rounding leaves them.
// False where that cannot be told.
KX_HOST_API bool is_blend_smooth(const MIxEDGE& edge);

// How far a point lies from a planar or round face's surface; nothing for other faces.
KX_HOST_API std::optional<double> face_point_distance(const MIxFACE& face,
                                                      const ZmGePoint3d& point);

}  // namespace mix

class KX_HOST_API MIxBlend {
 public:
  // The vertices where two or more of the edges meet, in the order in which the edges reach them.
  static std::vector<MIxVERTEX> find_common_vertices(std::span<const MIxEDGE> edges);
};
