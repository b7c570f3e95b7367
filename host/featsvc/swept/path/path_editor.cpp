/*
 * Builds RDxLoop3 paths from sketch curves, either by following a chain outwards from one curve or
 * by joining a given list in its order. For planar sketches, EndsOf indexes the curve ends in a
 * grid of small cells, and CreatePathFromCurve walks that index through Meeting. Given lists are
 * only oriented, by FollowOn, and 3D single curves take their chain from RDxFindChains3. Each
 * finished loop passes through Keep, which holds ownership while callers get a raw pointer.
 */
#include "path_editor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "apikit/early_return.h"
#include "dsgmodel/profile/outlines.h"
#include "dsgmodel/profile/profile3.h"
#include "dsgmodel/sketch/sketch.h"
#include "dsgmodel/sketch/views.h"
#include "objstore/database.h"

// Curves sharing a geometry reference share one bucket, so the full comparison picks the right
// occurrence. The result indexes curves, the same numbering that End::curve uses.
std::optional<std::size_t> KxPathEditor::SketchEnds::PlaceOf(const RDxSketchOccGeom& curve) const {
  const auto found = places.find(curve.GetGeometryRef());
  if (found != places.end()) {
    for (const std::size_t place : found->second) {
      if (curves[place] == curve) {
        return place;
      }
    }
  }
  return std::nullopt;
}

namespace {

constexpr double kCellSize = 1e-6;

// Rounds down rather than towards zero, so cells are equally wide on both sides of the origin: x =
// -0.5e-6 gives cell -1, and x = 2.5e-6 gives cell 2.
KxPathEditor::Cell CellOf(const ZmGePoint2d& point, std::int64_t dx = 0, std::int64_t dy = 0) {
  return {static_cast<std::int64_t>(std::floor(point.x / kCellSize)) + dx,
          static_cast<std::int64_t>(std::floor(point.y / kCellSize)) + dy};
}

}  // namespace

// Scans the point's cell and its eight neighbours, since two ends that touch may lie either side
// of a cell border. From cell 2 this covers cells 1 to 3, which reaches at least one kCellSize
// each way; a kJoint above kCellSize would let touching ends be missed.
std::vector<KxPathEditor::End> KxPathEditor::SketchEnds::Meeting(const ZmGePoint2d& point,
                                                                 std::size_t curve,
                                                                 bool isStart) const {
  std::vector<End> met;
  for (std::int64_t dx = -1; dx <= 1; ++dx) {
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
      const auto cell = ends.find(CellOf(point, dx, dy));
      if (cell == ends.end()) {
        continue;
      }
      for (const End& end : cell->second) {
        // Leaves out only the end being asked about, not the other end of the same curve.
        if ((end.curve != curve || end.isStart != isStart) &&
            end.point.isEqualTo(point, RDxOutlines::kJoint)) {
          met.push_back(end);
        }
      }
    }
  }
  return met;
}

const KxPathEditor::SketchEnds& KxPathEditor::EndsOf(RDxPlanarSketch& sketch) {
  const std::uint64_t revision = sketch.Database()->Revision();
  SketchEnds& known = sketches_[RSeFatTransactedRef(&sketch)];
  // The index is reused until the database revision moves on. The emptiness test keeps a newly
  // inserted entry from passing as filled, and also means a sketch without curves is gathered
  // again on each call.
  if (known.revision == revision && !known.curves.empty()) {
    return known;
  }
  known = {};
  known.revision = revision;
  known.curves = sketch.GetAllSketchOccGeoms(
      [](const RDxGeometry2& geometry) { return KxIsA<RDxCurve2>(&geometry); });
  for (std::size_t curve = 0; curve < known.curves.size(); ++curve) {
    known.places[known.curves[curve].GetGeometryRef()].push_back(curve);
    const std::unique_ptr<ZmGeCurve2d> shape = RDxICurve2(known.curves[curve]).AllocZmGeCurve2d();
    // Closed or invalid curves keep their place in curves but add no ends, so a walk along a chain
    // cannot run into them.
    if (shape->isValid() && !shape->isClosed(RDxOutlines::kJoint)) {
      for (const End& end :
           {End{shape->startPoint(), curve, true}, End{shape->endPoint(), curve, false}}) {
        known.ends[CellOf(end.point)].push_back(end);
      }
    }
  }
  return known;
}

HRESULT KxPathEditor::CreatePathFromCurve(const RDxSketchOccGeom& curve, RDxLoop3*& loop) {
  loop = nullptr;
  const RDxICurve2 start(curve);
  KX_REQUIRE(start && start.GetPlanarSketch(), E_INVALIDARG);
  const SketchEnds& sketch = EndsOf(*start.GetPlanarSketch());
  const std::optional<std::size_t> first = sketch.PlaceOf(curve);
  KX_REQUIRE(first, E_INVALIDARG);

  // Shared by both walks below, so no curve enters the path twice.
  std::vector<bool> taken(sketch.curves.size());
  taken[*first] = true;
  // A closed curve has no ends to go on from.
  if (start.AllocZmGeCurve2d()->isClosed(RDxOutlines::kJoint)) {
    std::fill(taken.begin(), taken.end(), true);
  }
  // Follows the chain beyond one end of the curve, nearest first; each curve is directed as it
  // runs away from the first.
  const auto beyond = [&](bool fromStart) {
    RDxCurveChain steps;
    std::size_t at = *first;
    bool atStart = fromStart;
    for (;;) {
      const std::unique_ptr<ZmGeCurve2d> shape = RDxICurve2(sketch.curves[at]).AllocZmGeCurve2d();
      const ZmGePoint2d point = atStart ? shape->startPoint() : shape->endPoint();
      const std::vector<End> met = sketch.Meeting(point, at, atStart);
      // Stops at a free end, at a fork where two or more ends meet, and where the chain comes back
      // round to a curve already used.
      if (met.size() != 1 || taken[met.front().curve]) {
        return steps;
      }
      const End& next = met.front();
      taken[next.curve] = true;
      // The flag is the direction in the finished path. Beyond the end, a curve met at its start
      // runs forwards; beyond the start, a curve met at its start has to run backwards to lead
      // into the first one.
      steps.push_back({sketch.curves[next.curve], next.isStart != fromStart});
      at = next.curve;
      atStart = !next.isStart;
    }
  };
  // In a ring A, B, C, D entered at A, this walk takes B, C and D, and the walk from the start
  // then finds D taken and adds nothing. The path is therefore A, B, C, D.
  const RDxCurveChain ahead = beyond(false);
  RDxCurveChain chain = beyond(true);
  std::ranges::reverse(chain);
  chain.push_back({curve, true});
  chain.insert(chain.end(), ahead.begin(), ahead.end());
  loop = Keep(std::make_unique<RDxLoop3>(chain));
  return S_OK;
}

namespace {

// Which way each curve runs, turned to follow on from the one before; the first runs towards the
// second.
std::vector<bool> FollowOn(const std::vector<std::unique_ptr<ZmGeCurve3d>>& shapes) {
  const auto meets = [](const ZmGePoint3d& point, const ZmGeCurve3d& curve) {
    return point.isEqualTo(curve.startPoint(), RDxOutlines::kJoint) ||
           point.isEqualTo(curve.endPoint(), RDxOutlines::kJoint);
  };
  const bool firstForward = shapes.size() == 1 || meets(shapes[0]->endPoint(), *shapes[1]);
  std::vector<bool> forwards = {firstForward};
  ZmGePoint3d reached = firstForward ? shapes[0]->endPoint() : shapes[0]->startPoint();
  for (std::size_t next = 1; next < shapes.size(); ++next) {
    // A curve that does not touch the point reached also counts as forward, so gaps in the list
    // are not reported.
    const bool forward = !reached.isEqualTo(shapes[next]->endPoint(), RDxOutlines::kJoint);
    forwards.push_back(forward);
    reached = forward ? shapes[next]->endPoint() : shapes[next]->startPoint();
  }
  return forwards;
}

std::vector<std::unique_ptr<RDxCurveTraversal>> DetachedSteps(const RDxCurveChain3& chain) {
  std::vector<std::unique_ptr<RDxCurveTraversal>> steps;
  for (const RDxDirectedCurve3& step : chain) {
    steps.push_back(RDxCurve3Traversal::Detached(step));
  }
  return steps;
}

}  // namespace

HRESULT KxPathEditor::CreatePathFromCurves(const RDxSketchOccGeoms& curves, RDxLoop3*& loop) {
  loop = nullptr;
  KX_REQUIRE(!curves.empty(), E_INVALIDARG);
  std::vector<std::unique_ptr<ZmGeCurve3d>> shapes;
  for (const RDxSketchOccGeom& curve : curves) {
    const RDxICurve2 step(curve);
    KX_REQUIRE(step, E_INVALIDARG);
    // Orientation is worked out on 3D shapes, so it does not depend on the curves sharing one
    // sketch's 2D coordinates.
    shapes.push_back(step.AllocZmGeCurve3d());
  }
  const std::vector<bool> forwards = FollowOn(shapes);
  RDxCurveChain chain;
  for (std::size_t index = 0; index < curves.size(); ++index) {
    chain.push_back({curves[index], forwards[index]});
  }
  loop = Keep(std::make_unique<RDxLoop3>(chain));
  return S_OK;
}

HRESULT KxPathEditor::CreatePathFromCurve3(RDxCurve3& curve, RDxLoop3*& loop) {
  loop = nullptr;
  const RDxSketch3d* sketch = curve.GetSketch3d();
  KX_REQUIRE(sketch, E_INVALIDARG);
  // Stands as the whole path when no chain contains the curve.
  RDxCurveChain3 found = {{&curve, true}};
  for (const RDxCurveChain3& chain : RDxFindChains3(sketch->GetProfileCurves())) {
    const auto step = std::ranges::find(chain, &curve, &RDxDirectedCurve3::curve);
    if (step != chain.end()) {
      found = chain;
      // The curve itself is followed forwards.
      if (!step->forward) {
        std::ranges::reverse(found);
        for (RDxDirectedCurve3& turned : found) {
          turned.forward = !turned.forward;
        }
      }
      break;
    }
  }
  loop = Keep(std::make_unique<RDxLoop3>(DetachedSteps(found)));
  return S_OK;
}

HRESULT KxPathEditor::CreatePathFromCurves3(const std::vector<RDxCurve3*>& curves,
                                            RDxLoop3*& loop) {
  loop = nullptr;
  KX_REQUIRE(!curves.empty(), E_INVALIDARG);
  std::vector<std::unique_ptr<ZmGeCurve3d>> shapes;
  for (RDxCurve3* curve : curves) {
    KX_REQUIRE(curve && curve->GetSketch3d(), E_INVALIDARG);
    shapes.push_back(curve->AllocZmGeCurve3d());
    // FollowOn dereferences each shape, so a curve that yields none must be refused here.
    KX_REQUIRE(shapes.back(), E_INVALIDARG);
  }
  const std::vector<bool> forwards = FollowOn(shapes);
  RDxCurveChain3 chain;
  for (std::size_t index = 0; index < curves.size(); ++index) {
    chain.push_back({curves[index], forwards[index]});
  }
  loop = Keep(std::make_unique<RDxLoop3>(DetachedSteps(chain)));
  return S_OK;
}

// Growing loops_ moves only the owning pointers, not the loops, so pointers handed out earlier
// stay good while their entries remain. Callers must not delete them.
RDxLoop3* KxPathEditor::Keep(std::unique_ptr<RDxLoop3> loop) {
  loops_.push_back(std::move(loop));
  return loops_.back().get();
}
