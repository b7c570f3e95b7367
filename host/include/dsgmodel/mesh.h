#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "geomlib/curve.h"
#include "geomlib/line.h"
#include "geomlib/plane.h"
#include "geomlib/point.h"
#include "geomlibx/elliptical_surfaces.h"
#include "geomlibx/nurb_surface.h"
#include "geomlibx/surfaces.h"
#include "objpaths/object.h"
#include "paramcore/node.h"

// Three vertex indices, from 0, in the turn that gives the facet's normal.
using RDxMeshTriangle = std::array<std::uint32_t, 3>;

// A curve that some facets of a body are declared to follow, as a file of fitted facets would say:
// the host fits none of its own.
struct RDxMeshCurveFit {
  std::vector<std::uint32_t> facets;         // In ascending order.
  std::shared_ptr<const ZmGeCurve3d> curve;  // Null for a line without ends.
  ZmGeLine3d line;

  bool operator==(const RDxMeshCurveFit&) const = default;
};

// A curved surface that such facets may be declared to follow.
using ZmGeCurvedSurface = std::variant<ZmGeCylinder, ZmGeCone, ZmGeSphere, ZmGeTorus,
                                       ZmGeEllipCylinder, ZmGeEllipCone, ZmGeNurbSurface>;

// The same for a curved surface.
struct RDxMeshSurfaceFit {
  std::vector<std::uint32_t> facets;  // In ascending order.
  ZmGeCurvedSurface surface;
};

// A body of triangles, which depends on the mesh feature that made it.
class KX_HOST_API RDxMeshBody : public RDxNode {
  RSE_OBJECT(RDxMeshBody, RDxNode);

  static constexpr LONG kTypeCode = 0x5028D00;

  LONG GetTypeCode() const override { return kTypeCode; }

  const std::vector<ZmGePoint3d>& GetVertices() const { return *vertices_; }
  const std::vector<RDxMeshTriangle>& GetTriangles() const { return *triangles_; }
  // False, with nothing changed, when a triangle names a vertex that the body lacks.
  bool SetMesh(std::vector<ZmGePoint3d> vertices, std::vector<RDxMeshTriangle> triangles);

  // What a pick on some of the facets stands for, by closed forms alone. Each is empty where the
  // facets give none: no plane unless they all lie in one, and nothing for no facets or for an
  // index that the body lacks. The point is in the body's space.
  std::optional<ZmGePlane> FacetPlane(const std::vector<std::uint32_t>& facets) const;
  // The ends of the facet edge nearest the point.
  std::optional<std::pair<ZmGePoint3d, ZmGePoint3d>> NearestFacetEdge(
      const std::vector<std::uint32_t>& facets, const ZmGePoint3d& point) const;
  std::optional<ZmGePoint3d> NearestFacetCorner(const std::vector<std::uint32_t>& facets,
                                                const ZmGePoint3d& point) const;

  // The curve declared for exactly these facets, in any order; null where there is none.
  const RDxMeshCurveFit* DeclaredCurve(std::vector<std::uint32_t> facets) const;
  // False, with nothing changed, for no facets, an index that the body lacks or a curve that is
  // not sound.
  bool DeclareCurve(std::vector<std::uint32_t> facets, const ZmGeCurve3d& curve);
  bool DeclareCurve(std::vector<std::uint32_t> facets, const ZmGeLine3d& line);

  const ZmGeCurvedSurface* DeclaredSurface(std::vector<std::uint32_t> facets) const;
  bool DeclareSurface(std::vector<std::uint32_t> facets, const ZmGeCurvedSurface& surface);

  // The two states that the host keeps for the body, each from 0 to 3.
  LONG GetFirstState() const { return *firstState_; }
  LONG GetSecondState() const { return *secondState_; }
  void SetStates(LONG first, LONG second) {
    firstState_.Set(first);
    secondState_.Set(second);
  }

 private:
  bool DeclareFit(RDxMeshCurveFit fit);

  RSeField<std::vector<ZmGePoint3d>> vertices_{this};
  RSeField<std::vector<RDxMeshTriangle>> triangles_{this};
  RSeField<LONG> firstState_{this};
  RSeField<LONG> secondState_{this};
  RSeField<std::vector<RDxMeshCurveFit>> curveFits_{this};
  RSeField<std::vector<RDxMeshSurfaceFit>> surfaceFits_{this};
};

// Where a mesh was picked.
struct RDxMeshSelection {
  std::vector<std::uint32_t> triangles;
  ZmGePoint3d point;
  double tolerance = 0;

  bool operator==(const RDxMeshSelection&) const = default;
};

// A face, an edge or a vertex of a mesh, as it was picked.
class KX_HOST_API RDxMeshFBxObject final : public RDxFBxObject {
 public:
  RDxMeshFBxObject(RDxMeshBody* body, RDxMeshSelection selection, LONG type);

  const RDxMeshSelection& GetSelection() const { return selection_; }

 private:
  RDxMeshSelection selection_;
};
