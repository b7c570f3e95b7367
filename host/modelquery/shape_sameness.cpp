/*
 * Tells whether two shapes are the same, element by element in index order, and gives a digest to
 * go with that test. The IsSame overloads cover what an element may hold, and the one for elements
 * picks among them by the kind of geometry. Shapes with equal elements in another order are not
 * the same, since parts name each other by index.
 */
#include <algorithm>
#include <functional>
#include <ranges>
#include <type_traits>

#include "modelquery/shape.h"

namespace {

bool IsSame(std::monostate, std::monostate) {
  return true;
}

// Two absent values are the same, but an absent one differs from 0.
bool IsSame(const std::optional<double>& first, const std::optional<double>& second) {
  if (!first || !second) {
    return first.has_value() == second.has_value();
  }
  return ZmGeIsSame(*first, *second);
}

bool IsSame(const ZmGePoint3d& first, const ZmGePoint3d& second) {
  return ZmGeIsSame(first, second);
}

// Comparing the pointers first spares the full comparison for a shared curve and makes two nulls
// the same.
bool IsSame(const MIxElement::Curve& first, const MIxElement::Curve& second) {
  return first == second || (first && second && first->isSameAs(*second));
}

// Compares the frame, not just the flat it spans: the same plane with another origin or turned
// axes differs.
bool IsSame(const ZmGePlane& first, const ZmGePlane& second) {
  return ZmGeIsSame(first.pointOnPlane(), second.pointOnPlane()) &&
         ZmGeIsSame(first.xAxis(), second.xAxis()) && ZmGeIsSame(first.yAxis(), second.yAxis());
}

bool IsSame(const MIxElement::RoundSurface& first, const MIxElement::RoundSurface& second) {
  return first == second || (first && second && first->isSameAs(*second));
}

bool IsSame(const MIxSweptSurface& first, const MIxSweptSurface& second) {
  return IsSame(first.curve, second.curve);
}

bool IsSame(const std::optional<ZmGeBoundBlock3d>& first,
            const std::optional<ZmGeBoundBlock3d>& second) {
  if (!first || !second) {
    return first.has_value() == second.has_value();
  }
  return ZmGeIsSame(first->minPoint, second->minPoint) &&
         ZmGeIsSame(first->maxPoint, second->maxPoint);
}

bool IsSame(const std::optional<MIxMoments>& first, const std::optional<MIxMoments>& second) {
  if (!first || !second) {
    return first.has_value() == second.has_value();
  }
  return ZmGeIsSame(first->total, second->total) && ZmGeIsSame(first->first, second->first) &&
         std::ranges::equal(first->second, second->second,
                            [](const ZmGeVector3d& one, const ZmGeVector3d& another) {
                              return ZmGeIsSame(one, another);
                            });
}

bool IsSame(const MIxElement& first, const MIxElement& second) {
  // The index test must come first, as std::get throws when the second geometry holds another
  // alternative.
  const bool sameGeometry =
      first.geometry.index() == second.geometry.index() &&
      std::visit(
          [&](const auto& mine) {
            return IsSame(mine, std::get<std::decay_t<decltype(mine)>>(second.geometry));
          },
          first.geometry);
  return first.kind == second.kind && first.name == second.name && first.parts == second.parts &&
         sameGeometry && IsSame(first.area, second.area) && IsSame(first.bulge, second.bulge) &&
         first.infos == second.infos;
}

// Mixes a value into a digest, as the standard library's hashes of its parts give it.
template <class Value>
void Mix(std::size_t& digest, const Value& value) {
  constexpr std::size_t kSpread = 0x9e3779b97f4a7c15;
  // The shifts of the digest so far make the order of mixing count, and kSpread lets even a zero
  // hash change a zero digest.
  digest ^= std::hash<Value>()(value) + kSpread + (digest << 6) + (digest >> 2);
}

}  // namespace

bool MIxShape::IsSameAs(const MIxShape& other) const {
  // Sizes are compared before the elements, so that no index runs past the end of the other shape.
  // The bounds, slots and name order are left out: they concern how a shape is kept, not what it
  // is.
  return features_ == other.features_ && ZmGeIsSame(precision_, other.precision_) &&
         ZmGeIsSame(inside_, other.inside_) && IsSame(volume_, other.volume_) &&
         Size() == other.Size() &&
         std::ranges::all_of(std::views::iota(Index{0}, Size()),
                             [&](Index index) { return IsSame((*this)[index], other[index]); });
}

// Numbers that are the same are the same bits, so their bits are mixed.
std::size_t MIxShape::Digest() const {
  // Parts, infos, bulges and the geometry's own numbers are not mixed in, so equal digests do not
  // prove sameness; IsSameAs decides.
  std::size_t digest = elements_.size();
  Mix(digest, std::bit_cast<std::uint64_t>(volume_ ? volume_->total : 0.0));
  for (Index index = 0; index < Size(); ++index) {
    const MIxElement& element = (*this)[index];
    Mix(digest, static_cast<int>(element.kind));
    Mix(digest, element.name.feature);
    Mix(digest, element.name.source);
    Mix(digest, element.geometry.index());
    // An absent area mixes like an area of 0, which IsSame still tells apart.
    Mix(digest, std::bit_cast<std::uint64_t>(element.area.value_or(0.0)));
  }
  return digest;
}
