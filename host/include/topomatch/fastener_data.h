#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/export.h"

// One fastener of the application's fastener table, and the clearance hole that it needs.
// Lengths are in centimetres.
struct UCxFastenerInfo {
  std::wstring_view tabName;
  std::wstring_view fastenerType;
  std::wstring_view fastenerSize;
  // The hole's diameter for each fit: close, normal and loose.
  std::array<double, 3> diameters;
  // The counterbore that takes the fastener's head.
  double boreDiameter;
  double boreDepth;

  std::wstring_view GetTabName() const { return tabName; }
  std::wstring_view GetFastenerType() const { return fastenerType; }
  std::wstring_view GetFastenerSize() const { return fastenerSize; }
};

namespace UCxFastenerDataUtil {

// The fastener table; null when it cannot be loaded.
KX_HOST_API const std::vector<UCxFastenerInfo>* GetFastenerData();

}  // namespace UCxFastenerDataUtil
