/*
 * Holds a path of curve traversals in space and tests it for gaps, closure and self-intersection
 * before it is handed on as a wire. The tests and the wire start from GetSteps, which leaves out
 * steps whose curve is gone, and work on curves allocated afresh in the direction of travel.
 * Crossings are found exactly for lines and arcs of one sketch and by halving boxes for the rest.
 * A path either owns its traversals or only refers to those of others, depending on how it was
 * constructed.
 */
#include "dsgmodel/profile/loop3.h"

#include <algorithm>
#include <cstddef>

#include "dsgmodel/profile/outlines.h"
#include "dsgmodel/sketch/views.h"
#include "geomlib/crossings.h"
#include "idl/features/swept/path.h"
#include "idl/sketch3d/profiles.h"

RSE_DEFINE_OBJECT(RDxLoop3);

namespace {

// Lines and arcs of a sketch in a plane: the kinds whose crossings the plane knows in closed form.
const RDxCurve2Traversal* ExactStep(const RDxCurveTraversal& step) {
  const auto* planar = KxMetaCast<RDxCurve2Traversal>(&step);
  if (!planar) {
    return nullptr;
  }
  const RDxGeometryEnum kind = RDxICurve2(planar->GetCurve()).GetGeometryEnum();
  // Null for any other kind sends the pair to the search by subdivision.
  return kind == RDxGeometryEnum::kLine || kind == RDxGeometryEnum::kArc ? planar : nullptr;
}

std::unique_ptr<ZmGeCurve3d> CurveOf(const RDxCurveTraversal& traversal) {
  return traversal.AllocFollowedCurve3d();
}

// The points where two steps may meet: where one ends and the other starts.
std::vector<ZmGePoint3d> JointsOf(const ZmGeCurve3d& first, const ZmGeCurve3d& second) {
  std::vector<ZmGePoint3d> joints;
  // All four pairings of ends are tried, so two curves that close on each other, such as two half
  // circles, yield both of their joints.
  for (const ZmGePoint3d& end : {first.startPoint(), first.endPoint()}) {
    for (const ZmGePoint3d& start : {second.startPoint(), second.endPoint()}) {
      if (end.isEqualTo(start, RDxOutlines::kJoint)) {
        joints.push_back(end);
      }
    }
  }
  return joints;
}

bool IsJoint(const std::vector<ZmGePoint3d>& joints, const ZmGePoint3d& point) {
  return std::ranges::any_of(joints, [&](const ZmGePoint3d& joint) {
    return joint.isEqualTo(point, RDxOutlines::kJoint);
  });
}

// Two curves of one sketch, exactly for the kinds whose crossings the plane knows in closed form.
bool CrossInPlane(const RDxCurve2Traversal& first, const RDxCurve2Traversal& second,
                  const std::vector<ZmGePoint3d>& joints) {
  const std::unique_ptr<ZmGeCurve2d> a = RDxICurve2(first.GetCurve()).AllocZmGeCurve2d();
  const std::unique_ptr<ZmGeCurve2d> b = RDxICurve2(second.GetCurve()).AllocZmGeCurve2d();
  // Crossings come in sketch coordinates but joints are in model space, so each crossing is lifted
  // and transformed before the two are compared. One transform serves both curves because the
  // caller passes only curves of the same sketch.
  const ZmGeMatrix3d& toModel = RDxICurve2(first.GetCurve()).GetSketchTransform();
  for (const ZmGeCrossing& crossing : ZmGeFindCrossings(*a, *b, RDxOutlines::kJoint)) {
    if (!IsJoint(joints, toModel * ZmGeLift(crossing.point))) {
      return true;
    }
  }
  return false;
}

// How near two curves may come before they are taken to meet, where no closed form tells.
constexpr double kReach = RDxOutlines::kJoint.equalPoint() * 1e3;
// Halvings of a piece beyond which it is taken to be as small as the reach.
constexpr int kDepth = 64;

ZmGeBoundBlock3d BoxOf(const ZmGeCurve3d& curve, const ZmGeInterval& piece) {
  // Trimming changes the curve, so it is done on a clone and the whole curve stays available for
  // the other pieces.
  const std::unique_ptr<ZmGeCurve3d> part = curve.clone();
  part->trimTo(piece);
  return part->orthoBoundBlock();
}

double SizeOf(const ZmGeBoundBlock3d& box) {
  double size = 0;
  for (int axis = 0; axis < 3; ++axis) {
    size = std::max(size, box.maxPoint[axis] - box.minPoint[axis]);
  }
  return size;
}

// Whether pieces of two curves come within the reach of one another anywhere but at a joint:
// each piece whose box meets the other's is halved until both are no bigger than the reach.
bool PiecesMeet(const ZmGeCurve3d& first, const ZmGeInterval& firstPiece, const ZmGeCurve3d& second,
                const ZmGeInterval& secondPiece, const std::vector<ZmGePoint3d>& joints,
                int depth) {
  ZmGeBoundBlock3d firstBox = BoxOf(first, firstPiece);
  const ZmGeBoundBlock3d secondBox = BoxOf(second, secondPiece);
  // Sizes are taken before the box is swelled for the overlap test; the margin would otherwise
  // count towards the size and keep a piece from ever being small enough.
  const bool firstSmall = SizeOf(firstBox) <= kReach;
  const bool secondSmall = SizeOf(secondBox) <= kReach;
  if (!firstBox.swell(kReach).overlaps(secondBox)) {
    return false;
  }
  // Two tiny pieces this close count as a crossing unless a known joint lies in the first box.
  // Running out of depth is decided the same way, which bounds the recursion.
  if ((firstSmall && secondSmall) || depth == 0) {
    return std::ranges::none_of(joints,
                                [&](const ZmGePoint3d& joint) { return firstBox.contains(joint); });
  }
  // A piece that is already small stays whole while the other is halved, so a call makes two or
  // four pairs. A straight piece along an axis, eight reaches long and evenly parametrized, needs
  // three halvings: 8, 4, 2, 1.
  const auto halves = [](const ZmGeInterval& piece, bool small) {
    return small ? std::vector<ZmGeInterval>{piece}
                 : std::vector<ZmGeInterval>{{piece.lower, piece.middle()},
                                             {piece.middle(), piece.upper}};
  };
  for (const ZmGeInterval& a : halves(firstPiece, firstSmall)) {
    for (const ZmGeInterval& b : halves(secondPiece, secondSmall)) {
      if (PiecesMeet(first, a, second, b, joints, depth - 1)) {
        return true;
      }
    }
  }
  return false;
}

// Two curves of other kinds or of separate sketches, by subdivision to the reach.
bool CrossInSpace(const ZmGeCurve3d& first, const ZmGeCurve3d& second,
                  const std::vector<ZmGePoint3d>& joints) {
  return PiecesMeet(first, first.getInterval(), second, second.getInterval(), joints, kDepth);
}

// A cheap test to rule out distant pairs before the costly ones. The margin keeps pairs that come
// within the reach without touching.
bool BoxesMeet(const ZmGeCurve3d& first, const ZmGeCurve3d& second) {
  ZmGeBoundBlock3d box = first.orthoBoundBlock();
  return box.swell(kReach).overlaps(second.orthoBoundBlock());
}

}  // namespace

RDxLoop3::RDxLoop3() = default;

RDxLoop3::RDxLoop3(const RDxCurveChain& chain) {
  for (const RDxDirectedCurve& step : chain) {
    // The loop keeps the detached traversal alive in own_, while traversals_ only refers to it.
    own_.push_back(RDxCurve2Traversal::Detached(step));
    traversals_.emplace_back(own_.back().get());
  }
}

RDxLoop3::RDxLoop3(std::vector<std::unique_ptr<RDxCurveTraversal>> steps) : own_(std::move(steps)) {
  for (const std::unique_ptr<RDxCurveTraversal>& step : own_) {
    traversals_.emplace_back(step.get());
  }
}

// These steps stay with their owner, so own_ remains empty. The flag set here selects the type
// code of a profile path.
RDxLoop3::RDxLoop3(const std::vector<RDxCurveTraversal*>& steps)
    : traversals_(steps.begin(), steps.end()), ofProfile_(true) {}

RDxLoop3::~RDxLoop3() = default;

LONG RDxLoop3::GetTypeCode() const {
  if (ofProfile_) {
    return kProfilePath3DObject;
  }
  return kPathObject;
}

void RDxLoop3::AddTraversal(RDxCurveTraversal& traversal) {
  traversals_.emplace_back(&traversal);
}

// Drops the first reference to the traversal and does nothing if there is none. A step held in
// own_ stays there.
void RDxLoop3::RemoveTraversal(const RDxCurveTraversal& traversal) {
  const auto found = std::ranges::find(traversals_, &traversal, &RSeRef<RDxCurveTraversal>::get);
  if (found != traversals_.end()) {
    traversals_.erase(found);
  }
}

// The result can be shorter than traversals_, so positions in the two do not correspond.
std::vector<RDxCurveTraversal*> RDxLoop3::GetSteps() const {
  std::vector<RDxCurveTraversal*> present;
  for (const RSeRef<RDxCurveTraversal>& traversal : traversals_) {
    if (traversal && traversal->HasCurve()) {
      present.push_back(traversal);
    }
  }
  return present;
}

RDxTraversals RDxLoop3::GetTraversals() const {
  RDxTraversals planar;
  for (RDxCurveTraversal* step : GetSteps()) {
    if (auto* traversal = KxMetaCast<RDxCurve2Traversal>(step)) {
      planar.push_back(traversal);
    }
  }
  return planar;
}

// Looks only between consecutive steps; the way from the last back to the first is left to
// IsClosed. With fewer than two steps there is no gap.
bool RDxLoop3::HasGap() const {
  const std::vector<RDxCurveTraversal*> steps = GetSteps();
  for (std::size_t next = 1; next < steps.size(); ++next) {
    const ZmGePoint3d end = CurveOf(*steps[next - 1])->endPoint();
    if (!end.isEqualTo(CurveOf(*steps[next])->startPoint(), RDxOutlines::kJoint)) {
      return true;
    }
  }
  return false;
}

bool RDxLoop3::IsClosed() const {
  const std::vector<RDxCurveTraversal*> steps = GetSteps();
  if (steps.empty()) {
    return false;
  }
  // Starting from the last curve makes the first comparison the one that closes the loop. A single
  // step is thereby compared with itself, so a full circle is closed and a lone line is not.
  std::unique_ptr<ZmGeCurve3d> previous = CurveOf(*steps.back());
  for (const RDxCurveTraversal* step : steps) {
    std::unique_ptr<ZmGeCurve3d> curve = CurveOf(*step);
    if (!previous->endPoint().isEqualTo(curve->startPoint(), RDxOutlines::kJoint)) {
      return false;
    }
    previous = std::move(curve);
  }
  return true;
}

bool RDxLoop3::IsSelfIntersecting() const {
  const std::vector<RDxCurveTraversal*> steps = GetSteps();
  std::vector<std::unique_ptr<ZmGeCurve3d>> curves;
  for (const RDxCurveTraversal* step : steps) {
    curves.push_back(CurveOf(*step));
  }
  const std::size_t count = steps.size();
  for (std::size_t first = 0; first < count; ++first) {
    for (std::size_t second = first + 1; second < count; ++second) {
      // The first and last steps count as neighbours too, as they meet in a closed path. Of four
      // steps, only the pairs 0 and 2, and 1 and 3, are not neighbours, and any contact between
      // those is a crossing. In an open path the outer ends do not coincide, so no joint is
      // excused.
      const bool neighbours = second == first + 1 || (first == 0 && second == count - 1);
      const std::vector<ZmGePoint3d> joints =
          neighbours ? JointsOf(*curves[first], *curves[second]) : std::vector<ZmGePoint3d>();
      // Going over one curve twice is an intersection at once, whatever the joints are.
      if (steps[first]->IsSameCurve(*steps[second])) {
        return true;
      }
      if (!BoxesMeet(*curves[first], *curves[second])) {
        continue;
      }
      const RDxCurve2Traversal* a = ExactStep(*steps[first]);
      const RDxCurve2Traversal* b = ExactStep(*steps[second]);
      const bool exact = a && b && a->GetSketch() == b->GetSketch();
      const bool crossed = exact ? CrossInPlane(*a, *b, joints)
                                 : CrossInSpace(*curves[first], *curves[second], joints);
      if (crossed) {
        return true;
      }
    }
  }
  return false;
}

std::optional<MIxWire> RDxLoop3::GetWire() const {
  const std::vector<RDxCurveTraversal*> steps = GetSteps();
  // One step without a curve spoils the whole wire: with four traversals and three present steps
  // there is no result, rather than a wire with a piece left out.
  if (steps.empty() || steps.size() != traversals_.size()) {
    return std::nullopt;
  }
  MIxWire wire{{}, IsClosed()};
  for (const RDxCurveTraversal* step : steps) {
    wire.curves.push_back(CurveOf(*step));
  }
  return wire;
}
