#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "idl/parameters/units.h"
#include "paramcore/units/unit_simple.h"

// Only metric units take prefixes.
enum class RDxUnitFamily { kPlain, kMetric, kImperial };

// All that the host knows of one named unit.
struct RDxUnitDefinition {
  UnitsTypeEnum code;
  std::uint32_t resourceId;
  std::wstring_view symbol;
  std::wstring_view name;
  RDxBaseType type;
  RDxUnitScale scale;
  RDxUnitFamily family;
  double offset = 0;
};

// A decimal prefix of the metric units.
struct RDxUnitPrefix {
  std::uint32_t resourceId;
  std::wstring_view symbol;
  std::wstring_view name;
  RDxUnitScale scale;
};

std::span<const RDxUnitDefinition> UnitDefinitions();
std::span<const RDxUnitPrefix> UnitPrefixes();
