#include "modelquery/shape.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <tuple>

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

// What two boxes share; the first alone where the second is empty.
ZmGeBoundBlock3d Common(const ZmGeBoundBlock3d& first, const ZmGeBoundBlock3d& second) {
  if (second.isEmpty()) {
    return first;
  }
  ZmGeBoundBlock3d common = first;
  for (int axis = 0; axis < 3; ++axis) {
    common.minPoint[axis] = std::max(first.minPoint[axis], second.minPoint[axis]);
    common.maxPoint[axis] = std::min(first.maxPoint[axis], second.maxPoint[axis]);
  }
  return common;
}

MIxElement::Curve MovedCurve(const ZmGeCurve3d& curve, const ZmGeMatrix3d& motion) {
  std::shared_ptr<ZmGeCurve3d> moved = curve.clone();
  moved->transformBy(motion);
  return moved;
}

template <class Surface>
MIxElement::RoundSurface MovedSurface(const ZmGeRoundSurface& surface, const ZmGeMatrix3d& motion) {
  auto moved = std::make_shared<Surface>(static_cast<const Surface&>(surface));
  moved->transformBy(motion);
  return moved;
}

using Geometry = decltype(MIxElement::geometry);

Geometry MovedGeometry(std::monostate none, const ZmGeMatrix3d&) {
  return none;
}

Geometry MovedGeometry(const ZmGePoint3d& point, const ZmGeMatrix3d& motion) {
  return motion * point;
}

Geometry MovedGeometry(const MIxElement::Curve& curve, const ZmGeMatrix3d& motion) {
  return MovedCurve(*curve, motion);
}

// A plane's normal is the product of its axes, which a reflection turns inwards: the second axis
// is turned back to keep it outwards.
Geometry MovedGeometry(const ZmGePlane& plane, const ZmGeMatrix3d& motion) {
  const ZmGeVector3d yAxis = motion * plane.yAxis();
  const bool reflected = motion.determinant() < 0;
  return ZmGePlane(motion * plane.pointOnPlane(), motion * plane.xAxis(),
                   reflected ? -yAxis : yAxis);
}

Geometry MovedGeometry(const MIxElement::RoundSurface& surface, const ZmGeMatrix3d& motion) {
  switch (surface->type()) {
    case ZmGeEntityKind::kCylinder:
      return MovedSurface<ZmGeCylinder>(*surface, motion);
    case ZmGeEntityKind::kCone:
      return MovedSurface<ZmGeCone>(*surface, motion);
    case ZmGeEntityKind::kSphere:
      return MovedSurface<ZmGeSphere>(*surface, motion);
    default:
      return MovedSurface<ZmGeTorus>(*surface, motion);
  }
}

Geometry MovedGeometry(const MIxSweptSurface& surface, const ZmGeMatrix3d& motion) {
  return MIxSweptSurface{MovedCurve(*surface.curve, motion)};
}

// How far one element reaches, as the bounds of a shape take it.
ZmGeBoundBlock3d BoundsOf(const MIxElement& element) {
  if (const auto* curve = std::get_if<MIxElement::Curve>(&element.geometry)) {
    return (*curve)->orthoBoundBlock();
  }
  return MIxBulgeOf(element);
}

}  // namespace

MIxShape::MIxShape(NMxFeatureIds features) : features_(std::move(features)) {}

MIxShape::Index MIxShape::Add(MIxElement element) {
  const Index index = elements_.size();
  if (element.kind == MIxKind::kFace) {
    Settled(kBodyIndex).parts.push_back(index);
  }
  if (!slots_.empty()) {
    slots_.push_back(index);
    settled_.push_back(static_cast<std::uint32_t>(shifts_.size()));
  }
  if (bounds_) {
    bounds_->add(BoundsOf(element));
  }
  elements_.push_back(std::move(element));
  return index;
}

std::vector<MIxShape::Index> MIxShape::Related(Index index, MIxKind kind) const {
  const MIxKind ownKind = (*this)[index].kind;
  if (kind >= ownKind) {
    return PartsOf(index, kind);
  }
  std::vector<Index> wholes = PartsOf(kBodyIndex, kind);
  std::erase_if(
      wholes, [&](Index whole) { return std::ranges::count(PartsOf(whole, ownKind), index) == 0; });
  return wholes;
}

std::vector<MIxShape::Index> MIxShape::PartsOf(Index index, MIxKind kind) const {
  if ((*this)[index].kind == kind) {
    return {index};
  }
  std::vector<Index> found;
  std::set<Index> seen;
  for (const Index part : (*this)[index].parts) {
    for (const Index candidate : PartsOf(part, kind)) {
      if (seen.insert(candidate).second) {
        found.push_back(candidate);
      }
    }
  }
  return found;
}

std::vector<MIxShape::Index> MIxShape::Match(MIxKind kind, const NMxName& name) const {
  const std::vector<Index>& order = ByName();
  const auto key = [&](Index index) { return std::tie(Held(index).kind, Held(index).name); };
  const auto first = std::ranges::partition_point(
      order, [&](Index index) { return key(index) < std::tie(kind, name); });
  const auto last = std::ranges::partition_point(
      first, order.end(), [&](Index index) { return !(std::tie(kind, name) < key(index)); });
  return {first, last};
}

std::vector<MIxShape::Index> MIxShape::MadeBy(MIxKind kind, std::uint32_t feature) const {
  const std::vector<Index>& order = ByName();
  const auto key = [&](Index index) {
    return std::tie(Held(index).kind, Held(index).name.feature);
  };
  const auto first = std::ranges::partition_point(
      order, [&](Index index) { return key(index) < std::tie(kind, feature); });
  const auto last = std::ranges::partition_point(
      first, order.end(), [&](Index index) { return !(std::tie(kind, feature) < key(index)); });
  std::vector<Index> made(first, last);
  std::ranges::sort(made);
  return made;
}

const std::vector<MIxShape::Index>& MIxShape::ByName() const {
  const std::size_t sorted = byName_.size();
  if (sorted == Size()) {
    return byName_;
  }
  std::vector<Index> added(Size() - sorted);
  std::iota(added.begin(), added.end(), sorted);
  SortIntoNames(added);
  return byName_;
}

void MIxShape::SortIntoNames(const std::vector<Index>& added) const {
  // A shape cut anew after every edit is sorted whole each time it is searched: the keys are
  // read once into a record of their own, so that a comparison does not look up two elements.
  struct Key {
    MIxKind kind;
    NMxName name;
    Index index;
    auto operator<=>(const Key&) const = default;
  };
  std::vector<Key> keys;
  keys.reserve(added.size());
  for (const Index index : added) {
    keys.push_back({Held(index).kind, Held(index).name, index});
  }
  std::ranges::sort(keys);
  // Merged from the back: each key is found among those sorted before, and those after it move
  // up in one block, so that a few keys put into a long index move it once, not one by one.
  const std::size_t sorted = byName_.size();
  byName_.resize(sorted + keys.size());
  auto rest = byName_.begin() + static_cast<std::ptrdiff_t>(sorted);
  auto to = byName_.end();
  for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
    const auto from = std::partition_point(byName_.begin(), rest, [&](Index index) {
      return Key{Held(index).kind, Held(index).name, index} < *key;
    });
    to = std::move_backward(from, rest, to);
    *--to = key->index;
    rest = from;
  }
}

namespace {

// Where an index stands once elements have been put in at the places, which are sorted: each
// place at or before it moves it on by one.
MIxShape::Index Moved(const std::vector<MIxShape::Index>& places, MIxShape::Index index) {
  // Most indices stand before every place or after them all, and are moved without a search.
  if (index < places.front()) {
    return index;
  }
  if (index >= places.back()) {
    return index + places.size();
  }
  // The places of one hole more are few, and a walk over them costs less than a search.
  static constexpr std::size_t kFewPlaces = 8;
  if (places.size() <= kFewPlaces) {
    MIxShape::Index before = 1;
    while (places[before] <= index) {
      ++before;
    }
    return index + before;
  }
  return index +
         static_cast<MIxShape::Index>(std::ranges::upper_bound(places, index) - places.begin());
}

// The parts moved as elements put in at the places move them. Parts in their order, as the faces
// of a body and the loops of a face that many holes pierce are, are moved a run at a time: those
// before the first place stay, and each run up to the next place moves on by the places before it.
void Renumber(std::vector<MIxShape::Index>& parts, const std::vector<MIxShape::Index>& places) {
  static constexpr std::size_t kFewParts = 16;
  if (parts.size() < kFewParts || !std::ranges::is_sorted(parts)) {
    for (MIxShape::Index& part : parts) {
      part = Moved(places, part);
    }
    return;
  }
  const auto end = parts.end();
  auto part = std::ranges::lower_bound(parts, places.front());
  std::size_t before = 0;
  while (part != end) {
    before = static_cast<std::size_t>(
        std::upper_bound(places.begin() + static_cast<std::ptrdiff_t>(before), places.end(),
                         *part) -
        places.begin());
    const auto run = before < places.size() ? std::lower_bound(part, end, places[before]) : end;
    for (; part != run; ++part) {
      *part += before;
    }
  }
}

}  // namespace

void MIxShape::Settle(Index slot) const {
  MIxElement& element = elements_[slot];
  for (auto shift = shifts_.begin() + settled_[slot]; shift != shifts_.end(); ++shift) {
    Renumber(element.parts, *shift);
  }
  settled_[slot] = static_cast<std::uint32_t>(shifts_.size());
}

void MIxShape::SettleAll() {
  // The renumberings from each number of them taken on to the last, made one: the places, in the
  // order before the first of them, at or after which an index moves on by one more. The later
  // ones move on the indices from one that stands so many past those put in before it.
  std::vector<std::vector<Index>> after(shifts_.size() + 1);
  for (std::size_t taken = shifts_.size(); taken-- > 0;) {
    const std::vector<Index>& places = shifts_[taken];
    std::vector<Index>& joined = after[taken];
    joined = places;
    std::size_t before = 0;
    for (const Index later : after[taken + 1]) {
      while (before < places.size() && places[before] + before < later) {
        ++before;
      }
      joined.push_back(later - before);
    }
    std::ranges::inplace_merge(joined, joined.begin() + static_cast<std::ptrdiff_t>(places.size()));
  }
  for (Index slot = 0; slot < elements_.size(); ++slot) {
    const std::vector<Index>& joined = after[settled_[slot]];
    if (joined.empty()) {
      continue;
    }
    Renumber(elements_[slot].parts, joined);
  }
  shifts_.clear();
  std::ranges::fill(settled_, 0);
}

MIxElement& MIxShape::Settled(Index index) {
  static_cast<void>((*this)[index]);
  return elements_[Slot(index)];
}

void MIxShape::Insert(std::vector<std::pair<Index, MIxElement>> placed) {
  if (placed.empty()) {
    return;
  }
  bounds_.reset();
  const std::size_t count = elements_.size();
  std::vector<Index> places;
  places.reserve(placed.size());
  for (const auto& entry : placed) {
    places.push_back(entry.first);
  }
  if (slots_.empty()) {
    slots_.resize(count);
    std::iota(slots_.begin(), slots_.end(), Index{0});
    settled_.assign(count, 0);
  }
  // So many renumberings are kept for the elements that have not been read since, and then all
  // are made at once, in one pass over the elements rather than one for each.
  static constexpr std::size_t kShiftsKept = 64;
  if (shifts_.size() == kShiftsKept) {
    SettleAll();
  }
  shifts_.push_back(places);
  // The elements put in are held after all others, their parts already where they name, and from
  // the last place back, the slots of those that move on are moved in one block to where they
  // come to stand.
  slots_.resize(count + placed.size());
  auto to = slots_.end();
  auto from = slots_.begin() + static_cast<std::ptrdiff_t>(count);
  for (std::size_t next = placed.size(); next-- > 0;) {
    const auto place = slots_.begin() + static_cast<std::ptrdiff_t>(placed[next].first);
    to = std::move_backward(place, from, to);
    *--to = elements_.size() + next;
    from = place;
  }
  for (auto& entry : placed) {
    elements_.push_back(std::move(entry.second));
    settled_.push_back(static_cast<std::uint32_t>(shifts_.size()));
  }
  // An index made whole is kept whole, those that were added since being sorted in later.
  if (byName_.size() != count) {
    byName_.clear();
    return;
  }
  for (Index& index : byName_) {
    index = Moved(places, index);
  }
  std::vector<Index> added;
  added.reserve(places.size());
  for (std::size_t number = 0; number < places.size(); ++number) {
    added.push_back(places[number] + number);
  }
  SortIntoNames(added);
}

void MIxShape::AddLoop(Index face, Index loop, double area) {
  MIxElement& element = Settled(face);
  element.parts.push_back(loop);
  if (element.area) {
    *element.area -= area;
  }
}

std::optional<double> MIxShape::Area() const {
  double area = 0;
  for (const Index face : (*this)[kBodyIndex].parts) {
    if (!(*this)[face].area) {
      return std::nullopt;
    }
    area += *(*this)[face].area;
  }
  return area - inside_;
}

std::optional<MIxShape::Index> MIxShape::FaceOfUnknownArea() const {
  const std::vector<Index>& faces = (*this)[kBodyIndex].parts;
  const auto found = std::ranges::find_if(faces, [&](Index face) { return !(*this)[face].area; });
  return found == faces.end() ? std::nullopt : std::optional(*found);
}

MIxShape MIxShape::JoinedApart(const MIxShape& other) const {
  MIxShape joined = *this;
  joined.AddApart(other);
  return joined;
}

void MIxShape::AddApart(const MIxShape& other) {
  const Index offset = Size() - 1;
  // No reserve of the exact size here: a join of many copies would then move all that it holds
  // once for each.
  for (Index index = kBodyIndex + 1; index < other.Size(); ++index) {
    MIxElement element = other[index];
    for (Index& part : element.parts) {
      part += offset;
    }
    Add(std::move(element));
  }
  if (volume_ && other.volume_) {
    *volume_ += *other.volume_;
  } else {
    volume_.reset();
  }
  precision_ = std::max(precision_, other.precision_);
  inside_ += other.inside_;
}

MIxShape MIxShape::JoinedTouching(const MIxShape& other, double contact) const {
  MIxShape joined = *this;
  joined.AddTouching(other, contact);
  return joined;
}

void MIxShape::AddTouching(const MIxShape& other, double contact) {
  AddApart(other);
  // Each of the two faces that meet there has that much of its area inside.
  inside_ += 2 * contact;
}

std::optional<MIxShape> MIxShape::RigidImage(const ZmGeMatrix3d& rigidMotion) const {
  if (!MIxIsRigidMotion(rigidMotion)) {
    return std::nullopt;
  }
  return SimilarImage(rigidMotion);
}

std::optional<MIxShape> MIxShape::SimilarImage(const ZmGeMatrix3d& similarity) const {
  double squared = 1;
  if (!MIxIsSimilarity(similarity, squared)) {
    return std::nullopt;
  }
  const double scale = std::sqrt(squared);
  MIxShape image = *this;
  image.bounds_.reset();
  for (MIxElement& element : image.elements_) {
    element.geometry =
        std::visit([&](const auto& geometry) { return MovedGeometry(geometry, similarity); },
                   element.geometry);
    if (element.area) {
      *element.area *= squared;
    }
    if (element.bulge) {
      // The box of the moved corners may be wider than the face; the surface's own box bounds it
      // as well.
      ZmGeBoundBlock3d bulge = element.bulge->transformBy(similarity);
      if (const auto* surface = std::get_if<MIxElement::RoundSurface>(&element.geometry)) {
        bulge = Common(bulge, BulgeOf(**surface));
      }
      element.bulge = bulge;
    }
  }
  image.inside_ *= squared;
  if (volume_) {
    image.volume_ = volume_->Moved(similarity).Scaled(squared * scale);
  }
  return image;
}

namespace {

// How far products of the axes may be from those of an exact similarity, relative to its scale.
constexpr double kSimilarityTolerance = 1e-9;

}  // namespace

bool MIxIsSimilarity(const ZmGeMatrix3d& motion, double& scaleSquared) {
  scaleSquared = motion.xAxis().dot(motion.xAxis());
  if (!motion.isFinite() || !(scaleSquared > 0)) {
    return false;
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double expected = row == column ? scaleSquared : 0;
      if (std::abs(motion.axis(row).dot(motion.axis(column)) - expected) >
          kSimilarityTolerance * std::max(1.0, scaleSquared)) {
        return false;
      }
    }
  }
  return true;
}

bool MIxIsRigidMotion(const ZmGeMatrix3d& motion) {
  double scaleSquared = 0;
  return MIxIsSimilarity(motion, scaleSquared) &&
         std::abs(scaleSquared - 1) <= kSimilarityTolerance;
}

ZmGeBoundBlock3d MIxBulgeOf(const MIxElement& element) {
  if (element.bulge) {
    return *element.bulge;
  }
  if (const auto* surface = std::get_if<MIxElement::RoundSurface>(&element.geometry)) {
    return BulgeOf(**surface);
  }
  return {};
}

void MIxShape::MarkPlaceholder() {
  if (IsPlaceholder()) {
    return;
  }
  for (MIxElement& element : elements_) {
    element.infos.emplace_back(kMIxPlaceholderInfo, 1);
  }
  volume_.reset();
}

bool MIxShape::IsPlaceholder() const {
  return std::ranges::any_of((*this)[kBodyIndex].infos,
                             [](const auto& info) { return info.first == kMIxPlaceholderInfo; });
}

ZmGeBoundBlock3d MIxShape::Bounds() const {
  if (bounds_) {
    return *bounds_;
  }
  ZmGeBoundBlock3d bounds;
  for (const MIxElement& element : elements_) {
    bounds.add(BoundsOf(element));
  }
  bounds_ = bounds;
  return bounds;
}
