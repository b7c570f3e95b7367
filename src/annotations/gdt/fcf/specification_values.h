#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "annomodel/gdt.h"
#include "apikit/early_return.h"
#include "platform/com.h"

// A client's value and the host's code that it stands for.
struct KxCodePair {
  LONG api;
  std::int32_t internal;
};

// A client's enumeration of host codes. A code that it lacks reads as its first value; only its
// first `writable` values may be written, any other is E_INVALIDARG.
struct KxCodeMap {
  std::span<const KxCodePair> pairs;
  std::size_t writable;

  LONG ToApi(std::int32_t internal) const;
  HRESULT ToInternal(LONG api, int& internal) const;
};

extern const KxCodeMap kKxSpecificationGroups;
extern const KxCodeMap kKxToleranceMaterialConditions;
extern const KxCodeMap kKxCombinationModifiers;
extern const KxCodeMap kKxRestrictedAreaShapes;

// A code map as the two functions of a field of a line.
template <const KxCodeMap& map>
LONG KxToApiBy(int code) {
  return map.ToApi(code);
}

template <const KxCodeMap& map>
HRESULT KxToHostBy(LONG value, int& code) {
  return map.ToInternal(value, code);
}

// The code that marks a line's second tolerance material condition.
inline constexpr int kKxSecondToleranceMaterialCondition = 25;

// Which values a zone of a line has. A projected or offset zone that is on has its first value,
// and its second once that is given; a restricted area's shape (0 for none) gives it a first value
// unless it is 0, a second unless it is 0 or 2.
struct KxZoneRules {
  bool restrictedArea;

  bool HasFirst(const DUx3daGDTZoneData& zone) const {
    return restrictedArea ? zone.kind != 0 : zone.on;
  }
  bool HasSecond(const DUx3daGDTZoneData& zone) const;
  double First(const DUx3daGDTZoneData& zone) const { return HasFirst(zone) ? zone.value : 0.0; }
  double Second(const DUx3daGDTZoneData& zone) const { return HasSecond(zone) ? zone.value2 : 0.0; }
  // E_FAIL where the value is not there.
  HRESULT SetFirst(DUx3daGDTZoneData& zone, double value) const;
  HRESULT SetSecond(DUx3daGDTZoneData& zone, double value) const;
};

inline constexpr KxZoneRules kKxZoneRules{false};
inline constexpr KxZoneRules kKxRestrictedAreaRules{true};

// A projected or offset zone switched on has a first value only; switched off, it keeps its
// values.
void KxSetZonePresent(DUx3daGDTZoneData& zone, bool present);
// The restricted area's shape changes alone; its values stay.
void KxSetRestrictedAreaShape(DUx3daGDTZoneData& zone, int shape);

// The combination modifiers of a line: positions 0 and 1 are the first and second modifiers, a
// third entry marks the third one. Every change first pads the list to two entries with code 0.
std::int32_t KxCombinationModifierAt(const std::vector<std::int32_t>& list, std::size_t position);
void KxSetCombinationModifierAt(std::vector<std::int32_t>& list, std::size_t position,
                                std::int32_t code);
void KxSetThirdCombinationModifier(std::vector<std::int32_t>& list, bool on);

// Whether a list of modifier codes holds `code`; turning it on appends it when absent, off
// removes its first occurrence.
bool KxHasCode(const std::vector<std::int32_t>& list, std::int32_t code);
void KxSetCode(std::vector<std::int32_t>& list, std::int32_t code, bool on);
