#pragma once

#include <array>
#include <string>

#include "support/late.h"

// What a client reads of a measure, a failure kept as its code and its text: two readings of the
// same numbers are equal only to the last bit.
struct MassReading {
  HRESULT volumeRead = S_OK;
  std::wstring why;
  double volume = 0;
  double area = 0;
  double mass = 0;
  std::array<double, 3> center{};
  std::array<double, 6> tensor{};
  bool operator==(const MassReading&) const = default;
};

// Of a `MassProperties`; a measure of nothing, which has no centre, reads its volume alone.
MassReading ReadMass(const Late& properties);
// The same of a `MassProperties` that keeps no results, measuring everything afresh.
MassReading ReadMassAfresh(const Late& properties);
