#include "modelquery/hole_cut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ranges>
#include <unordered_map>

#include "geomlib/angle.h"
#include "geomlib/circ_arc.h"
#include "geomlib/loop.h"
#include "geomlib/projection.h"

namespace {

using Index = MIxShape::Index;

constexpr double kTol = 1e-9;
constexpr ZmGeTol kAlong(0, 1e-9);

// A stretch of the solid of revolution, from one distance along the axis to another, over which
// the radius runs straight from one value to the other.
struct Piece {
  double from;
  double to;
  double startRadius;
  double endRadius;
  NMxRole role;  // Side for the walls, the mouth's and that of full diameter; end for the point.
};

// The pieces of a hole, mouth, wall and point, held in place: a plate of many holes is cut
// again after every edit.
class Pieces {
 public:
  void push_back(const Piece& piece) { pieces_.at(count_++) = piece; }
  const Piece& front() const { return pieces_.front(); }
  const Piece& back() const { return pieces_[count_ - 1]; }
  const Piece& operator[](std::size_t index) const { return pieces_[index]; }
  std::size_t size() const { return count_; }
  const Piece* begin() const { return pieces_.data(); }
  const Piece* end() const { return pieces_.data() + count_; }

 private:
  std::array<Piece, 3> pieces_ = {};
  std::size_t count_ = 0;
};

// A hole at one of its centres.
struct Drill {
  std::size_t hole = 0;
  std::uint32_t number = 0;  // Among the centres of its hole, from 1.
  ZmGePoint3d center = {};
  ZmGeVector3d axis = {};  // Into the solid.
  Index entry = 0;
  std::optional<Index> exit = {};  // The face through which it leaves, where it does.
  Pieces pieces = {};
  double depth = 0;  // To the end of the full diameter.
  double reach = 0;  // To its deepest point.
  double widest = 0;
  bool cut = false;
  ZmGeBoundBlock3d box = {};
  Index entryEdge = 0;
  Index exitEdge = 0;
};

// Where a drill stands across the direction of its line, how far it reaches along it, and the
// cell of the grid that it falls in.
struct Spot {
  double x, y, low, high;
  long long column, row;
};

// The first drills, all along one line and no wider than the widest of them, as they were kept
// apart in a grid: where each stands, and which stand in each cell, by its key.
struct DrillGrid {
  std::array<long long, 3> line = {};
  double widest = 0;
  std::vector<Spot> spots;
  std::unordered_multimap<long long, std::size_t> cells;
};

}  // namespace

struct MIxDrilling {
  std::vector<Drill> drills;
  DrillGrid grid;      // Of the drills, where a hole was cut into the shape of those before.
  MIxMoments removed;  // What the drills take of the solid, in their order.
  std::vector<MIxShape::Index> moved;  // Where each element of the solid stands in the shape.
  std::size_t holes = 0;
};

namespace {

// A face of the solid, as far as drilling needs it.
struct FaceView {
  Index index = 0;
  const ZmGePlane* plane = nullptr;
  ZmGeMatrix3d toPlane = {};
  std::vector<ZmGeLoop2d> loops = {};  // In the coordinates of the plane.
  // The corners of each loop, when all its loops are straight, in the same coordinates.
  std::optional<std::vector<std::vector<ZmGePoint2d>>> polygons = {};
  std::vector<const ZmGeCurve3d*> edges = {};
  ZmGeBoundBlock3d box = {};
};

double Lateral(double startRadius, double endRadius, double length) {
  return kPi * (startRadius + endRadius) * std::hypot(endRadius - startRadius, length);
}

// The loops of a planar face as curves in its plane, each running on from the one before.
std::vector<ZmGeLoop2d> FlatLoops(const MIxShape& solid, const MIxElement& face,
                                  const ZmGePlane& plane) {
  const ZmGeMatrix3d toPlane = plane.worldToPlane();
  std::vector<ZmGeLoop2d> loops;
  for (const Index loopIndex : face.parts) {
    std::vector<std::unique_ptr<ZmGeCurve2d>> curves;
    for (const Index edge : solid[loopIndex].parts) {
      const auto* curve = std::get_if<MIxElement::Curve>(&solid[edge].geometry);
      if (!curve) {
        continue;
      }
      std::unique_ptr<ZmGeCurve3d> moved = (*curve)->clone();
      moved->transformBy(toPlane);
      if (std::unique_ptr<ZmGeCurve2d> flat = ZmGeFlatten(*moved)) {
        curves.push_back(std::move(flat));
      }
    }
    // Edges keep the direction in which they were made; the turn about a point needs a chain.
    auto meets = [](const ZmGePoint2d& a, const ZmGePoint2d& b) { return a.distanceTo(b) < 1e-7; };
    if (curves.size() > 1 && !meets(curves[0]->endPoint(), curves[1]->startPoint()) &&
        !meets(curves[0]->endPoint(), curves[1]->endPoint())) {
      curves[0]->reverseParam();
    }
    for (std::size_t number = 1; number < curves.size(); ++number) {
      if (!meets(curves[number - 1]->endPoint(), curves[number]->startPoint())) {
        curves[number]->reverseParam();
      }
    }
    ZmGeLoop2d loop;
    for (auto& curve : curves) {
      loop.append(std::move(curve));
    }
    loops.push_back(std::move(loop));
  }
  return loops;
}

// The corners of loops of straight edges; nothing when an edge is curved.
std::optional<std::vector<std::vector<ZmGePoint2d>>> Polygons(
    const std::vector<ZmGeLoop2d>& loops) {
  std::vector<std::vector<ZmGePoint2d>> polygons;
  for (const ZmGeLoop2d& loop : loops) {
    std::vector<ZmGePoint2d>& corners = polygons.emplace_back();
    for (const auto& curve : loop.curves()) {
      if (!curve->isKindOf(ZmGeEntityKind::kLineSeg2d)) {
        return std::nullopt;
      }
      corners.push_back(curve->startPoint());
    }
  }
  return polygons;
}

// Whether a ray from the point along X crosses the polygon's sides an odd number of times.
bool OddlyCrossed(const std::vector<ZmGePoint2d>& corners, const ZmGePoint2d& point) {
  bool odd = false;
  for (std::size_t number = 0; number < corners.size(); ++number) {
    const ZmGePoint2d& a = corners[number];
    const ZmGePoint2d& b = corners[(number + 1) % corners.size()];
    if ((a.y > point.y) != (b.y > point.y) &&
        point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
      odd = !odd;
    }
  }
  return odd;
}

bool Inside(const FaceView& face, const ZmGePoint3d& point) {
  const ZmGePoint3d local = face.toPlane * point;
  const ZmGePoint2d flat(local.x, local.y);
  // A face of straight edges, the most common by far, is tested without turning angles.
  if (face.polygons) {
    const auto enclosing = std::ranges::count_if(
        *face.polygons, [&](const auto& corners) { return OddlyCrossed(corners, flat); });
    return enclosing % 2 == 1;
  }
  const auto enclosing = std::ranges::count_if(
      face.loops, [&](const ZmGeLoop2d& loop) { return loop.encloses(flat); });
  return enclosing % 2 == 1;
}

// What drilling needs of a planar face of the solid: its plane and its loops in that plane.
void ViewPlane(const MIxShape& solid, const MIxElement& face, const ZmGePlane& plane,
               FaceView& view) {
  view.plane = &plane;
  view.toPlane = plane.worldToPlane();
  view.loops = FlatLoops(solid, face, plane);
  view.polygons = Polygons(view.loops);
}

ZmGeBoundBlock3d DiscBox(const ZmGePoint3d& center, const ZmGeVector3d& axis, double radius) {
  ZmGeBoundBlock3d box;
  box.add(center);
  ZmGeVector3d reach;
  for (int coordinate = 0; coordinate < 3; ++coordinate) {
    reach[coordinate] = radius * std::sqrt(std::max(0.0, 1 - axis[coordinate] * axis[coordinate]));
  }
  box.add(center + reach).add(center - reach);
  return box;
}

// Geometry of one kind for many elements, made in blocks that they share rather than one by one.
// The blocks are small enough for the heap to hand out again the memory of those let go.
template <class Geometry>
class GeometryBlocks {
 public:
  template <class... Arguments>
  std::shared_ptr<const Geometry> Make(Arguments&&... arguments) {
    // A block never grows, since its elements point into it.
    if (!block_ || block_->size() == block_->capacity()) {
      block_ = std::make_shared<std::vector<Geometry>>();
      block_->reserve(kBlock);
    }
    block_->emplace_back(std::forward<Arguments>(arguments)...);
    return std::shared_ptr<const Geometry>(block_, &block_->back());
  }

 private:
  static constexpr std::size_t kBlock = 64;

  std::shared_ptr<std::vector<Geometry>> block_;
};

// The drills of the last cut on this thread, kept for their memory, as the room keeps that of
// the shape.
std::vector<Drill>& SpareDrills() {
  thread_local std::vector<Drill> spare;
  return spare;
}

class Cutter {
 public:
  Cutter(const MIxShape& solid, std::span<const MIxHole> holes, MIxShape room)
      : solid_(solid), holes_(holes), room_(std::move(room)) {}

  MIxHoleCut Run() && {
    grid_ = {};
    ViewFaces();
    drills_ = std::move(SpareDrills());
    drills_.clear();
    std::size_t centers = 0;
    for (const MIxHole& hole : holes_) {
      centers += hole.centers.size();
    }
    drills_.reserve(centers);
    for (std::size_t hole = 0; hole < holes_.size(); ++hole) {
      AddDrills(hole);
    }
    KeepApart();
    MIxHoleCut result;
    result.depths.assign(holes_.size(), std::nullopt);
    std::vector<bool> whole(holes_.size(), true);
    for (const Drill& drill : drills_) {
      whole[drill.hole] = whole[drill.hole] && drill.cut;
    }
    for (auto drill = drills_.rbegin(); drill != drills_.rend(); ++drill) {
      if (whole[drill->hole]) {
        result.depths[drill->hole] = drill->depth;
      }
    }
    const bool allCut = std::ranges::all_of(drills_, &Drill::cut);
    if (allCut && solid_.VolumeMoments()) {
      result.shape = Rebuild();
      result.drilling = Kept(std::make_shared<MIxDrilling>());
      return result;
    }
    SpareDrills() = std::move(drills_);
    return result;
  }

  MIxHoleCut OneMore(MIxHoleCut earlier) && {
    std::shared_ptr<MIxDrilling> drilling = std::move(earlier.drilling);
    if (!earlier.shape || !drilling || holes_.empty() || drilling->holes + 1 != holes_.size() ||
        !solid_.VolumeMoments()) {
      return std::move(*this).Anew(std::move(earlier));
    }
    const bool own = drilling.use_count() == 1;
    drills_ = own ? std::move(drilling->drills) : drilling->drills;
    grid_ = own ? std::move(drilling->grid) : drilling->grid;
    ViewFaces();
    const std::size_t first = drills_.size();
    AddDrills(holes_.size() - 1);
    // Every hole before was cut, so the last one meets another where any is left uncut.
    if (std::ranges::all_of(std::span(drills_).subspan(first), &Drill::cut)) {
      KeepApartFrom(first);
    }
    if (!std::ranges::all_of(drills_, &Drill::cut)) {
      drills_.clear();
      return std::move(*this).Anew(std::move(earlier));
    }
    removed_ = drilling->removed;
    moved_ = own ? std::move(drilling->moved) : drilling->moved;
    MIxHoleCut result;
    result.depths = std::move(earlier.depths);
    result.depths.push_back(first < drills_.size() ? std::optional(drills_[first].depth)
                                                   : std::nullopt);
    result.shape = Extend(std::move(*earlier.shape), first);
    result.drilling = Kept(own ? std::move(drilling) : std::make_shared<MIxDrilling>());
    return result;
  }

 private:
  void ViewFaces() {
    const std::vector<Index> faces = solid_.Related(MIxShape::kBodyIndex, MIxKind::kFace);
    const ZmGeBoundBlock3d whole = solid_.Bounds();
    for (const Index index : faces) {
      const MIxElement& element = solid_[index];
      FaceView view{.index = index};
      for (const Index edge : solid_.Related(index, MIxKind::kEdge)) {
        if (const auto* curve = std::get_if<MIxElement::Curve>(&solid_[edge].geometry)) {
          view.edges.push_back(curve->get());
          view.box.add((*curve)->orthoBoundBlock());
        } else {
          view.box.add(MIxBulgeOf(solid_[edge]));
        }
      }
      // A face that stands for a surface of no closed form reaches as far as it says.
      if (std::holds_alternative<std::monostate>(element.geometry)) {
        view.box.add(MIxBulgeOf(element));
      }
      if (view.edges.empty()) {
        view.box = whole;
      }
      if (const auto* plane = std::get_if<ZmGePlane>(&element.geometry)) {
        ViewPlane(solid_, element, *plane, view);
      }
      faces_.push_back(std::move(view));
    }
  }

  // The entry face, the axis and the face through which the axis leaves.
  bool Place(Drill& drill) {
    const MIxHole& hole = holes_[drill.hole];
    const FaceView* entry = nullptr;
    for (const FaceView& face : faces_) {
      if (face.plane && std::abs(face.plane->heightOf(drill.center)) <= kTol &&
          Inside(face, drill.center)) {
        entry = &face;
        break;
      }
    }
    if (!entry) {
      return false;
    }
    drill.entry = entry->index;
    drill.axis = -entry->plane->normal();
    if (hole.direction &&
        !(hole.direction->isDirection() && hole.direction->isParallelTo(drill.axis, kAlong))) {
      return false;
    }
    double nearest = std::numeric_limits<double>::infinity();
    for (const FaceView& face : faces_) {
      if (!face.plane || !face.plane->normal().isEqualTo(drill.axis, kAlong)) {
        continue;
      }
      const double height = -face.plane->heightOf(drill.center);
      if (height > kTol && height < nearest && Inside(face, drill.center + drill.axis * height)) {
        nearest = height;
        drill.exit = face.index;
      }
    }
    if (!drill.exit) {
      return false;
    }
    return Depth(drill, nearest);
  }

  bool Depth(Drill& drill, double thickness) {
    const MIxHole& hole = holes_[drill.hole];
    switch (hole.end) {
      case MIxHoleEnd::kThroughAll:
        drill.depth = thickness;
        break;
      case MIxHoleEnd::kDistance:
        drill.depth = hole.depth;
        break;
      case MIxHoleEnd::kToPlane:
        if (!hole.toPlane.isValid() || !hole.toPlane.normal().isParallelTo(drill.axis)) {
          return false;
        }
        drill.depth = (hole.toPlane.pointOnPlane() - drill.center).dot(drill.axis);
        break;
    }
    if (!(drill.depth > kTol) || drill.depth > thickness + kTol) {
      return false;
    }
    const bool throughAll = hole.end == MIxHoleEnd::kThroughAll;
    const bool onExit = std::abs(drill.depth - thickness) <= kTol;
    if (onExit) {
      drill.depth = thickness;
    }
    drill.reach = drill.depth;
    if (!throughAll && hole.pointAngle) {
      const double angle = *hole.pointAngle;
      if (!(angle > 0 && angle < kPi)) {
        return false;
      }
      drill.reach += hole.radius / std::tan(angle / 2);
      // A point that reaches the far face would pierce it.
      if (!(drill.reach < thickness - kTol)) {
        return false;
      }
    } else if (!onExit) {
      drill.exit.reset();
    }
    if (hole.pointAngle && !throughAll) {
      drill.exit.reset();
    }
    return true;
  }

  bool Shape(Drill& drill) {
    const MIxHole& hole = holes_[drill.hole];
    const double radius = hole.radius;
    if (!ZmGeIsSize(radius)) {
      return false;
    }
    double wallFrom = 0;
    if (hole.mouth != MIxHoleMouth::kPlain) {
      const double mouth = hole.mouthRadius;
      if (!(mouth > radius + kTol) || !std::isfinite(mouth)) {
        return false;
      }
      if (hole.mouth == MIxHoleMouth::kBore) {
        wallFrom = hole.mouthDepth;
        if (!(wallFrom > kTol)) {
          return false;
        }
        drill.pieces.push_back({0, wallFrom, mouth, mouth, NMxRole::kSide});
      } else {
        if (!(hole.mouthAngle > 0 && hole.mouthAngle < kPi)) {
          return false;
        }
        wallFrom = (mouth - radius) / std::tan(hole.mouthAngle / 2);
        drill.pieces.push_back({0, wallFrom, mouth, radius, NMxRole::kSide});
      }
      if (!(wallFrom < drill.depth - kTol)) {
        return false;
      }
    }
    drill.pieces.push_back({wallFrom, drill.depth, radius, radius, NMxRole::kSide});
    if (drill.reach > drill.depth) {
      drill.pieces.push_back({drill.depth, drill.reach, radius, 0, NMxRole::kEnd});
    }
    drill.widest = std::max(radius, hole.mouth == MIxHoleMouth::kPlain ? 0 : hole.mouthRadius);
    drill.box =
        DiscBox(drill.center, drill.axis, drill.widest)
            .add(DiscBox(drill.center + drill.axis * drill.reach, drill.axis, drill.widest));
    return true;
  }

  // Whether the solid of revolution stays clear of every face but the one that it enters and
  // the one on which it ends.
  bool Clear(const Drill& drill) const {
    const FaceView& entry = *std::ranges::find(faces_, drill.entry, &FaceView::index);
    for (const ZmGeCurve3d* edge : entry.edges) {
      if (!(edge->distanceTo(drill.center) > drill.widest + kTol)) {
        return false;
      }
    }
    for (const FaceView& face : faces_) {
      if (face.index == drill.entry || face.index == drill.exit || !face.box.overlaps(drill.box)) {
        continue;
      }
      if (face.plane) {
        const ZmGeVector3d normal = face.plane->normal();
        if (normal.isPerpendicularTo(drill.axis, kAlong)) {
          if (std::abs(face.plane->heightOf(drill.center)) > drill.widest + kTol) {
            continue;
          }
        } else if (normal.isParallelTo(drill.axis, kAlong)) {
          const double height = (face.plane->pointOnPlane() - drill.center).dot(drill.axis);
          if (height <= kTol || height > drill.reach + kTol) {
            continue;
          }
        }
        return false;
      }
      const auto* round = std::get_if<MIxElement::RoundSurface>(&solid_[face.index].geometry);
      if (round && (*round)->isKindOf(ZmGeEntityKind::kCylinder) &&
          (*round)->axisOfSymmetry().isParallelTo(drill.axis, kAlong)) {
        const auto& cylinder = static_cast<const ZmGeCylinder&>(**round);
        const double apart = cylinder.axis().distanceTo(drill.center);
        if (apart + drill.widest < cylinder.radius() - kTol ||
            apart > cylinder.radius() + drill.widest + kTol) {
          continue;
        }
      }
      return false;
    }
    return true;
  }

  // The line of directions that a drill is drilled along, one way or the other.
  static std::array<long long, 3> LineOf(const Drill& drill) {
    ZmGeVector3d direction = drill.axis;
    const bool flip = direction.x < -kTol ||
                      (std::abs(direction.x) <= kTol &&
                       (direction.y < -kTol || (std::abs(direction.y) <= kTol && direction.z < 0)));
    if (flip) {
      direction = -direction;
    }
    return {std::llround(direction.x * 1e8), std::llround(direction.y * 1e8),
            std::llround(direction.z * 1e8)};
  }

  // No two holes meet: those drilled along one line of directions are sorted into a grid across
  // that direction, and the others are tested by their boxes as they come along X.
  void KeepApart() {
    std::map<std::array<long long, 3>, std::vector<std::size_t>> groups;
    for (std::size_t number = 0; number < drills_.size(); ++number) {
      const Drill& drill = drills_[number];
      if (!drill.cut) {
        continue;
      }
      groups[LineOf(drill)].push_back(number);
    }
    for (const auto& [key, members] : groups) {
      KeepApartAlong(members);
    }
    if (groups.size() > 1) {
      KeepApartAcross(groups);
    }
  }

  static Spot SpotOf(const Drill& drill, const ZmGeVector3d& direction, const ZmGePlane& across,
                     double cell) {
    const ZmGeVector3d offset = drill.center - ZmGePoint3d();
    const double start = offset.dot(direction);
    const double end = start + drill.reach * drill.axis.dot(direction);
    const double x = offset.dot(across.xAxis());
    const double y = offset.dot(across.yAxis());
    return {x,
            y,
            std::min(start, end),
            std::max(start, end),
            std::llround(std::floor(x / cell)),
            std::llround(std::floor(y / cell))};
  }

  static long long CellKey(long long column, long long row) { return column * 0x100000LL + row; }

  // Two drills along one line meet where they are close across it and reach the same levels.
  static void Part(const Spot& spot, const Spot& neighbour, Drill& first, Drill& second) {
    const bool close = std::hypot(spot.x - neighbour.x, spot.y - neighbour.y) <=
                       first.widest + second.widest + kTol;
    const bool level = spot.low <= neighbour.high + kTol && neighbour.low <= spot.high + kTol;
    if (close && level) {
      first.cut = second.cut = false;
    }
  }

  void KeepApartAlong(const std::vector<std::size_t>& members) {
    const ZmGeVector3d direction = drills_[members.front()].axis;
    const ZmGePlane across(ZmGePoint3d(), direction);
    double widest = 0;
    for (const std::size_t member : members) {
      widest = std::max(widest, drills_[member].widest);
    }
    const double cell = 2 * widest + kTol;
    std::vector<Spot> spots;
    spots.reserve(members.size());
    // The cell of each, then its place: sorted once, so that a cell's members stand together.
    std::vector<std::pair<long long, std::size_t>> grid;
    grid.reserve(members.size());
    for (std::size_t place = 0; place < members.size(); ++place) {
      spots.push_back(SpotOf(drills_[members[place]], direction, across, cell));
      grid.emplace_back(CellKey(spots.back().column, spots.back().row), place);
    }
    std::ranges::sort(grid);
    for (std::size_t place = 0; place < members.size(); ++place) {
      const Spot& spot = spots[place];
      for (long long dx = -1; dx <= 1; ++dx) {
        for (long long dy = -1; dy <= 1; ++dy) {
          const auto found =
              std::ranges::equal_range(grid, CellKey(spot.column + dx, spot.row + dy), {},
                                       &std::pair<long long, std::size_t>::first);
          for (const std::size_t other : found | std::views::values) {
            if (other > place) {
              Part(spot, spots[other], drills_[members[place]], drills_[members[other]]);
            }
          }
        }
      }
    }
  }

  // The drills from `first` on kept apart from those before, which are apart from one another,
  // and from each other. Where all lie along one line and the new ones are no wider than the
  // widest before, the grid is the one that those before were kept apart in, and only the pairs
  // with a new drill are tested, as the grid tests them; otherwise all are tested again. The grid
  // is kept with the drills, so that a hole more finds those before in it without placing each.
  void KeepApartFrom(std::size_t first) {
    if (first == 0 || grid_.spots.size() != first) {
      grid_ = {};
      double widest = 0;
      const auto line = LineOf(drills_.front());
      for (std::size_t number = 0; number < first; ++number) {
        if (!drills_[number].cut || LineOf(drills_[number]) != line) {
          KeepApart();
          return;
        }
        widest = std::max(widest, drills_[number].widest);
      }
      grid_.line = line;
      grid_.widest = widest;
      // Those before are apart from one another already.
      AddToGrid(0, first, false);
    }
    for (std::size_t number = first; number < drills_.size(); ++number) {
      const Drill& drill = drills_[number];
      if (!drill.cut || LineOf(drill) != grid_.line || drill.widest > grid_.widest) {
        grid_ = {};
        KeepApart();
        return;
      }
    }
    AddToGrid(first, drills_.size(), true);
  }

  // Places the drills in the grid one by one, each kept apart, where it is to be, from those
  // placed before it.
  void AddToGrid(std::size_t first, std::size_t end, bool keepApart) {
    const ZmGeVector3d direction = drills_.front().axis;
    const ZmGePlane across(ZmGePoint3d(), direction);
    const double cell = 2 * grid_.widest + kTol;
    for (std::size_t later = first; later < end; ++later) {
      const Spot spot = SpotOf(drills_[later], direction, across, cell);
      for (long long dx = -1; dx <= 1 && keepApart; ++dx) {
        for (long long dy = -1; dy <= 1; ++dy) {
          const auto [from, to] = grid_.cells.equal_range(CellKey(spot.column + dx, spot.row + dy));
          for (auto placed = from; placed != to; ++placed) {
            const std::size_t place = placed->second;
            Part(grid_.spots[place], spot, drills_[place], drills_[later]);
          }
        }
      }
      grid_.spots.push_back(spot);
      grid_.cells.emplace(CellKey(spot.column, spot.row), later);
    }
  }

  void KeepApartAcross(const std::map<std::array<long long, 3>, std::vector<std::size_t>>& groups) {
    std::vector<std::pair<std::size_t, std::size_t>> order;  // Drill, group.
    std::size_t group = 0;
    for (const auto& [key, members] : groups) {
      for (const std::size_t member : members) {
        order.emplace_back(member, group);
      }
      ++group;
    }
    std::ranges::sort(order, {},
                      [&](const auto& entry) { return drills_[entry.first].box.minPoint.x; });
    std::vector<std::pair<std::size_t, std::size_t>> active;
    for (const auto& entry : order) {
      Drill& drill = drills_[entry.first];
      std::erase_if(active, [&](const auto& other) {
        return drills_[other.first].box.maxPoint.x < drill.box.minPoint.x;
      });
      for (const auto& other : active) {
        Drill& met = drills_[other.first];
        if (other.second != entry.second && met.box.overlaps(drill.box)) {
          drill.cut = met.cut = false;
        }
      }
      active.push_back(entry);
    }
  }

  NMxName Name(const Drill& drill, NMxRole role, std::uint32_t slot) const {
    return {holes_[drill.hole].feature, role, drill.number * 16 + slot};
  }

  Index AddCircle(MIxShape& shape, const NMxName& name, const Drill& drill, double at,
                  double radius) {
    auto circle = circles_.Make(drill.center + drill.axis * at, drill.axis, radius);
    const Index vertex = shape.Add({MIxKind::kVertex, name, {}, circle->startPoint()});
    return shape.Add({MIxKind::kEdge, name, {vertex, vertex}, std::move(circle)});
  }

  Index AddLoop(MIxShape& shape, const NMxName& name, Index edge) const {
    return shape.Add({MIxKind::kLoop, name, {edge}});
  }

  // A drill at each centre of the hole, placed, shaped and found clear of the solid's faces.
  void AddDrills(std::size_t hole) {
    std::uint32_t number = 0;
    for (const ZmGePoint3d& center : holes_[hole].centers) {
      Drill drill{.hole = hole, .number = ++number, .center = center};
      drill.cut = Place(drill) && Shape(drill) && Clear(drill);
      drills_.push_back(std::move(drill));
    }
  }

  // All the holes cut from the solid, in the memory of the shape cut before.
  MIxHoleCut Anew(MIxHoleCut earlier) && {
    if (earlier.shape) {
      room_ = std::move(*earlier.shape);
    }
    faces_.clear();
    return std::move(*this).Run();
  }

  std::shared_ptr<MIxDrilling> Kept(std::shared_ptr<MIxDrilling> drilling) {
    drilling->drills = std::move(drills_);
    drilling->grid = std::move(grid_);
    drilling->removed = removed_;
    drilling->moved = std::move(moved_);
    drilling->holes = holes_.size();
    return drilling;
  }

  // The elements of the rim where a drill enters or leaves a face, the first of which is to stand
  // at `vertex`: its vertex, its circle (at `vertex + kRimEdge`) and the loop of that circle (at
  // `vertex + kRimLoop`).
  static constexpr Index kRimEdge = 1;
  static constexpr Index kRimLoop = 2;
  static constexpr Index kRimElements = 3;

  std::array<MIxElement, kRimElements> Rim(const NMxName& name, const Drill& drill, double at,
                                           double radius, Index vertex) {
    auto circle = circles_.Make(drill.center + drill.axis * at, drill.axis, radius);
    const ZmGePoint3d start = circle->startPoint();
    return {MIxElement{MIxKind::kVertex, name, {}, start},
            MIxElement{MIxKind::kEdge, name, {vertex, vertex}, std::move(circle)},
            MIxElement{MIxKind::kLoop, name, {vertex + kRimEdge}}};
  }

  double RimRadius(const Drill& drill, bool leaving) const {
    return leaving ? drill.pieces.back().endRadius : drill.pieces.front().startRadius;
  }

  // The drills from `first` on cut into the shape of those before them: each rim is put in before
  // its face, after those of the drills before, and the walls follow all else, as when all are cut
  // at once.
  MIxShape Extend(MIxShape shape, std::size_t first) {
    struct Placed {
      Index place;
      Drill* drill;
      bool leaving;
    };
    std::vector<Placed> rims;
    for (std::size_t number = first; number < drills_.size(); ++number) {
      Drill& drill = drills_[number];
      rims.push_back({moved_[drill.entry], &drill, false});
      if (drill.exit) {
        rims.push_back({moved_[*drill.exit], &drill, true});
      }
    }
    std::ranges::stable_sort(rims, {}, &Placed::place);
    std::vector<std::pair<Index, MIxElement>> placed;
    placed.reserve(kRimElements * rims.size());
    std::vector<Index> places;
    for (std::size_t number = 0; number < rims.size(); ++number) {
      const auto& [place, drill, leaving] = rims[number];
      const Index vertex = place + kRimElements * number;
      const NMxName name = Name(*drill, leaving ? NMxRole::kEnd : NMxRole::kStart, 0);
      const double at = leaving ? drill->depth : 0;
      for (MIxElement& element : Rim(name, *drill, at, RimRadius(*drill, leaving), vertex)) {
        placed.emplace_back(place, std::move(element));
        places.push_back(place);
      }
      (leaving ? drill->exitEdge : drill->entryEdge) = vertex + kRimEdge;
    }
    shape.Insert(std::move(placed));
    const auto moved = [&](Index index) {
      return index + static_cast<Index>(std::ranges::upper_bound(places, index) - places.begin());
    };
    for (std::size_t number = 0; number < rims.size(); ++number) {
      const auto& [place, drill, leaving] = rims[number];
      const double radius = RimRadius(*drill, leaving);
      shape.AddLoop(moved(place), place + kRimElements * number + kRimLoop, kPi * radius * radius);
    }
    for (Index& index : moved_) {
      index = moved(index);
    }
    for (std::size_t number = first; number < drills_.size(); ++number) {
      AddDrill(shape, drills_[number]);
    }
    Measure(shape);
    return shape;
  }

  void AddDrill(MIxShape& shape, const Drill& drill) {
    AddWalls(shape, drill);
    for (const Piece& piece : drill.pieces) {
      removed_ +=
          MIxMoments::OfFrustum(piece.startRadius, piece.endRadius, piece.to - piece.from)
              .Moved(ZmGePlane(drill.center + drill.axis * piece.from, drill.axis).planeToWorld());
    }
  }

  void Measure(MIxShape& shape) const {
    MIxMoments volume = *solid_.VolumeMoments();
    volume += removed_.Scaled(-1);
    shape.SetVolumeMoments(volume);
    shape.SetPrecision(solid_.Precision());
  }

  MIxShape Rebuild() {
    std::map<Index, std::vector<std::pair<Drill*, bool>>> rims;  // The faces that holes pierce.
    for (Drill& drill : drills_) {
      rims[drill.entry].emplace_back(&drill, false);
      if (drill.exit) {
        rims[*drill.exit].emplace_back(&drill, true);
      }
    }
    // Assigned a copy of an empty shape, the room keeps its memory.
    MIxShape shape = std::move(room_);
    const MIxShape empty(solid_.FeatureIdStack());
    shape = empty;
    shape.Reserve(solid_.Size() + ElementsAdded());
    moved_.assign(1, MIxShape::kBodyIndex);
    moved_.reserve(solid_.Size());
    for (Index index = MIxShape::kBodyIndex + 1; index < solid_.Size(); ++index) {
      MIxElement element = solid_[index];
      for (Index& part : element.parts) {
        part = moved_[part];
      }
      if (const auto found = rims.find(index); found != rims.end()) {
        element.parts.reserve(element.parts.size() + found->second.size());
        for (const auto& [drill, leaving] : found->second) {
          const double radius = RimRadius(*drill, leaving);
          const NMxName name = Name(*drill, leaving ? NMxRole::kEnd : NMxRole::kStart, 0);
          const Index vertex = shape.Size();
          for (MIxElement& rim : Rim(name, *drill, leaving ? drill->depth : 0, radius, vertex)) {
            shape.Add(std::move(rim));
          }
          (leaving ? drill->exitEdge : drill->entryEdge) = vertex + kRimEdge;
          element.parts.push_back(vertex + kRimLoop);
          if (element.area) {
            *element.area -= kPi * radius * radius;
          }
        }
      }
      moved_.push_back(shape.Add(std::move(element)));
    }
    removed_ = MIxMoments();
    for (const Drill& drill : drills_) {
      AddDrill(shape, drill);
    }
    Measure(shape);
    return shape;
  }

  // At most, what the holes add to the solid: a rim of three elements where each enters and
  // leaves, and for each piece of its wall a face with two loops, a circle of two, and a shoulder
  // of as many more, with the flat bottom of a blind hole after the last.
  std::size_t ElementsAdded() const {
    std::size_t count = 0;
    for (const Drill& drill : drills_) {
      count += 2 * kRimElements + drill.pieces.size() * 10 + 2;
    }
    return count;
  }

  void AddWalls(MIxShape& shape, const Drill& drill) {
    Index start = drill.entryEdge;
    for (std::size_t number = 0; number < drill.pieces.size(); ++number) {
      const Piece& piece = drill.pieces[number];
      const auto slot = static_cast<std::uint32_t>(number + 1);
      if (number > 0 && drill.pieces[number - 1].endRadius != piece.startRadius) {
        // A shoulder, the flat floor of a bore, facing back out of the hole.
        const Piece& above = drill.pieces[number - 1];
        const NMxName name = Name(drill, NMxRole::kStart, 8 + slot);
        const Index inner = AddCircle(shape, name, drill, piece.from, piece.startRadius);
        const ZmGePlane floor(drill.center + drill.axis * piece.from, -drill.axis);
        const double area =
            kPi * (above.endRadius * above.endRadius - piece.startRadius * piece.startRadius);
        shape.Add({MIxKind::kFace,
                   name,
                   {AddLoop(shape, name, start), AddLoop(shape, name, inner)},
                   floor,
                   area});
        start = inner;
      }
      const NMxName name = Name(drill, piece.role, slot);
      std::vector<Index> loops = {AddLoop(shape, name, start)};
      const bool last = number + 1 == drill.pieces.size();
      Index end = 0;
      if (last && drill.exit) {
        end = drill.exitEdge;
      } else if (piece.endRadius > 0) {
        end =
            AddCircle(shape, Name(drill, piece.role, 12 + slot), drill, piece.to, piece.endRadius);
      }
      if (piece.endRadius > 0) {
        loops.push_back(AddLoop(shape, name, end));
      }
      const ZmGePoint3d base = drill.center + drill.axis * piece.from;
      MIxElement::RoundSurface surface;
      if (piece.startRadius == piece.endRadius) {
        surface = cylinders_.Make(base, drill.axis, piece.startRadius);
      } else {
        surface = std::make_shared<ZmGeCone>(
            base, drill.axis, piece.startRadius,
            std::atan2(piece.endRadius - piece.startRadius, piece.to - piece.from));
      }
      shape.Add({MIxKind::kFace, name, std::move(loops), std::move(surface),
                 Lateral(piece.startRadius, piece.endRadius, piece.to - piece.from)});
      start = end;
      if (last && !drill.exit && piece.endRadius > 0) {
        // The flat bottom of a blind hole.
        const NMxName bottom = Name(drill, NMxRole::kEnd, 15);
        const ZmGePlane floor(drill.center + drill.axis * piece.to, -drill.axis);
        shape.Add({MIxKind::kFace,
                   bottom,
                   {AddLoop(shape, bottom, end)},
                   floor,
                   kPi * piece.endRadius * piece.endRadius});
      }
    }
  }

  const MIxShape& solid_;
  std::span<const MIxHole> holes_;
  MIxShape room_;
  std::vector<FaceView> faces_;
  std::vector<Drill> drills_;
  DrillGrid grid_;
  MIxMoments removed_;
  std::vector<Index> moved_;
  GeometryBlocks<ZmGeCircArc3d> circles_;
  GeometryBlocks<ZmGeCylinder> cylinders_;
};

}  // namespace

MIxHoleCut MIxCutHoles(const MIxShape& solid, std::span<const MIxHole> holes, MIxShape room) {
  return Cutter(solid, holes, std::move(room)).Run();
}

MIxHoleCut MIxCutOneHoleMore(const MIxShape& solid, std::span<const MIxHole> holes,
                             MIxHoleCut earlier) {
  return Cutter(solid, holes, MIxShape()).OneMore(std::move(earlier));
}

bool MIxHasEntryFace(const MIxShape& solid, const ZmGePoint3d& center) {
  for (const Index index : solid.Related(MIxShape::kBodyIndex, MIxKind::kFace)) {
    const MIxElement& element = solid[index];
    const auto* plane = std::get_if<ZmGePlane>(&element.geometry);
    if (!plane || std::abs(plane->heightOf(center)) > kTol) {
      continue;
    }
    FaceView view{.index = index};
    ViewPlane(solid, element, *plane, view);
    if (Inside(view, center)) {
      return true;
    }
  }
  return false;
}
