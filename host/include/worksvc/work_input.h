#pragma once

#include <variant>

#include "dsgmodel/mesh.h"
#include "dsgmodel/sketch/views.h"
#include "modelquery/entity.h"

// A face, an edge or a vertex picked on a mesh body: the plane of the picked facets, the facet
// edge or the facet corner nearest the pick.
struct KxMeshInput {
  RDxMeshBody* body = nullptr;
  RDxMeshSelection selection;
};

// What a work feature is placed by: a work feature, an entity of a 3D sketch or a planar sketch;
// an entity of a 2D sketch; a face, a loop, an edge or a vertex; or a pick on a mesh.
using KxWorkInput = std::variant<RDxNode*, RDxIGeometry2, MIxENTITY, KxMeshInput>;

// Each of these is null for an input of another kind.

template <class Kind>
Kind* KxNodeOf(const KxWorkInput& input) {
  RDxNode* const* node = std::get_if<RDxNode*>(&input);
  return node ? KxMetaCast<Kind>(*node) : nullptr;
}

template <class View>
View KxSketchViewOf(const KxWorkInput& input) {
  const auto* geometry = std::get_if<RDxIGeometry2>(&input);
  return geometry ? View(*geometry) : View();
}

template <class Handle>
Handle KxEntityOf(const KxWorkInput& input) {
  const auto* entity = std::get_if<MIxENTITY>(&input);
  return entity ? Handle(*entity) : Handle();
}
