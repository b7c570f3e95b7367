#pragma once

#include "platform/com.h"

// A colour as the model keeps it, each component from 0 to 1.
struct GKxColor {
  static constexpr double kFullByte = 255;

  // Markers that stand where a colour would: for none, and for one that the host chooses.
  static const GKxColor notAColor;
  static const GKxColor specialColor2;

  static constexpr GKxColor FromBytes(BYTE red, BYTE green, BYTE blue, double opacity = 1) {
    return {static_cast<float>(red / kFullByte), static_cast<float>(green / kFullByte),
            static_cast<float>(blue / kFullByte), static_cast<float>(opacity)};
  }

  bool operator==(const GKxColor& other) const = default;

  float red = 0;
  float green = 0;
  float blue = 0;
  float opacity = 1;
};

inline constexpr GKxColor GKxColor::notAColor{-1, -1, -1};
inline constexpr GKxColor GKxColor::specialColor2{-2, -2, -2};
