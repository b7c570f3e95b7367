#pragma once

#include <variant>

#include "dsgmodel/sketch/views.h"
#include "modelquery/entity.h"

// What a work feature is placed by: a work feature, an entity of a 3D sketch or a planar sketch;
// an entity of a 2D sketch; or a face, a loop, an edge or a vertex.
using KxWorkInput = std::variant<RDxNode*, RDxIGeometry2, MIxENTITY>;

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
