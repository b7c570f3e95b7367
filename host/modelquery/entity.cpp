/*
 * Finds pieces of a body's shape by kind, name and rank among namesakes, rather than by a stored
 * index. Lookups pass through Shape, which picks the body's own shape or the one seen in an
 * occurrence, and then IndexIn, which turns name and rank into an index there. A lookup that fails
 * gives null, nullopt or an empty result. The edge and face queries rest on the same steps.
 */
#include "modelquery/entity.h"

#include <algorithm>

#include "asmmodel/features/body_modifying.h"
#include "dsgmodel/body.h"
#include "dsgmodel/component_instance.h"
#include "geomlib/conic_arc.h"
#include "idl/topology.h"

MIxENTITY::MIxENTITY(const RDxBody& body, MIxKind kind, const NMxName& name, std::size_t rank)
    : body_(&body), kind_(kind), name_(name), rank_(rank) {}

MIxENTITY::MIxENTITY(const RDxBody& body, MIxKind kind, const NMxName& name, std::size_t rank,
                     const RDxComponentInstance& seenIn)
    : body_(&body), seenIn_(&seenIn), kind_(kind), name_(name), rank_(rank) {}

RDxBody* MIxENTITY::Body() const {
  return body_.As<RDxBody>();
}

RDxComponentInstance* MIxENTITY::SeenIn() const {
  return seenIn_.As<RDxComponentInstance>();
}

MIxENTITY MIxENTITY::InOccurrence(const RDxComponentInstance* seenIn) const {
  MIxENTITY entity = *this;
  entity.seenIn_ = RSeFatTransactedRef(seenIn);
  return entity;
}

// The pointer leads into the shape itself, so it must not outlive it. An index exists only where
// the shape does, which guards the dereference.
const MIxElement* MIxENTITY::Element() const {
  const MIxShape* shape = Shape();
  const auto index = IndexIn(shape);
  return index ? &(*shape)[*index] : nullptr;
}

std::optional<std::int32_t> MIxENTITY::GetGenericInfo(std::wstring_view name) const {
  const MIxElement* element = Element();
  if (element) {
    for (const auto& [infoName, value] : element->infos) {
      if (infoName == name) {
        return value;
      }
    }
  }
  return std::nullopt;
}

LONG MIxENTITY::GetTypeCode() const {
  switch (kind_) {
    case MIxKind::kFace:
      return kFaceObject;
    case MIxKind::kLoop:
      return kEdgeLoopObject;
    case MIxKind::kEdge:
      return kEdgeObject;
    case MIxKind::kVertex:
      return kVertexObject;
    case MIxKind::kBody:
      break;
  }
  return kSurfaceBodyObject;
}

std::vector<MIxENTITY> MIxENTITY::Related(MIxKind kind) const {
  std::vector<MIxENTITY> entities;
  const MIxShape* shape = Shape();
  if (const auto index = IndexIn(shape)) {
    for (const MIxShape::Index related : shape->Related(*index, kind)) {
      const NMxName& name = (*shape)[related].name;
      // The rank must be counted in the same list that IndexIn reads: if the namesakes are 4, 9,
      // 12 and the related element is 9, the rank is 1, and IndexIn gets back 9.
      const auto namesakes = shape->Match(kind, name);
      const auto rank =
          static_cast<std::size_t>(std::ranges::find(namesakes, related) - namesakes.begin());
      const RDxComponentInstance* seenIn = SeenIn();
      entities.push_back(seenIn ? MIxENTITY(*Body(), kind, name, rank, *seenIn)
                                : MIxENTITY(*Body(), kind, name, rank));
    }
  }
  return entities;
}

std::optional<MIxShape::Index> MIxENTITY::IndexIn(const MIxShape* shape) const {
  if (!shape) {
    return std::nullopt;
  }
  const auto namesakes = shape->Match(kind_, name_);
  // With two namesakes, ranks 0 and 1 resolve and rank 2 finds nothing.
  return rank_ < namesakes.size() ? std::optional(namesakes[rank_]) : std::nullopt;
}

// An entity seen in an occurrence that is gone is gone too.
const MIxShape* MIxENTITY::Shape() const {
  const RDxBody* body = Body();
  // An empty reference means no occurrence was set, so the body's own shape serves. Testing
  // SeenIn() for null instead would confuse this with an occurrence that was lost.
  if (!body || seenIn_.IsEmpty()) {
    return body ? body->GetShape() : nullptr;
  }
  const RDxComponentInstance* seenIn = SeenIn();
  return seenIn ? AssemblyFeatureUtils::ShapeSeenIn(*seenIn, *body) : nullptr;
}

const ZmGeCurve3d* MIxEDGE::Curve() const {
  const auto* curve = GeometryAs<MIxElement::Curve>();
  return curve ? curve->get() : nullptr;
}

std::optional<ZmGePoint3d> MIxEDGE::Center() const {
  if (!IsCircular() && !IsElliptical()) {
    return std::nullopt;
  }
  // The cast is unchecked and relies on the test above.
  return static_cast<const ZmGeConicArc<3>*>(Curve())->center();
}

MIxVERTEX MIxEDGE::StartVertex() const {
  const auto vertices = Related<MIxVERTEX>();
  return vertices.empty() ? MIxVERTEX() : vertices.front();
}

// Relies on the order of Related: the first vertex is the start, the last the end. A single vertex
// serves as both.
MIxVERTEX MIxEDGE::EndVertex() const {
  const auto vertices = Related<MIxVERTEX>();
  return vertices.empty() ? MIxVERTEX() : vertices.back();
}

const ZmGeRoundSurface* MIxFACE::RoundSurface() const {
  const auto* surface = GeometryAs<MIxElement::RoundSurface>();
  return surface ? surface->get() : nullptr;
}

NMxFeatureIds MIxFACE::GetFeatureTag() const {
  NMxFeatureIds tag = GetFeatureIdStack();
  // Keeps only the ids whose node is the feature in the face's own name.
  std::erase_if(tag, [&](const NMxFeatureId& id) { return id.NodeId() != Name().feature; });
  return tag;
}

NMxFeatureIds MIxFACE::GetFeatureIdStack() const {
  // Tested first, since Shape() can be null.
  return *this ? Shape()->FeatureIdStack() : NMxFeatureIds();
}
