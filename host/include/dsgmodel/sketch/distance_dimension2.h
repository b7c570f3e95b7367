#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "dsgmodel/sketch/dimension2.h"
#include "paramcore/attribute.h"
#include "platform/export.h"

// Marks a distance that counts twice, as the diameter of a part that is turned about a line.
class KX_HOST_API RDxLinearDiametricAttribute : public RDxAttribute {
  RSE_OBJECT(RDxLinearDiametricAttribute, RDxAttribute);
};

// The distance between two operands: points, lines, and the centres or rims of circles and arcs.
class KX_HOST_API RDxDistanceDimension2 : public RDxDimension2 {
  RSE_OBJECT(RDxDistanceDimension2, RDxDimension2);

  explicit RDxDistanceDimension2(Operands operands);

  LONG GetTypeCode() const override;
  std::optional<RDxMeasurement> Measure() const override;

  bool IsLinearDiametric() const { return KxFindAttribute<RDxLinearDiametricAttribute>(this); }

  // Has a circle or an arc measured to its rim, from now on on the side where `point` lies.
  // Other geometry is left alone.
  void SetTangency(std::size_t position, const ZmGePoint2d& point);
  std::optional<ZmGePoint2d> GetTangencyPoint(std::size_t position) const;

 private:
  // A side of a circle, told so that it holds when the geometry moves.
  struct Tangency {
    bool facesAway;      // From the other operand.
    ZmGeVector2d spoke;  // Serves while the other operand passes through the centre.
  };

  ZmGeVector2d DirectionToOther(std::size_t position) const;
  std::optional<ZmGePoint2d> PlaceOn(std::size_t position) const;
  std::optional<std::array<ZmGePoint2d, 2>> Ends() const;

  RDxInput<std::array<std::optional<Tangency>, 2>> tangencies_{this};
};
