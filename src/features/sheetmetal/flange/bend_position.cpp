/*
 * Translates between a flange's single bend position code and its pair of kind and side, and
 * judges which kinds, sides and angles may be used. Splitting and composing read two separate
 * tables, which have to be changed together.
 */
#include "features/sheetmetal/flange/bend_position.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"
#include "modelquery/resolution.h"

namespace {

struct BendPositionRow {
  LONG code;
  LONG kind;
  LONG side;
};

// Ten codes share eight pairs, so splitting loses information: 0x12503 and 0x12505 both give
// 0x1EE02 on the first side.
constexpr BendPositionRow kBendPositions[] = {
    {0x12501, 0x1EE01, kBendSecondSide}, {0x12502, 0x1EE03, kBendFirstSide},
    {0x12503, 0x1EE02, kBendFirstSide},  {0x12504, 0x1EE03, kBendSecondSide},
    {0x12505, 0x1EE02, kBendFirstSide},  {0x12506, 0x1EE02, kBendSecondSide},
    {0x12507, 0x1EE04, kBendSecondSide}, {0x12508, 0x1EE04, kBendFirstSide},
    {0x12509, 0x1EE01, kBendFirstSide},  {0x1250A, 0x1EE02, kBendSecondSide},
};

// Kind, then the code on the second side and on any other.
struct ComposeRow {
  LONG kind;
  LONG second;
  LONG other;
};

constexpr ComposeRow kComposed[] = {
    {0x1EE01, 0x12501, 0x12509},
    {0x1EE02, 0x1250A, 0x12503},
    {0x1EE03, 0x12504, 0x12502},
    {0x1EE04, 0x12507, 0x12508},
};

}  // namespace

void KxSplitBendPosition(LONG code, LONG* kind, LONG* side) {
  for (const BendPositionRow& row : kBendPositions) {
    if (row.code == code) {
      if (kind) {
        *kind = row.kind;
      }
      if (side) {
        *side = row.side;
      }
      return;
    }
  }
}

LONG KxComposeBendPosition(LONG kind, LONG side) {
  for (const ComposeRow& row : kComposed) {
    if (row.kind == kind) {
      // Only the second side is compared, so kind 0x1EE03 gives 0x12504 for 0x302 and 0x12502 for
      // anything else.
      return side == kBendSecondSide ? row.second : row.other;
    }
  }
  return 0x12501;
}

HRESULT KxRequireBendSide(LONG side, std::wstring_view argument) {
  KX_REQUIRE(side == kBendFirstSide || side == kBendSecondSide,
             KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode));
  return S_OK;
}

HRESULT KxRequireBendKind(LONG kind, std::wstring_view argument) {
  // Known kinds are read from the composing table, so a kind that passes here has a code.
  const bool known =
      std::ranges::any_of(kComposed, [kind](const ComposeRow& row) { return row.kind == kind; });
  KX_REQUIRE(known, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode));
  return S_OK;
}

bool KxIsFlangeAngleAllowed(LONG position, double angle) {
  if (position >= 0x12505 && position <= 0x12508) {
    return true;
  }
  // Covers a half turn either way: for -pi the difference is 0, which is not above the tolerance.
  return std::abs(std::abs(angle) - std::numbers::pi) > kModelerResolution.equalPoint();
}
