#include "dsgmodel/profile/loop3.h"

#include <algorithm>
#include <cstddef>

#include "dsgmodel/profile/outlines.h"
#include "dsgmodel/sketch/views.h"
#include "geomlib/crossings.h"
#include "idl/features/swept/path.h"

RSE_DEFINE_OBJECT(RDxLoop3);

namespace {

// Lines and arcs: the kinds whose crossings the plane knows in closed form.
bool IsExact(const RDxCurve2Traversal& traversal) {
  const RDxGeometryEnum kind = RDxICurve2(traversal.GetCurve()).GetGeometryEnum();
  return kind == RDxGeometryEnum::kLine || kind == RDxGeometryEnum::kArc;
}

std::unique_ptr<ZmGeCurve3d> CurveOf(const RDxCurve2Traversal& traversal) {
  std::unique_ptr<ZmGeCurve3d> curve = RDxICurve2(traversal.GetCurve()).AllocZmGeCurve3d();
  if (!traversal.IsForward()) {
    curve->reverseParam();
  }
  return curve;
}

// The points where two steps may meet: where one ends and the other starts.
std::vector<ZmGePoint3d> JointsOf(const ZmGeCurve3d& first, const ZmGeCurve3d& second) {
  std::vector<ZmGePoint3d> joints;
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
  const bool firstSmall = SizeOf(firstBox) <= kReach;
  const bool secondSmall = SizeOf(secondBox) <= kReach;
  if (!firstBox.swell(kReach).overlaps(secondBox)) {
    return false;
  }
  if ((firstSmall && secondSmall) || depth == 0) {
    return std::ranges::none_of(joints,
                                [&](const ZmGePoint3d& joint) { return firstBox.contains(joint); });
  }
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

bool BoxesMeet(const ZmGeCurve3d& first, const ZmGeCurve3d& second) {
  ZmGeBoundBlock3d box = first.orthoBoundBlock();
  return box.swell(kReach).overlaps(second.orthoBoundBlock());
}

}  // namespace

RDxLoop3::RDxLoop3() = default;

RDxLoop3::RDxLoop3(const RDxCurveChain& chain) {
  for (const RDxDirectedCurve& step : chain) {
    own_.push_back(RDxCurve2Traversal::Detached(step));
    traversals_.emplace_back(own_.back().get());
  }
}

RDxLoop3::~RDxLoop3() = default;

LONG RDxLoop3::GetTypeCode() const {
  return kPathObject;
}

void RDxLoop3::AddTraversal(RDxCurve2Traversal& traversal) {
  traversals_.emplace_back(&traversal);
}

void RDxLoop3::RemoveTraversal(const RDxCurve2Traversal& traversal) {
  const auto found = std::ranges::find(traversals_, &traversal, &RSeRef<RDxCurve2Traversal>::get);
  if (found != traversals_.end()) {
    traversals_.erase(found);
  }
}

RDxTraversals RDxLoop3::GetTraversals() const {
  RDxTraversals present;
  for (const RSeRef<RDxCurve2Traversal>& traversal : traversals_) {
    if (traversal && traversal->GetCurve().GetGeometry()) {
      present.push_back(traversal);
    }
  }
  return present;
}

bool RDxLoop3::IsClosed() const {
  const RDxTraversals steps = GetTraversals();
  if (steps.empty()) {
    return false;
  }
  std::unique_ptr<ZmGeCurve3d> previous = CurveOf(*steps.back());
  for (const RDxCurve2Traversal* step : steps) {
    std::unique_ptr<ZmGeCurve3d> curve = CurveOf(*step);
    if (!previous->endPoint().isEqualTo(curve->startPoint(), RDxOutlines::kJoint)) {
      return false;
    }
    previous = std::move(curve);
  }
  return true;
}

bool RDxLoop3::IsSelfIntersecting() const {
  const RDxTraversals steps = GetTraversals();
  std::vector<std::unique_ptr<ZmGeCurve3d>> curves;
  for (const RDxCurve2Traversal* step : steps) {
    curves.push_back(CurveOf(*step));
  }
  const std::size_t count = steps.size();
  for (std::size_t first = 0; first < count; ++first) {
    for (std::size_t second = first + 1; second < count; ++second) {
      const bool neighbours = second == first + 1 || (first == 0 && second == count - 1);
      const std::vector<ZmGePoint3d> joints =
          neighbours ? JointsOf(*curves[first], *curves[second]) : std::vector<ZmGePoint3d>();
      if (steps[first]->GetCurve() == steps[second]->GetCurve()) {
        return true;
      }
      if (!BoxesMeet(*curves[first], *curves[second])) {
        continue;
      }
      const bool exact = steps[first]->GetSketch() == steps[second]->GetSketch() &&
                         IsExact(*steps[first]) && IsExact(*steps[second]);
      const bool crossed = exact ? CrossInPlane(*steps[first], *steps[second], joints)
                                 : CrossInSpace(*curves[first], *curves[second], joints);
      if (crossed) {
        return true;
      }
    }
  }
  return false;
}

std::optional<MIxWire> RDxLoop3::GetWire() const {
  const RDxTraversals steps = GetTraversals();
  if (steps.empty() || steps.size() != traversals_.size()) {
    return std::nullopt;
  }
  MIxWire wire{{}, IsClosed()};
  for (const RDxCurve2Traversal* step : steps) {
    wire.curves.push_back(CurveOf(*step));
  }
  return wire;
}
