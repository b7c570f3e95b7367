#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "paramcore/units/base_type.h"
#include "platform/export.h"

struct RDxUnitDefinition;
struct RDxUnitPrefix;

// The size of a unit in database units. It stays a fraction so that 3 mm is exactly 0.3 cm.
struct RDxUnitScale {
  double numerator = 1;
  double denominator = 1;
};

// One named unit, with its decimal prefix if it has one: "in", "mm", "kHz".
class KX_HOST_API RDxUnitSimple {
 public:
  // Takes the symbol ("mm") or the full name ("millimeter").
  static std::optional<RDxUnitSimple> Find(std::wstring_view text);

  std::wstring Name() const;
  RDxBaseType BaseType() const;
  RDxUnitScale Scale() const;
  // How far the unit's zero lies above the database's, in the unit: 273.15 for Celsius.
  double Offset() const;
  bool IsImperial() const;
  bool IsHertz() const;
  bool IsSteradian() const;
  RDxUnitSimple WithoutPrefix() const { return {definition_, nullptr}; }

  bool operator==(const RDxUnitSimple&) const = default;

 private:
  RDxUnitSimple(const RDxUnitDefinition* definition, const RDxUnitPrefix* prefix)
      : definition_(definition), prefix_(prefix) {}

  const RDxUnitDefinition* definition_;
  const RDxUnitPrefix* prefix_;
};
