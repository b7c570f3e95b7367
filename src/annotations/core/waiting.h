#pragma once

#include "core/not_yet_available.h"

// The areas that the annotations' remaining kinds wait for, by the names that their builders
// search for.
inline constexpr char kDimensionsAndGdt[] = "dimensions and GD&T";
