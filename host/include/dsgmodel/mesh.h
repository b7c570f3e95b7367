#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "geomlib/point.h"
#include "objpaths/object.h"
#include "paramcore/node.h"

// A body of triangles.
class KX_HOST_API RDxMeshBody : public RDxNode {
  RSE_OBJECT(RDxMeshBody, RDxNode);

  static constexpr LONG kTypeCode = 0x5028D00;

  LONG GetTypeCode() const override { return kTypeCode; }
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
