#pragma once

#include "dsgmodel/sketch/dimension2.h"

// One of the four angles between two lines that are not parallel.
class RDxAngle2 : public RDxDimension2 {
  RSE_OBJECT(RDxAngle2, RDxDimension2);

  // The angle is the one that holds `inside` now, wherever the lines go later.
  RDxAngle2(Operands lines, const ZmGePoint2d& inside);

  std::optional<RDxMeasurement> Measure() const override;

 private:
  RDxUnitKind GetUnitKind() const override { return RDxUnitKind::kAngle; }

  // Whether the leg on each line runs against that line.
  bool firstReversed_ = false;
  bool secondReversed_ = false;
};

// The smaller angle at a vertex between two other points.
class RDxAngle3Points2 : public RDxDimension2 {
  RSE_OBJECT(RDxAngle3Points2, RDxDimension2);

  RDxAngle3Points2(RDxGeometry2* first, RDxGeometry2* vertex, RDxGeometry2* third)
      : RDxDimension2(RDxConstraintKind2::kAngle3Points, {vertex, first, third}) {}

  std::optional<RDxMeasurement> Measure() const override;

 private:
  RDxUnitKind GetUnitKind() const override { return RDxUnitKind::kAngle; }
};
