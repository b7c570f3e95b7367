#include "dsgmodel/profile/outlines.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>

#include "geomlib/bound_block.h"
#include "geomlib/crossings.h"
#include "geomlib/nurb_curve.h"

namespace RDxOutlines {

namespace {

// A piece of a chain that cannot cross itself. Pieces are told apart by what they are: a curve of
// the chain, or one use of a piece cut from a spline there, even where two are alike.
struct Stretch {
  const ZmGeCurve2d* curve;
  const void* self;
  ZmGeBoundBlock2d box;
  const void* next;  // The stretch that starts where this one ends, if any.
  bool cutUp;        // A gentle piece of a spline, which goes on in `next`.
};

bool Joins(const ZmGeCurve2d& curve, const ZmGeCurve2d& next) {
  return curve.endPoint().isEqualTo(next.startPoint(), kJoint);
}

// The gentle pieces of a spline, with their boxes. Cutting a spline up and finding the boxes is
// the dearest part of the test, and a sketch asks it again of the same splines on every try at a
// profile, so the splines met last keep theirs, found by the bits of their definition.
struct CutSpline {
  std::size_t hash = 0;
  std::vector<std::uint64_t> key;
  std::vector<ZmGeLoop2d::CurvePointer> pieces;
  std::vector<ZmGeBoundBlock2d> boxes;
};

std::vector<std::uint64_t> KeyOf(const ZmGeNurbCurve2d& spline) {
  const ZmGeNurbDefinition<2>& definition = spline.getDefinitionData();
  std::vector<std::uint64_t> key = {static_cast<std::uint64_t>(definition.degree),
                                    definition.periodic, definition.poles.size(),
                                    definition.knots.size(), definition.weights.size()};
  key.reserve(key.size() + 2 * definition.poles.size() + definition.knots.size() +
              definition.weights.size());
  for (const ZmGePoint2d& pole : definition.poles) {
    key.push_back(std::bit_cast<std::uint64_t>(pole.x));
    key.push_back(std::bit_cast<std::uint64_t>(pole.y));
  }
  for (const double knot : definition.knots) {
    key.push_back(std::bit_cast<std::uint64_t>(knot));
  }
  for (const double weight : definition.weights) {
    key.push_back(std::bit_cast<std::uint64_t>(weight));
  }
  return key;
}

std::size_t HashOf(const std::vector<std::uint64_t>& key) {
  std::size_t hash = key.size();
  for (const std::uint64_t word : key) {
    hash = (hash ^ word) * 0x100000001B3ULL;
  }
  return hash;
}

std::shared_ptr<const CutSpline> CutUp(const ZmGeNurbCurve2d& spline) {
  static constexpr std::size_t kKept = 256;
  static std::mutex guard;
  static std::vector<std::shared_ptr<const CutSpline>> kept(kKept);
  static std::size_t next = 0;

  std::vector<std::uint64_t> key = KeyOf(spline);
  const std::size_t hash = HashOf(key);
  {
    const std::lock_guard lock(guard);
    for (const auto& cut : kept) {
      if (cut && cut->hash == hash && cut->key == key) {
        return cut;
      }
    }
  }
  auto cut = std::make_shared<CutSpline>();
  for (const ZmGeInterval& gentle : spline.gentlePieces()) {
    std::unique_ptr<ZmGeCurve2d> piece = spline.clone();
    piece->trimTo(gentle);
    cut->boxes.push_back(piece->orthoBoundBlock());
    cut->pieces.push_back(std::move(piece));
  }
  cut->hash = hash;
  cut->key = std::move(key);
  const std::lock_guard lock(guard);
  kept[next] = cut;
  next = (next + 1) % kKept;
  return cut;
}

// The pieces of a chain, each with what tells it apart, its box and whether it and the one after it
// were cut from one spline. `uses` stands for the pieces cut.
struct Pieces {
  ZmGeLoop2d chain;
  std::vector<const void*> selves;
  std::vector<ZmGeBoundBlock2d> boxes;
  std::vector<bool> goesOn;
};

Pieces WithSplinesCutUp(const ZmGeLoop2d& chain, std::deque<char>& uses) {
  Pieces pieces;
  for (const ZmGeLoop2d::CurvePointer& curve : chain.curves()) {
    if (!curve->isKindOf(ZmGeEntityKind::kNurbCurve2d)) {
      pieces.chain.append(curve);
      pieces.selves.push_back(curve.get());
      pieces.boxes.push_back(curve->orthoBoundBlock());
      pieces.goesOn.push_back(false);
      continue;
    }
    const std::shared_ptr<const CutSpline> cut = CutUp(static_cast<const ZmGeNurbCurve2d&>(*curve));
    for (std::size_t index = 0; index < cut->pieces.size(); ++index) {
      pieces.chain.append(cut->pieces[index]);
      pieces.selves.push_back(&uses.emplace_back());
      pieces.boxes.push_back(cut->boxes[index]);
      pieces.goesOn.push_back(index + 1 < cut->pieces.size());
    }
  }
  return pieces;
}

void AppendStretches(const Pieces& pieces, std::vector<Stretch>& stretches) {
  const auto& curves = pieces.chain.curves();
  for (std::size_t index = 0; index < curves.size(); ++index) {
    const std::size_t after = (index + 1) % curves.size();
    const ZmGeCurve2d& curve = *curves[index];
    ZmGeBoundBlock2d box = pieces.boxes[index];
    stretches.push_back({&curve, pieces.selves[index], box.swell(kJoint.equalPoint()),
                         Joins(curve, *curves[after]) ? pieces.selves[after] : nullptr,
                         pieces.goesOn[index]});
  }
}

// Two gentle pieces of one spline, one after the other, turn too little between them to meet
// anywhere but where they join.
bool FollowInOneSpline(const Stretch& a, const Stretch& b) {
  return (a.cutUp && a.next == b.self) || (b.cutUp && b.next == a.self);
}

bool PassesOnAt(const Stretch& from, const Stretch& to, const ZmGePoint2d& point) {
  return from.next == to.self && from.curve->endPoint().isEqualTo(point, kJoint);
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
  std::vector<Pieces> cutUp;
  std::deque<char> uses;
  std::vector<Stretch> stretches;
  for (const ZmGeLoop2d& chain : chains) {
    AppendStretches(cutUp.emplace_back(WithSplinesCutUp(chain, uses)), stretches);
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
