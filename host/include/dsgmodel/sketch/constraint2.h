#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "dsgmodel/sketch/constraint_kind.h"
#include "dsgmodel/sketch/geometry2.h"
#include "dsgmodel/sketch/views.h"
#include "paramcore/constraint.h"
#include "platform/export.h"

// Settles what the operands of a constraint leave open.
struct RDxConstraintChoices {
  // Bits of `state`: the operand, if it is an ellipse, counts by its minor axis.
  static constexpr std::uint32_t kFirstMinorAxis = 1 << 0;
  static constexpr std::uint32_t kSecondMinorAxis = 1 << 1;
  // Without this one, the bits of a collinear constraint say nothing.
  static constexpr std::uint32_t kAxesChosen = 1 << 2;

  std::uint32_t state = 0;
  ZmGePoint2d nearPoint = {};  // Where two curves are to meet.
};

// A relation among geometry of one sketch. It is deleted with any of its operands.
class KX_HOST_API RDxConstraint2 : public RDxConstraint {
  RSE_OBJECT(RDxConstraint2, RDxConstraint);

  using Operands = std::vector<RDxGeometry2*>;

  RDxConstraint2(RDxConstraintKind2 kind, Operands operands,
                 const RDxConstraintChoices& choices = {});

  RDxConstraintKind2 GetKind() const { return kind_; }
  bool IsDimension() const { return RDxIsDimensionKind(kind_); }
  LONG GetTypeCode() const override;
  const RDxConstraintChoices& GetChoices() const { return choices_; }

  // Null for a constraint on nothing.
  RDxPlanarSketch* GetPlanarSketch() const;

  const Operands& GetGeometries() const { return operands_.Items(); }
  void SetGeometries(Operands operands);

  // An operand as the sketch shows it, which may be inside a block. False beyond the last.
  RDxIGeometry2 GetOperand(std::size_t position) const;

  // The constraints that name the geometry, in the order in which they came to.
  static std::vector<RDxConstraint2*> On(const RDxGeometry2& geometry);

 private:
  const RDxConstraintKind2 kind_;
  const RDxConstraintChoices choices_;
  RSeList<RDxGeometry2*> operands_{this};
};
