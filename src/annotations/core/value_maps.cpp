/*
 * Translates between the codes that clients use and the host's values, mostly by searching small
 * constant tables from either column. What an unknown code gives depends on the value: arrowheads,
 * sides and annotation kinds fail, a linear dimension type comes back empty, and symbols,
 * characteristics and datum modifiers fall back to a default. The first matching row wins, so a
 * code should stand only once in a column that is searched.
 */
#include "annotations/core/value_maps.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "annomodel/annotations.h"
#include "annomodel/internal_types.h"
#include "apikit/argument_refusal.h"
#include "apikit/early_return.h"

namespace {

struct ValueRow {
  LONG api;
  LONG internal;
};

// Each internal value stands in one row, so a code converted to internal and back comes out
// unchanged. 0 is a real value here, that of 0x1190C.
constexpr ValueRow kArrowheads[] = {
    {0x11901, 16}, {0x11902, 1},  {0x11903, 2},  {0x11904, 3},  {0x11905, 4},  {0x11906, 20},
    {0x11907, 21}, {0x11908, 24}, {0x11909, 22}, {0x1190A, 23}, {0x1190B, 15}, {0x1190C, 0},
    {0x1190D, 19}, {0x1190E, 11}, {0x1190F, 13}, {0x11910, 14}, {0x11911, 17}, {0x11912, 9},
    {0x11913, 10}, {0x11914, 7},  {0x11915, 8},
};

// The last two rows cross over, 0x13602 to 2 and 0x13603 to 1, so the value cannot be had by
// subtracting a base.
constexpr ValueRow kSides[] = {{0x13601, 0}, {0x13602, 2}, {0x13603, 1}};

// 0xEB04 has no row and is therefore answered as unknown.
constexpr ValueRow kLinearDimensionTypes[] = {
    {0xEB01, 2}, {0xEB02, 0}, {0xEB03, 1}, {0xEB05, 5}, {0xEB06, 4},
};

// The client codes have gaps: 0x19709 is followed by 0x19710, and 0x19716 has no row.
constexpr ValueRow kGdtSymbols[] = {
    {0x19701, 0},  {0x19702, 16}, {0x19703, 15}, {0x19704, 17}, {0x19705, 19}, {0x19706, 18},
    {0x19707, 23}, {0x19708, 42}, {0x19709, 43}, {0x19710, 44}, {0x19711, 45}, {0x19712, 46},
    {0x19713, 47}, {0x19714, 22}, {0x19715, 24}, {0x19717, 41}, {0x19718, 68},
};

constexpr ValueRow kDatumModifiers[] = {{0x1BE01, 0}, {0x1BE02, 1}, {0x1BE03, 2}, {0x1BE04, 3}};

// Host annotation types to the kind codes of the builders.
constexpr ValueRow kKindsOfHostTypes[] = {
    {1, 1}, {2, 2}, {3, 4}, {4, 3}, {5, 13}, {6, 8}, {8, 6}, {9, 7}, {10, 10}, {15, 11}, {17, 14},
};

// The result points into the constant table, not into the span, so it stays valid after the call.
// It is null when no row matches.
const ValueRow* ByApi(std::span<const ValueRow> rows, LONG api) {
  const auto row = std::ranges::find(rows, api, &ValueRow::api);
  return row == rows.end() ? nullptr : &*row;
}

const ValueRow* ByInternal(std::span<const ValueRow> rows, LONG internal) {
  const auto row = std::ranges::find(rows, internal, &ValueRow::internal);
  return row == rows.end() ? nullptr : &*row;
}

// A refused code leaves 0 in `internal`, which is also a valid result, as for side 0x13601.
// Callers must go by the HRESULT.
HRESULT MapToInternal(std::span<const ValueRow> rows, LONG api, LONG* internal,
                      std::wstring_view argument) {
  KX_CLEAR_OUT(internal);
  const ValueRow* row = ByApi(rows, api);
  KX_REQUIRE(row, KxRefuseArgument(E_INVALIDARG, argument, KxArgumentFault::kUnknownCode));
  *internal = row->internal;
  return S_OK;
}

}  // namespace

// A symbol's arrowheads are those of its leaders, one each; the second is asked only of a symbol
// with two.
HRESULT Kx3daUtil::GetApiArrowheadType(const DUx3DAnnotation* annotation, int number, LONG* type) {
  KX_REQUIRE(type, E_INVALIDARG);
  *type = 0;
  KX_REQUIRE(annotation, E_FAIL);
  KX_REQUIRE(number == 1 || number == 2, E_FAIL);
  const auto* symbol = KxMetaCast<DUx3DSymbol>(annotation);
  KX_REQUIRE(symbol && (number == 1 || symbol->GetNumLeaders() == 2), E_FAIL);
  // Arrowheads are numbered from 1 and leaders from 0, so arrowhead 2 is that of leader 1.
  const DUxLeaderNodeTree* leader = symbol->GetLeader(number - 1);
  KX_REQUIRE(leader, E_FAIL);
  return ToApiArrowheadType(leader->GetArrowType(), type);
}

HRESULT Kx3daUtil::ToInternalArrowheadType(LONG type, LONG* internal, std::wstring_view argument) {
  return MapToInternal(kArrowheads, type, internal, argument);
}

HRESULT Kx3daUtil::ToApiArrowheadType(LONG internal, LONG* type) {
  KX_CLEAR_OUT(type);
  const ValueRow* row = ByInternal(kArrowheads, internal);
  KX_REQUIRE(row, E_FAIL);
  *type = row->api;
  return S_OK;
}

HRESULT Kx3daUtil::ToInternalSideSelector(LONG side, LONG* internal) {
  return MapToInternal(kSides, side, internal, {});
}

// An empty optional marks an unknown type because 0 is taken, by 0xEB02.
std::optional<LONG> Kx3daUtil::ToInternalLinearDimensionType(LONG type) {
  const ValueRow* row = ByApi(kLinearDimensionTypes, type);
  return row ? std::optional<LONG>(row->internal) : std::nullopt;
}

LONG Kx3daUtil::ToApiGdtSymbol(LONG internal) {
  // Internal 0 and any value without a row both give 0x19701, so the way back is lossy: internal 5
  // gives 0x19701, which converts to 0.
  const ValueRow* row = internal == 0 ? nullptr : ByInternal(kGdtSymbols, internal);
  return row ? row->api : 0x19701;
}

LONG Kx3daUtil::ToInternalGdtSymbol(LONG symbol) {
  const ValueRow* row = ByApi(kGdtSymbols, symbol);
  return row ? row->internal : 0;
}

LONG Kx3daUtil::ToInternalGeomCharacteristic(LONG flag) {
  // The flag must be exactly one of the lowest 20 bits, and the result is that bit's position
  // counted from 1: 0x4 is bit 2 and gives 3. A flag of 0, or a combination such as 0x6, ends at
  // the default 1, the same answer as for flag 0x1.
  for (LONG bit = 0; bit < 20; ++bit) {
    if (flag == (LONG{1} << bit)) {
      return bit + 1;
    }
  }
  return 1;
}

LONG Kx3daUtil::ToApiGeomCharacteristic(LONG internal) {
  // Reverses the numbering: 3 gives 1 << 2 = 4, and 20 gives 0x80000. The range test also keeps
  // the shift count between 0 and 19.
  return internal >= 1 && internal <= 20 ? LONG{1} << (internal - 1) : 1;
}

LONG Kx3daUtil::ToInternalDatumModifier(LONG modifier) {
  const ValueRow* row = ByApi(kDatumModifiers, modifier);
  return row ? row->internal : 0;
}

// An unknown value answers the first row's code, which matches the 0 that the other direction
// falls back to: internal 7 gives 0x1BE01.
LONG Kx3daUtil::ToApiDatumModifier(LONG internal) {
  const ValueRow* row = ByInternal(kDatumModifiers, internal);
  return row ? row->api : kDatumModifiers[0].api;
}

HRESULT Kx3daUtil::GetAnnotationKind(const DUx3DAnnotation* annotation, LONG* kind) {
  KX_CLEAR_OUT(kind);
  KX_REQUIRE(annotation, E_FAIL);
  // In this table the `api` column holds the host's type and `internal` the builders' kind, so
  // type 3 gives kind 4 and type 4 gives kind 3. A type without a row, such as 7, fails.
  const ValueRow* row = ByApi(kKindsOfHostTypes, DUx3daInternalTypeOf(*annotation));
  KX_REQUIRE(row, E_FAIL);
  *kind = row->internal;
  return S_OK;
}
