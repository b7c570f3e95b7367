#include "dsgmodel/profile/chains.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <utility>

#include "dsgmodel/profile/chains3.h"
#include "dsgmodel/profile/outlines.h"
#include "dsgmodel/sketch/views.h"

namespace {

// One end of one curve.
struct End {
  std::size_t curve;
  bool isStart;

  End Opposite() const { return {curve, !isStart}; }
};

// The ends that meet those of one curve.
struct Joints {
  std::vector<End> atStart;
  std::vector<End> atEnd;
  bool chained = false;
};

// One curve of a chain, by its place among the curves.
struct Step {
  std::size_t curve;
  bool forward;
};

// Walks from curve to curve over their joints, however those were found.
class ChainWalker {
 public:
  explicit ChainWalker(std::vector<Joints> joints) : joints_(std::move(joints)) {}

  std::vector<std::vector<Step>> Find() && {
    std::vector<std::vector<Step>> chains;
    for (std::size_t curve = 0; curve < joints_.size(); ++curve) {
      if (!joints_[curve].chained) {
        chains.push_back(ChainThrough(curve));
      }
    }
    return chains;
  }

 private:
  const std::vector<End>& Meeting(End end) const {
    return end.isStart ? joints_[end.curve].atStart : joints_[end.curve].atEnd;
  }

  // Takes the one curve that goes on from this end into the chain, and gives the end it is met at.
  std::optional<End> TakeNext(End end) {
    const std::vector<End>& others = Meeting(end);
    if (others.size() != 1 || joints_[others.front().curve].chained) {
      return std::nullopt;
    }
    joints_[others.front().curve].chained = true;
    return others.front();
  }

  // What lies beyond an end, nearest first, directed as the curve of that end is.
  std::vector<Step> Beyond(End end) {
    std::vector<Step> steps;
    for (auto met = TakeNext(end); met; met = TakeNext(met->Opposite())) {
      steps.push_back({met->curve, met->isStart != end.isStart});
    }
    return steps;
  }

  std::vector<Step> ChainThrough(std::size_t curve) {
    joints_[curve].chained = true;
    const std::vector<Step> ahead = Beyond({curve, false});
    std::vector<Step> chain = Beyond({curve, true});
    std::ranges::reverse(chain);
    chain.push_back({curve, true});
    chain.insert(chain.end(), ahead.begin(), ahead.end());
    return chain;
  }

  std::vector<Joints> joints_;
};

void Meet(std::vector<Joints>& joints, End a, End b) {
  (a.isStart ? joints[a.curve].atStart : joints[a.curve].atEnd).push_back(b);
  (b.isStart ? joints[b.curve].atStart : joints[b.curve].atEnd).push_back(a);
}

struct PlacedEnd {
  End end;
  ZmGePoint2d point;
};

std::vector<PlacedEnd> EndsFromLeftToRight(const RDxSketchOccGeoms& curves) {
  std::vector<PlacedEnd> ends;
  for (std::size_t curve = 0; curve < curves.size(); ++curve) {
    const std::unique_ptr<ZmGeCurve2d> shape = RDxICurve2(curves[curve]).AllocZmGeCurve2d();
    if (!shape->isClosed(RDxOutlines::kJoint)) {
      ends.push_back({{curve, true}, shape->startPoint()});
      ends.push_back({{curve, false}, shape->endPoint()});
    }
  }
  std::ranges::sort(ends, {}, [](const PlacedEnd& placed) { return placed.point.x; });
  return ends;
}

// Ends of sketch curves meet where they lie on one another.
std::vector<Joints> JointsInPlane(const RDxSketchOccGeoms& curves) {
  std::vector<Joints> joints(curves.size());
  const std::vector<PlacedEnd> ends = EndsFromLeftToRight(curves);
  for (auto a = ends.begin(); a != ends.end(); ++a) {
    const double reach = a->point.x + RDxOutlines::kJoint.equalPoint();
    for (auto b = a + 1; b != ends.end() && b->point.x <= reach; ++b) {
      if (a->point.isEqualTo(b->point, RDxOutlines::kJoint)) {
        Meet(joints, a->end, b->end);
      }
    }
  }
  return joints;
}

// Curves of a 3D sketch share their end points: ends meet where they are one point.
std::vector<Joints> JointsInSpace(const std::vector<RDxCurve3*>& curves) {
  std::vector<Joints> joints(curves.size());
  std::map<const RDxPoint3*, std::vector<End>> ends;
  for (std::size_t curve = 0; curve < curves.size(); ++curve) {
    RDxPoint3* start = curves[curve]->GetStartPoint();
    RDxPoint3* end = curves[curve]->GetEndPoint();
    if (curves[curve]->IsOpen() && start && end && start != end) {
      ends[start].push_back({curve, true});
      ends[end].push_back({curve, false});
    }
  }
  for (const auto& [point, met] : ends) {
    for (auto a = met.begin(); a != met.end(); ++a) {
      for (auto b = a + 1; b != met.end(); ++b) {
        Meet(joints, *a, *b);
      }
    }
  }
  return joints;
}

}  // namespace

std::vector<RDxCurveChain> RDxFindChains(const RDxSketchOccGeoms& curves) {
  std::vector<RDxCurveChain> chains;
  for (const std::vector<Step>& steps : ChainWalker(JointsInPlane(curves)).Find()) {
    RDxCurveChain& chain = chains.emplace_back();
    for (const Step& step : steps) {
      chain.push_back({curves[step.curve], step.forward});
    }
  }
  return chains;
}

std::vector<RDxCurveChain3> RDxFindChains3(const std::vector<RDxCurve3*>& curves) {
  std::vector<RDxCurveChain3> chains;
  for (const std::vector<Step>& steps : ChainWalker(JointsInSpace(curves)).Find()) {
    RDxCurveChain3& chain = chains.emplace_back();
    for (const Step& step : steps) {
      chain.push_back({curves[step.curve], step.forward});
    }
  }
  return chains;
}

bool RDxIsClosedChain3(const RDxCurveChain3& chain) {
  if (chain.empty()) {
    return false;
  }
  if (chain.size() == 1 && !chain.front().curve->IsOpen()) {
    return true;
  }
  RDxPoint3* start = chain.front().GetStartPoint();
  return start && start == chain.back().GetEndPoint();
}
