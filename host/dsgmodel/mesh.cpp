#include "dsgmodel/mesh.h"

RSE_DEFINE_OBJECT(RDxMeshBody);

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

RDxMeshFBxObject::RDxMeshFBxObject(RDxMeshBody* body, RDxMeshSelection selection, LONG type)
    : RDxFBxObject(body, type), selection_(std::move(selection)) {}
