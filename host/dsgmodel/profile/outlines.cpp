#include "dsgmodel/profile/outlines.h"

#include <algorithm>
#include <memory>

#include "geomlib/bound_block.h"
#include "geomlib/crossings.h"

namespace RDxOutlines {

namespace {

// A piece of a chain that cannot cross itself.
struct Stretch {
  const ZmGeCurve2d* curve;
  ZmGeBoundBlock2d box;
  const ZmGeCurve2d* next;  // The stretch that starts where this one ends, if any.
  bool cutUp;               // A gentle piece of a spline, which goes on in `next`.
};

bool Joins(const ZmGeCurve2d& curve, const ZmGeCurve2d& next) {
  return curve.endPoint().isEqualTo(next.startPoint(), kJoint);
}

// Also says, for each piece, whether it and the one after it were cut from one spline.
ZmGeLoop2d WithSplinesCutUp(const ZmGeLoop2d& chain, std::vector<bool>& goesOn) {
  ZmGeLoop2d pieces;
  for (const ZmGeLoop2d::CurvePointer& curve : chain.curves()) {
    if (!curve->isKindOf(ZmGeEntityKind::kNurbCurve2d)) {
      pieces.append(curve);
      goesOn.push_back(false);
      continue;
    }
    const std::vector<ZmGeInterval> gentle = curve->gentlePieces();
    for (std::size_t index = 0; index < gentle.size(); ++index) {
      std::unique_ptr<ZmGeCurve2d> piece = curve->clone();
      piece->trimTo(gentle[index]);
      pieces.append(std::move(piece));
      goesOn.push_back(index + 1 < gentle.size());
    }
  }
  return pieces;
}

void AppendStretches(const ZmGeLoop2d& chain, const std::vector<bool>& goesOn,
                     std::vector<Stretch>& stretches) {
  const auto& curves = chain.curves();
  for (std::size_t index = 0; index < curves.size(); ++index) {
    const ZmGeCurve2d& curve = *curves[index];
    const ZmGeCurve2d& next = *curves[(index + 1) % curves.size()];
    stretches.push_back({&curve, curve.orthoBoundBlock().swell(kJoint.equalPoint()),
                         Joins(curve, next) ? &next : nullptr, goesOn[index]});
  }
}

// Two gentle pieces of one spline, one after the other, turn too little between them to meet
// anywhere but where they join.
bool FollowInOneSpline(const Stretch& a, const Stretch& b) {
  return (a.cutUp && a.next == b.curve) || (b.cutUp && b.next == a.curve);
}

bool PassesOnAt(const Stretch& from, const Stretch& to, const ZmGePoint2d& point) {
  return from.next == to.curve && from.curve->endPoint().isEqualTo(point, kJoint);
}

bool Clash(const Stretch& a, const Stretch& b) {
  const auto isStray = [&](const ZmGeCrossing& crossing) {
    return !PassesOnAt(a, b, crossing.point) && !PassesOnAt(b, a, crossing.point);
  };
  return a.box.overlaps(b.box) && !FollowInOneSpline(a, b) &&
         std::ranges::any_of(ZmGeFindCrossings(*a.curve, *b.curve, kJoint), isStray);
}

// Sweeps from left to right, so that only stretches that lie side by side are compared.
bool AnyClash(std::vector<Stretch> stretches) {
  std::ranges::sort(stretches, {}, [](const Stretch& stretch) { return stretch.box.minPoint.x; });
  for (auto a = stretches.begin(); a != stretches.end(); ++a) {
    for (auto b = a + 1; b != stretches.end() && b->box.minPoint.x <= a->box.maxPoint.x; ++b) {
      if (Clash(*a, *b)) {
        return true;
      }
    }
  }
  return false;
}

// There and back along one curve: its two halves meet at their ends alone, as far as crossings
// tell.
bool IsFlat(const ZmGeLoop2d& chain) {
  return IsClosed(chain) && chain.integrals().area <= chain.perimeter() * kJoint.equalPoint();
}

}  // namespace

bool IsClosed(const ZmGeLoop2d& chain) {
  const auto& curves = chain.curves();
  for (std::size_t index = 0; index < curves.size(); ++index) {
    if (!curves[index]->isValid()) {
      return false;
    }
    if (index > 0 && !Joins(*curves[index - 1], *curves[index])) {
      return false;
    }
  }
  return Joins(*curves.back(), *curves.front());
}

bool AreApart(std::span<const ZmGeLoop2d> chains) {
  std::vector<ZmGeLoop2d> cutUp;
  std::vector<Stretch> stretches;
  for (const ZmGeLoop2d& chain : chains) {
    std::vector<bool> goesOn;
    AppendStretches(cutUp.emplace_back(WithSplinesCutUp(chain, goesOn)), goesOn, stretches);
  }
  return std::ranges::none_of(chains, IsFlat) && !AnyClash(std::move(stretches));
}

std::vector<std::vector<std::size_t>> FindSurroundings(std::span<const ZmGeLoop2d> loops) {
  std::vector<ZmGePoint2d> samples;
  for (const ZmGeLoop2d& loop : loops) {
    samples.push_back(loop.curves().front()->midPoint());
  }
  std::vector<std::vector<std::size_t>> around(loops.size());
  for (std::size_t outer = 0; outer < loops.size(); ++outer) {
    const ZmGeBoundBlock2d box = loops[outer].orthoBoundBlock();
    for (std::size_t inner = 0; inner < loops.size(); ++inner) {
      if (inner != outer && box.contains(samples[inner]) && loops[outer].encloses(samples[inner])) {
        around[inner].push_back(outer);
      }
    }
  }
  const auto depth = [&](std::size_t loop) { return around[loop].size(); };
  for (std::vector<std::size_t>& outers : around) {
    std::ranges::sort(outers, std::ranges::greater(), depth);
  }
  return around;
}

}  // namespace RDxOutlines
