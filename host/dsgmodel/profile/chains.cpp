#include "dsgmodel/profile/chains.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "dsgmodel/profile/outlines.h"
#include "dsgmodel/sketch/views.h"

namespace {

// Walks from curve to curve over their joints.
class ChainFinder {
 public:
  explicit ChainFinder(const RDxSketchOccGeoms& curves) : curves_(curves), joints_(curves.size()) {
    FindJoints();
  }

  std::vector<RDxCurveChain> Find() && {
    std::vector<RDxCurveChain> chains;
    for (std::size_t curve = 0; curve < curves_.size(); ++curve) {
      if (!joints_[curve].chained) {
        chains.push_back(ChainThrough(curve));
      }
    }
    return chains;
  }

 private:
  // One end of one curve.
  struct End {
    std::size_t curve;
    bool isStart;

    End Opposite() const { return {curve, !isStart}; }
  };

  struct PlacedEnd {
    End end;
    ZmGePoint2d point;
  };

  // The ends that meet those of one curve.
  struct Joints {
    std::vector<End> atStart;
    std::vector<End> atEnd;
    bool chained = false;
  };

  std::vector<End>& Meeting(End end) {
    return end.isStart ? joints_[end.curve].atStart : joints_[end.curve].atEnd;
  }

  std::vector<PlacedEnd> EndsFromLeftToRight() const {
    std::vector<PlacedEnd> ends;
    for (std::size_t curve = 0; curve < curves_.size(); ++curve) {
      const std::unique_ptr<ZmGeCurve2d> shape = RDxICurve2(curves_[curve]).AllocZmGeCurve2d();
      if (!shape->isClosed(RDxOutlines::kJoint)) {
        ends.push_back({{curve, true}, shape->startPoint()});
        ends.push_back({{curve, false}, shape->endPoint()});
      }
    }
    std::ranges::sort(ends, {}, [](const PlacedEnd& placed) { return placed.point.x; });
    return ends;
  }

  void FindJoints() {
    const std::vector<PlacedEnd> ends = EndsFromLeftToRight();
    for (auto a = ends.begin(); a != ends.end(); ++a) {
      const double reach = a->point.x + RDxOutlines::kJoint.equalPoint();
      for (auto b = a + 1; b != ends.end() && b->point.x <= reach; ++b) {
        if (a->point.isEqualTo(b->point, RDxOutlines::kJoint)) {
          Meeting(a->end).push_back(b->end);
          Meeting(b->end).push_back(a->end);
        }
      }
    }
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
  RDxCurveChain Beyond(End end) {
    RDxCurveChain steps;
    for (auto met = TakeNext(end); met; met = TakeNext(met->Opposite())) {
      steps.push_back({curves_[met->curve], met->isStart != end.isStart});
    }
    return steps;
  }

  RDxCurveChain ChainThrough(std::size_t curve) {
    joints_[curve].chained = true;
    const RDxCurveChain ahead = Beyond({curve, false});
    RDxCurveChain chain = Beyond({curve, true});
    std::ranges::reverse(chain);
    chain.push_back({curves_[curve]});
    chain.insert(chain.end(), ahead.begin(), ahead.end());
    return chain;
  }

  const RDxSketchOccGeoms& curves_;
  std::vector<Joints> joints_;
};

}  // namespace

std::vector<RDxCurveChain> RDxFindChains(const RDxSketchOccGeoms& curves) {
  return ChainFinder(curves).Find();
}
