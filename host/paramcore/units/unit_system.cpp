/*
 * Keeps one simple unit per base quantity and assembles compound units from them. The list is
 * indexed by the numeric value of RDxBaseQuantity, and Replace keeps each slot to a unit of its
 * own quantity.
 */
#include "paramcore/units/unit_system.h"

namespace {

// The order must follow RDxBaseQuantity, since IndexOf uses the enum value as the position.
constexpr std::array<std::wstring_view, kBaseQuantityCount> kNewDocumentUnits = {
    L"mm", L"deg", L"kg", L"s", L"K", L"A", L"cd", L"mol", L"HV"};

std::size_t IndexOf(RDxBaseQuantity quantity) {
  return static_cast<std::size_t>(quantity);
}

}  // namespace

RDxUnitSystem::RDxUnitSystem() {
  // The names are looked up once, on the first construction, and the list is copied into each new
  // system; every name must be in the catalog.
  static const auto kUnits = [] {
    std::vector<RDxUnitSimple> units;
    for (const std::wstring_view name : kNewDocumentUnits) {
      units.push_back(*RDxUnitSimple::Find(name));
    }
    return units;
  }();
  units_ = kUnits;
}

RDxUnitSystem RDxUnitSystem::Database() {
  RDxUnitSystem system;
  // Only length and angle differ from a new document's units; the other quantities keep the
  // defaults.
  system.Replace(RDxBaseQuantity::kLength, *RDxUnitSimple::Find(L"cm"));
  system.Replace(RDxBaseQuantity::kAngle, *RDxUnitSimple::Find(L"rad"));
  return system;
}

const RDxUnitSimple& RDxUnitSystem::Unit(RDxBaseQuantity quantity) const {
  return units_[IndexOf(quantity)];
}

bool RDxUnitSystem::Replace(RDxBaseQuantity quantity, const RDxUnitSimple& unit) {
  if (unit.BaseType() != RDxBaseType::Of(quantity)) {
    return false;
  }
  units_[IndexOf(quantity)] = unit;
  return true;
}

RDxUnitComplex RDxUnitSystem::Instance(const RDxBaseType& type) const {
  RDxUnitComplex unit;
  for (std::size_t index = 0; index < kBaseQuantityCount; ++index) {
    if (type.exponents[index] != 0) {
      // With default units, length 1 and time -2 become mm/s^2.
      unit.Multiply(units_[index], type.exponents[index]);
    }
  }
  return unit;
}

RDxUnitComplex RDxUnitSystem::Instance(RDxUnitKind kind) const {
  switch (kind) {
    case RDxUnitKind::kLength:
      return RDxUnitComplex(Unit(RDxBaseQuantity::kLength));
    case RDxUnitKind::kAngle:
      return RDxUnitComplex(Unit(RDxBaseQuantity::kAngle));
    case RDxUnitKind::kHardness:
      return RDxUnitComplex(Unit(RDxBaseQuantity::kHardness));
    case RDxUnitKind::kUnitless:
      break;
  }
  return {};
}
