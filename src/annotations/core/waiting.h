#pragma once

#include "core/not_yet_available.h"

// The areas that the annotations' remaining kinds wait for, by the names that their builders
// search for.
inline constexpr char kDimensionsAndGdt[] = "dimensions and GD&T";
inline constexpr char kLeaders[] = "leaders";
inline constexpr char kLeaderNotes[] = "leader notes";
inline constexpr char kWeldingSymbols[] = "welding symbols";
inline constexpr char kNoteSymbols[] = "general-note symbols";
