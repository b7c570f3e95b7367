#pragma once

#include <string_view>

#include "platform/com.h"

inline constexpr LONG kBendFirstSide = 0x301;
inline constexpr LONG kBendSecondSide = 0x302;

// A flange's bend position code (BendPositionEnum) is a kind (BendPositionKindEnum) and a side
// (BendPositionSideEnum). Splitting writes neither for a code that is none; 0x12505 and 0x12506
// split into the adjacent-face kind, which composes back to 0x12503 or 0x1250A.
void KxSplitBendPosition(LONG code, LONG* kind, LONG* side);
// An unknown kind gives 0x12501.
LONG KxComposeBendPosition(LONG kind, LONG side);
// E_INVALIDARG, saying of `argument` that it is an unknown code, unless `side` is the first or the
// second side: composed with any other, it would stand for another position than the one asked.
HRESULT KxRequireBendSide(LONG side, std::wstring_view argument);
// Likewise unless `kind` is a bend position kind.
HRESULT KxRequireBendKind(LONG kind, std::wstring_view argument);

// Whether a flange may have the angle (in radians) at the bend position: a half turn only at the
// positions by an offset or by a reference (0x12505 to 0x12508).
bool KxIsFlangeAngleAllowed(LONG position, double angle);
