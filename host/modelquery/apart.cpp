/*
 * Decides whether a set of shapes stand clear of one another, and joins solids into one shape when
 * they do. MIxLieApart sorts the shapes' boxes into a grid so that mostly neighbors are compared;
 * AreApart settles a pair by its boxes first and then by looking for a direction along which the
 * two extents leave a gap. The test leans one way: true means a gap was found for every compared
 * pair, while false may only mean that none of the tried directions showed one. MIxJoinCopies
 * moves its seeds first and leaves the rest to MIxJoinApart.
 */
#include "modelquery/apart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "geomlib/conic_arc.h"
#include "geomlib/plane.h"

namespace {

// How far apart two shapes must stand to be apart rather than touching.
double Gap() {
  return ZmGeContext::gTol.equalPoint();
}

// The least and the greatest value of the position along a direction.
struct Extent {
  // Starts inside out, so the first Add sets both ends. An extent that received nothing counts as
  // apart from an ordinary one.
  double low = std::numeric_limits<double>::max();
  double high = -std::numeric_limits<double>::max();

  void Add(double value) {
    low = std::min(low, value);
    high = std::max(high, value);
  }
  bool IsApartFrom(const Extent& other) const {
    // The gap must be exceeded strictly: shapes exactly the tolerance apart still count as
    // touching.
    return high + Gap() < other.low || other.high + Gap() < low;
  }
};

void AddBox(const ZmGeBoundBlock3d& box, const ZmGeVector3d& direction, Extent& extent) {
  if (box.isEmpty()) {
    return;
  }
  // The three low bits of the number choose the maximum or minimum on each axis, so 0 to 7 visit
  // all corners; corner 5 is maximum x, minimum y, maximum z.
  for (int corner = 0; corner < 8; ++corner) {
    const ZmGePoint3d point((corner & 1) != 0 ? box.maxPoint.x : box.minPoint.x,
                            (corner & 2) != 0 ? box.maxPoint.y : box.minPoint.y,
                            (corner & 4) != 0 ? box.maxPoint.z : box.minPoint.z);
    extent.Add(point.fromOrigin().dot(direction));
  }
}

// An arc's values are c + a cos(t) + b sin(t); its extremes lie at its ends or where the direction
// points from its center.
void AddConicArc(const ZmGeConicArc<3>& arc, const ZmGeVector3d& direction, Extent& extent) {
  const double center = arc.center().fromOrigin().dot(direction);
  const double along = arc.firstSemiAxis().dot(direction);
  const double across = arc.secondSemiAxis().dot(direction);
  const auto valueAt = [&](double param) {
    return center + along * std::cos(param) + across * std::sin(param);
  };
  extent.Add(valueAt(arc.startAng()));
  extent.Add(valueAt(arc.endAng()));
  // The angle where the sum of cosine and sine is greatest; half a turn further it is least.
  const double peak = std::atan2(across, along);
  for (const double param : {peak, peak + kPi}) {
    // Moves the angle by whole turns to the first place at or after the start. For an arc from 3
    // to 7, an angle of 0.5 becomes 6.78 and counts, while 1 becomes 7.28 and lies outside. The
    // value itself is the same at either angle, so it is taken at the unshifted one.
    const double turns = std::ceil((arc.startAng() - param) / kTwoPi);
    if (param + turns * kTwoPi <= arc.endAng()) {
      extent.Add(valueAt(param));
    }
  }
}

void AddCurve(const ZmGeCurve3d& curve, const ZmGeVector3d& direction, Extent& extent) {
  if (curve.isKindOf(ZmGeEntityKind::kLineSeg3d)) {
    extent.Add(curve.startPoint().fromOrigin().dot(direction));
    extent.Add(curve.endPoint().fromOrigin().dot(direction));
  } else if (curve.isKindOf(ZmGeEntityKind::kCircArc3d) ||
             curve.isKindOf(ZmGeEntityKind::kEllipArc3d)) {
    AddConicArc(static_cast<const ZmGeConicArc<3>&>(curve), direction, extent);
  } else {
    // Turned so that the direction becomes Z, the curve's box gives its extent.
    const ZmGeMatrix3d toward = ZmGePlane(ZmGePoint3d::kOrigin, direction).worldToPlane();
    // Turned as a copy, since the shape still owns the original curve.
    std::unique_ptr<ZmGeCurve3d> turned = curve.clone();
    turned->transformBy(toward);
    const ZmGeBoundBlock3d box = turned->orthoBoundBlock();
    extent.Add(box.minPoint.z);
    extent.Add(box.maxPoint.z);
  }
}

// A shape's faces are ruled or round: a ruled one reaches no further along a direction than its
// edges, and a round one no further than its box.
Extent ExtentOf(const MIxShape& shape, const ZmGeVector3d& direction) {
  Extent extent;
  for (std::size_t index = 0; index < shape.Size(); ++index) {
    const MIxElement& element = shape[index];
    if (const auto* curve = std::get_if<MIxElement::Curve>(&element.geometry)) {
      AddCurve(**curve, direction, extent);
    } else if (const auto* point = std::get_if<ZmGePoint3d>(&element.geometry)) {
      extent.Add(point->fromOrigin().dot(direction));
    } else {
      // What is neither a curve nor a point adds the box of its bulge; an empty box adds nothing.
      AddBox(MIxBulgeOf(element), direction, extent);
    }
  }
  return extent;
}

// The directions worth trying to separate two shapes along: from one's middle to the other's,
// and the normals of the flat faces of each.
std::vector<ZmGeVector3d> SeparatingCandidates(const MIxShape& first, const ZmGeBoundBlock3d& one,
                                               const MIxShape& second,
                                               const ZmGeBoundBlock3d& other) {
  // Bounds the work for shapes with many flat faces. Leaving normals out can only miss a gap,
  // never invent one.
  constexpr std::size_t kMostNormals = 16;
  std::vector<ZmGeVector3d> directions;
  const ZmGeVector3d between = other.center() - one.center();
  // Shapes with the same middle give no direction between them, and only the normals remain.
  if (between.isDirection()) {
    directions.push_back(between.normalized());
  }
  for (const MIxShape* shape : {&first, &second}) {
    std::size_t found = 0;
    for (const std::size_t face : shape->Related(MIxShape::kBodyIndex, MIxKind::kFace)) {
      const auto* plane = std::get_if<ZmGePlane>(&(*shape)[face].geometry);
      if (!plane || found == kMostNormals) {
        continue;
      }
      const ZmGeVector3d normal = plane->normal();
      // Opposite normals measure the same gap, so the two sides of a slab need one entry. Only a
      // normal that is added counts toward the limit.
      const bool known = std::ranges::any_of(directions, [&](const ZmGeVector3d& direction) {
        return direction.isParallelTo(normal);
      });
      if (!known) {
        directions.push_back(normal);
        ++found;
      }
    }
  }
  return directions;
}

bool AreApart(const MIxShape& first, const ZmGeBoundBlock3d& one, const MIxShape& second,
              const ZmGeBoundBlock3d& other) {
  ZmGeBoundBlock3d widened = one;
  if (!widened.swell(Gap()).overlaps(other)) {
    return true;
  }
  // One direction with a gap proves the shapes apart. Failing on all of them proves nothing, as
  // two shapes can be separable only along a direction not listed here; the pair is then reported
  // as not apart.
  for (const ZmGeVector3d& direction : SeparatingCandidates(first, one, second, other)) {
    if (ExtentOf(first, direction).IsApartFrom(ExtentOf(second, direction))) {
      return true;
    }
  }
  return false;
}

using Cell = std::array<std::int64_t, 3>;

// The boxes sit in a grid of cells as wide as a typical box, so that only the shapes of one cell
// are compared; a box that spans many cells is compared with all the others instead.
class Grid {
 public:
  explicit Grid(const std::vector<ZmGeBoundBlock3d>& boxes) {
    std::vector<double> widths;
    for (const ZmGeBoundBlock3d& box : boxes) {
      if (!box.isEmpty()) {
        const ZmGeVector3d size = box.maxPoint - box.minPoint;
        widths.push_back(std::max({size.x, size.y, size.z}));
      }
    }
    if (!widths.empty()) {
      // The median keeps one huge box from stretching the cells: widths 1, 2 and 100 give 2, where
      // the mean would be about 34.
      std::ranges::nth_element(widths, widths.begin() + widths.size() / 2);
      // The lower bound keeps the width above zero for point-like boxes, because CellOf divides by
      // it.
      width_ = std::max(widths[widths.size() / 2], 1e3 * Gap());
    }
  }

  double Width() const { return width_; }

  std::int64_t CellOf(double coordinate) const {
    // Rounding down keeps the cells equally wide on both sides of zero: with width 2, the
    // coordinate 1 is in cell 0 and -1 in cell -1.
    return static_cast<std::int64_t>(std::floor(coordinate / width_));
  }
  Cell LowCell(const ZmGeBoundBlock3d& box) const {
    return {CellOf(box.minPoint.x), CellOf(box.minPoint.y), CellOf(box.minPoint.z)};
  }
  Cell HighCell(const ZmGeBoundBlock3d& box) const {
    return {CellOf(box.maxPoint.x), CellOf(box.maxPoint.y), CellOf(box.maxPoint.z)};
  }

 private:
  double width_ = 1;
};

}  // namespace

bool MIxLieApart(std::span<const MIxShape* const> shapes) {
  constexpr std::int64_t kMostCells = 64;
  std::vector<ZmGeBoundBlock3d> boxes;
  boxes.reserve(shapes.size());
  for (const MIxShape* shape : shapes) {
    ZmGeBoundBlock3d box = shape->Bounds();
    // Boxes grow by the tolerance before they are placed, so two shapes closer than that share a
    // cell even across a cell border. Empty boxes stay empty and are skipped below.
    if (!box.isEmpty()) {
      box.swell(Gap());
    }
    boxes.push_back(box);
  }
  const Grid grid(boxes);
  std::map<Cell, std::vector<std::size_t>> cells;
  std::vector<std::size_t> wide;
  const auto apart = [&](std::size_t first, std::size_t second) {
    return AreApart(*shapes[first], boxes[first], *shapes[second], boxes[second]);
  };
  for (std::size_t index = 0; index < shapes.size(); ++index) {
    const ZmGeBoundBlock3d& box = boxes[index];
    if (box.isEmpty()) {
      continue;
    }
    const Cell low = grid.LowCell(box);
    const Cell high = grid.HighCell(box);
    std::int64_t count = 1;
    for (int axis = 0; axis < 3; ++axis) {
      // Capping an axis at 65 keeps the product from overflowing, and one capped axis already
      // exceeds the limit. A span of 2 by 3 by 1 cells counts 6 and is entered in the grid; 5 by 5
      // by 3 counts 75 and goes to the wide list.
      count *= std::min(high[axis] - low[axis] + 1, kMostCells + 1);
    }
    if (count > kMostCells) {
      wide.push_back(index);
      continue;
    }
    for (std::int64_t x = low[0]; x <= high[0]; ++x) {
      for (std::int64_t y = low[1]; y <= high[1]; ++y) {
        for (std::int64_t z = low[2]; z <= high[2]; ++z) {
          std::vector<std::size_t>& members = cells[{x, y, z}];
          for (const std::size_t other : members) {
            // A pair that shares several cells is compared in the first of them only.
            const Cell shared = grid.LowCell(boxes[other]);
            // The first common cell has the greater of the two low cells on each axis: low cells
            // (0,2,0) and (1,0,0) meet first in (1,2,0).
            const bool first = std::max(shared[0], low[0]) == x &&
                               std::max(shared[1], low[1]) == y && std::max(shared[2], low[2]) == z;
            if (first && !apart(index, other)) {
              return false;
            }
          }
          // Added after the comparison, so a shape is never compared with itself.
          members.push_back(index);
        }
      }
    }
  }
  // Wide shapes are in no cell, so each is compared here with every shape that has a box, except
  // itself and the wide ones before it, whose turn covered the pair.
  for (std::size_t number = 0; number < wide.size(); ++number) {
    for (std::size_t other = 0; other < shapes.size(); ++other) {
      const bool comparedAlready = std::ranges::find(wide.begin(), wide.begin() + number + 1,
                                                     other) != wide.begin() + number + 1;
      if (!comparedAlready && !boxes[other].isEmpty() && !apart(wide[number], other)) {
        return false;
      }
    }
  }
  return true;
}

std::optional<MIxShape> MIxJoinApart(std::span<const MIxShape* const> solids) {
  // Joining is refused for an empty list, for a shape without volume moments and for shapes not
  // proven apart. The cheaper checks come first.
  if (solids.empty() ||
      std::ranges::any_of(solids, [](const MIxShape* solid) { return !solid->VolumeMoments(); }) ||
      !MIxLieApart(solids)) {
    return std::nullopt;
  }
  MIxShape joined = *solids.front();
  // AddApart relies on the check above: the shapes are put side by side, with no intersection
  // worked out.
  for (const MIxShape* solid : solids.subspan(1)) {
    joined.AddApart(*solid);
  }
  return joined;
}

std::optional<MIxShape> MIxJoinCopies(const MIxShape& solid, std::span<const MIxShape* const> seeds,
                                      std::span<const ZmGeMatrix3d> motions) {
  std::vector<MIxShape> copies;
  copies.reserve(seeds.size() * motions.size());
  for (const ZmGeMatrix3d& motion : motions) {
    for (const MIxShape* seed : seeds) {
      std::optional<MIxShape> copy = seed->RigidImage(motion);
      if (!copy) {
        return std::nullopt;
      }
      copies.push_back(std::move(*copy));
    }
  }
  // Pointers into the copies are taken only now that the vector is complete; adding a copy later
  // could move them. The solid comes first and so becomes the base of the joined shape.
  std::vector<const MIxShape*> all{&solid};
  all.reserve(copies.size() + 1);
  for (const MIxShape& copy : copies) {
    all.push_back(&copy);
  }
  return MIxJoinApart(all);
}
