#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "featsvc/swept/path_operations.h"
#include "geomlib/point.h"
#include "objstore/ref.h"

// Makes paths, and keeps them and an index of the curve ends of each sketch that it has chained.
class KxPathEditor final : public IKxPathOperations {
 public:
  HRESULT CreatePathFromCurve(const RDxSketchOccGeom& curve, RDxLoop3*& loop) override;
  HRESULT CreatePathFromCurves(const RDxSketchOccGeoms& curves, RDxLoop3*& loop) override;
  HRESULT CreatePathFromCurve3(RDxCurve3& curve, RDxLoop3*& loop) override;
  HRESULT CreatePathFromCurves3(const std::vector<RDxCurve3*>& curves, RDxLoop3*& loop) override;

  // A square of the plane, larger than the tolerance within which ends meet.
  using Cell = std::pair<std::int64_t, std::int64_t>;

 private:
  // One end of a curve of a sketch.
  struct End {
    ZmGePoint2d point;
    std::size_t curve;
    bool isStart;
  };

  // The ends of the open curves of one sketch, by the cell that holds them, as of one revision.
  struct SketchEnds {
    std::uint64_t revision = 0;
    RDxSketchOccGeoms curves;
    std::map<Cell, std::vector<End>> ends;
    // The place of each curve among `curves`, by its geometry.
    std::map<RSeFatTransactedRef, std::vector<std::size_t>> places;

    std::optional<std::size_t> PlaceOf(const RDxSketchOccGeom& curve) const;

    // Those at the point, but for the curve's own end.
    std::vector<End> Meeting(const ZmGePoint2d& point, std::size_t curve, bool isStart) const;
  };

  const SketchEnds& EndsOf(RDxPlanarSketch& sketch);
  RDxLoop3* Keep(std::unique_ptr<RDxLoop3> loop);

  std::map<RSeFatTransactedRef, SketchEnds> sketches_;
  std::vector<std::unique_ptr<RDxLoop3>> loops_;
};
