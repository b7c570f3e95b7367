#include "modelquery/shape.h"

#include <algorithm>
#include <set>

#include "geomlib/circ_arc.h"

namespace {

// Only a sphere or a torus bulges beyond its edges.
ZmGeBoundBlock3d BulgeOf(const ZmGeRoundSurface& surface) {
  if (surface.isKindOf(ZmGeEntityKind::kSphere)) {
    const auto& sphere = static_cast<const ZmGeSphere&>(surface);
    return ZmGeBoundBlock3d().add(sphere.center()).swell(sphere.radius());
  }
  if (surface.isKindOf(ZmGeEntityKind::kTorus)) {
    const auto& torus = static_cast<const ZmGeTorus&>(surface);
    const ZmGeCircArc3d spine(torus.center(), torus.axisOfSymmetry(), torus.majorRadius());
    return spine.orthoBoundBlock().swell(torus.minorRadius());
  }
  return {};
}

}  // namespace

MIxShape::MIxShape(NMxFeatureIds features) : features_(std::move(features)) {
  names_.emplace(std::pair(MIxKind::kBody, NMxName()), kBodyIndex);
}

MIxShape::Index MIxShape::Add(MIxElement element) {
  const Index index = elements_.size();
  if (element.kind == MIxKind::kFace) {
    elements_[kBodyIndex].parts.push_back(index);
  }
  names_.emplace(std::pair(element.kind, element.name), index);
  elements_.push_back(std::move(element));
  return index;
}

std::vector<MIxShape::Index> MIxShape::Related(Index index, MIxKind kind) const {
  const MIxKind ownKind = elements_[index].kind;
  if (kind >= ownKind) {
    return PartsOf(index, kind);
  }
  std::vector<Index> wholes = PartsOf(kBodyIndex, kind);
  std::erase_if(
      wholes, [&](Index whole) { return std::ranges::count(PartsOf(whole, ownKind), index) == 0; });
  return wholes;
}

std::vector<MIxShape::Index> MIxShape::PartsOf(Index index, MIxKind kind) const {
  if (elements_[index].kind == kind) {
    return {index};
  }
  std::vector<Index> found;
  std::set<Index> seen;
  for (const Index part : elements_[index].parts) {
    for (const Index candidate : PartsOf(part, kind)) {
      if (seen.insert(candidate).second) {
        found.push_back(candidate);
      }
    }
  }
  return found;
}

std::vector<MIxShape::Index> MIxShape::Match(MIxKind kind, const NMxName& name) const {
  std::vector<Index> matches;
  for (auto [match, end] = names_.equal_range({kind, name}); match != end; ++match) {
    matches.push_back(match->second);
  }
  return matches;
}

double MIxShape::Area() const {
  double area = 0;
  for (const Index face : elements_[kBodyIndex].parts) {
    area += elements_[face].area;
  }
  return area;
}

MIxShape MIxShape::JoinedApart(const MIxShape& other) const {
  MIxShape joined = *this;
  const Index offset = elements_.size() - 1;
  for (Index index = kBodyIndex + 1; index < other.elements_.size(); ++index) {
    MIxElement element = other.elements_[index];
    for (Index& part : element.parts) {
      part += offset;
    }
    joined.Add(std::move(element));
  }
  if (volume_ && other.volume_) {
    *joined.volume_ += *other.volume_;
  } else {
    joined.volume_.reset();
  }
  joined.precision_ = std::max(precision_, other.precision_);
  return joined;
}

ZmGeBoundBlock3d MIxShape::Bounds() const {
  ZmGeBoundBlock3d bounds;
  for (const MIxElement& element : elements_) {
    if (const auto* curve = std::get_if<MIxElement::Curve>(&element.geometry)) {
      bounds.add((*curve)->orthoBoundBlock());
    } else if (element.bulge) {
      bounds.add(*element.bulge);
    } else if (const auto* surface = std::get_if<MIxElement::RoundSurface>(&element.geometry)) {
      bounds.add(BulgeOf(**surface));
    }
  }
  return bounds;
}
