#pragma once

#include <utility>

#include "dsgmodel/sketch/dimension2.h"

// The radius or the diameter of a circle or an arc. While it drives, a new value resizes the
// curve, and any other edit that would do so is refused.
class RDxRadialDimension2 : public RDxDimension2 {
  RSE_OBJECT(RDxRadialDimension2, RDxDimension2);

  RDxRadialDimension2(RDxConstraintKind2 kind, Operands arc)
      : RDxDimension2(kind, std::move(arc)) {}

  std::optional<RDxMeasurement> Measure() const override;

 private:
  HRESULT Drive(double value) override;

  bool IsDiameter() const { return GetKind() == RDxConstraintKind2::kDiameter; }
  bool IsSoleDriverOf(const RDxArc2& arc) const;

  // The radius that the parameter asked for last.
  RSeField<double> drivenTo_{this};
};
