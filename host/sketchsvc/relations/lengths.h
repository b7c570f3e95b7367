#pragma once

#include <utility>

#include "dsgmodel/sketch/dimension2.h"

// The dimensions of length that only measure.

// How far two points are apart along the X or the Y axis.
class RDxAxisDistance2 : public RDxDimension2 {
  RSE_OBJECT(RDxAxisDistance2, RDxDimension2);

  RDxAxisDistance2(RDxConstraintKind2 kind, Operands points)
      : RDxDimension2(kind, std::move(points)) {}

  std::optional<RDxMeasurement> Measure() const override;
};

// The major or the minor radius of an ellipse.
class RDxEllipseRadius2 : public RDxDimension2 {
  RSE_OBJECT(RDxEllipseRadius2, RDxDimension2);

  RDxEllipseRadius2(RDxConstraintKind2 kind, Operands ellipse)
      : RDxDimension2(kind, std::move(ellipse)) {}

  std::optional<RDxMeasurement> Measure() const override;
};

// The length of a circular arc.
class RDxArcLength2 : public RDxDimension2 {
  RSE_OBJECT(RDxArcLength2, RDxDimension2);

  explicit RDxArcLength2(Operands arc)
      : RDxDimension2(RDxConstraintKind2::kArcLength, std::move(arc)) {}

  std::optional<RDxMeasurement> Measure() const override;
};

// How far an offset curve runs from its parent.
class RDxOffsetDistance2 : public RDxDimension2 {
  RSE_OBJECT(RDxOffsetDistance2, RDxDimension2);

  explicit RDxOffsetDistance2(Operands curve)
      : RDxDimension2(RDxConstraintKind2::kOffsetDistance, std::move(curve)) {}

  std::optional<RDxMeasurement> Measure() const override;
};
