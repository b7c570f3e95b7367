/*
 * Reads a mesh body's vertices and facets out as counts and flat arrays, and works out unit
 * normals for its facets and vertices. Each method of the object first checks that the body is
 * still there; those that return arrays gather their numbers in a vector and pass it to HandOut.
 * Vertex normals are built from facet normals, so a facet without area makes both calls fail.
 */
#include "meshsvc/mesh_data.h"

#include <vector>

#include "apikit/gone.h"
#include "apikit/host_object.h"
#include "apikit/make_object.h"
#include "dsgmodel/mesh.h"
#include "idl/underlays/meshes.h"
#include "objstore/ref.h"
#include "platform/atl/com_safe_array.h"

namespace {

template <class Element>
HRESULT HandOut(const std::vector<Element>& values, SAFEARRAY** result) {
  KX_CLEAR_OUT(result);
  // The local array owns the SAFEARRAY and frees it on an early return. Detach passes that
  // ownership on, so the caller must destroy the result.
  CComSafeArray<Element> array;
  KX_TRY(array.Assign(values));
  *result = array.Detach();
  return S_OK;
}

// Three numbers per vector, end to end: (0,0,1) and (1,0,0) become 0, 0, 1, 1, 0, 0.
HRESULT HandOutVectors(const std::vector<ZmGeVector3d>& vectors, SAFEARRAY** result) {
  std::vector<double> coordinates;
  coordinates.reserve(vectors.size() * 3);
  for (const ZmGeVector3d& vector : vectors)
    coordinates.insert(coordinates.end(), {vector.x, vector.y, vector.z});
  return HandOut(coordinates, result);
}

// The facets of a mesh body, read from it on every call: E_FAIL while it is gone or its document
// is closed.
class CKxMeshData final : public KxHostObject<MeshData> {
 public:
  explicit CKxMeshData(RDxMeshBody& body) : body_(&body) {}

  HRESULT get_VertexCount(LONG* count) override {
    KX_CLEAR_OUT(count);
    KX_REQUIRE(body_.get(), KxFailGoneOf(body_));
    *count = static_cast<LONG>(body_->GetVertices().size());
    return S_OK;
  }

  HRESULT get_FacetCount(LONG* count) override {
    KX_CLEAR_OUT(count);
    KX_REQUIRE(body_.get(), KxFailGoneOf(body_));
    *count = static_cast<LONG>(body_->GetTriangles().size());
    return S_OK;
  }

  HRESULT GetVertexCoordinates(SAFEARRAY** coordinates) override {
    KX_CLEAR_OUT(coordinates);
    KX_REQUIRE(body_.get(), KxFailGoneOf(body_));
    std::vector<double> values;
    for (const ZmGePoint3d& vertex : body_->GetVertices())
      values.insert(values.end(), {vertex.x, vertex.y, vertex.z});
    return HandOut(values, coordinates);
  }

  HRESULT GetFacetVertexIndices(SAFEARRAY** indices) override {
    KX_CLEAR_OUT(indices);
    KX_REQUIRE(body_.get(), KxFailGoneOf(body_));
    // Positions in the vertex list, counted from zero: facets {0,1,2} and {0,2,3} give 0, 1, 2, 0,
    // 2, 3. Facet k starts at 3k here, as its normal does in GetFacetNormals.
    std::vector<LONG> values;
    for (const RDxMeshTriangle& triangle : body_->GetTriangles()) {
      for (const std::uint32_t corner : triangle)
        values.push_back(static_cast<LONG>(corner));
    }
    return HandOut(values, indices);
  }

  HRESULT GetVertexNormals(SAFEARRAY** normals) override {
    KX_CLEAR_OUT(normals);
    KX_REQUIRE(body_.get(), KxFailGoneOf(body_));
    std::vector<ZmGeVector3d> vectors;
    KX_TRY(KxGetVertexNormals(*body_, vectors));
    return HandOutVectors(vectors, normals);
  }

  HRESULT GetFacetNormals(SAFEARRAY** normals) override {
    KX_CLEAR_OUT(normals);
    KX_REQUIRE(body_.get(), KxFailGoneOf(body_));
    std::vector<ZmGeVector3d> vectors;
    KX_TRY(KxGetFacetNormals(*body_, vectors));
    return HandOutVectors(vectors, normals);
  }

 private:
  const RSeRef<RDxMeshBody> body_;
};

}  // namespace

HRESULT KxGetFacetNormals(const RDxMeshBody& body, std::vector<ZmGeVector3d>& normals) {
  normals.clear();
  const std::vector<ZmGePoint3d>& vertices = body.GetVertices();
  for (const RDxMeshTriangle& triangle : body.GetTriangles()) {
    const ZmGePoint3d& first = vertices[triangle[0]];
    // Corner order picks the side: (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping the last
    // two gives (0,0,-1).
    const ZmGeVector3d normal =
        (vertices[triangle[1]] - first).cross(vertices[triangle[2]] - first);
    // A zero vector has no direction to normalize. Normals of earlier facets are still in the
    // output after this failure.
    KX_REQUIRE(normal.length() > 0, E_FAIL);
    normals.push_back(normal.normalized());
  }
  return S_OK;
}

HRESULT KxGetVertexNormals(const RDxMeshBody& body, std::vector<ZmGeVector3d>& normals) {
  normals.clear();
  std::vector<ZmGeVector3d> facets;
  KX_TRY(KxGetFacetNormals(body, facets));
  std::vector<ZmGeVector3d> sums(body.GetVertices().size());
  const std::vector<RDxMeshTriangle>& triangles = body.GetTriangles();
  for (std::size_t facet = 0; facet < triangles.size(); ++facet) {
    for (const std::uint32_t corner : triangles[facet])
      sums[corner] += facets[facet];
  }
  for (const ZmGeVector3d& sum : sums) {
    // Facets weigh the same whatever their area: (0,0,1) and (1,0,0) give about (0.71, 0, 0.71).
    // The sum is zero where no facet uses the vertex or the normals cancel, and one such vertex
    // fails the whole call.
    KX_REQUIRE(sum.length() > 0, E_FAIL);
    normals.push_back(sum.normalized());
  }
  return S_OK;
}

HRESULT KxMakeMeshData(RDxMeshBody& body, REFIID iid, void** result) {
  return KxCreateAs<CKxMeshData>(iid, result, body);
}
