#pragma once

#include <vector>

#include "paramcore/units/unit_complex.h"

// What a measured argument stands for.
enum class RDxUnitKind : unsigned { kLength, kAngle, kUnitless, kHardness };

// One unit for each base quantity: the units in which a document is written.
class KX_HOST_API RDxUnitSystem {
 public:
  // Millimeters, degrees, kilograms and seconds.
  RDxUnitSystem();
  static RDxUnitSystem Database();

  const RDxUnitSimple& Unit(RDxBaseQuantity quantity) const;
  // Refuses a unit that measures something else.
  bool Replace(RDxBaseQuantity quantity, const RDxUnitSimple& unit);

  RDxUnitComplex Instance(const RDxBaseType& type) const;
  RDxUnitComplex Instance(RDxUnitKind kind) const;
  RDxUnitComplex InstanceLength() const { return Instance(RDxUnitKind::kLength); }
  RDxUnitComplex InstanceAngle() const { return Instance(RDxUnitKind::kAngle); }

  bool operator==(const RDxUnitSystem&) const = default;

 private:
  std::vector<RDxUnitSimple> units_;
};
