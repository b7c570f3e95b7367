#include "annotations/gdt/fcf/specification_values.h"

#include <algorithm>

#include "apikit/argument_refusal.h"
#include "idl/annotations/gdt/codes.h"

namespace {

constexpr KxCodePair kSpecGroupPairs[] = {
    {kSpecificationGroup0, 0},
    {kSpecificationGroup1, 1},
    {kSpecificationGroup2, 2},
    {kSpecificationGroup3, 3},
};

// The first modifier is not one that a tolerance takes.
constexpr KxCodePair kSpecMaterialConditionPairs[] = {
    {kNoDatumModifier, 0},
    {kMaximumMaterialDatumModifier, 16},
    {kLeastMaterialDatumModifier, 15},
};

constexpr KxCodePair kSpecCombinationPairs[] = {
    {kNoCombinationModifier, 0},
    {kCombinationModifier50, 50},
    {kCombinationModifier88, 88},
    {kCombinationModifier89, 89},
};

// The last two shapes can be read, not written.
constexpr KxCodePair kSpecRestrictedAreaPairs[] = {
    {kNoRestrictedArea, 0},     {kRestrictedAreaShape2, 2}, {kRestrictedAreaShape1, 1},
    {kRestrictedAreaShape3, 3}, {kRestrictedAreaShape4, 4},
};

void KxPadToTwoEntries(std::vector<std::int32_t>& list) {
  while (list.size() < 2) {
    list.push_back(0);
  }
}

}  // namespace

const KxCodeMap kKxSpecificationGroups{kSpecGroupPairs, 4};
const KxCodeMap kKxToleranceMaterialConditions{kSpecMaterialConditionPairs, 3};
const KxCodeMap kKxCombinationModifiers{kSpecCombinationPairs, 4};
const KxCodeMap kKxRestrictedAreaShapes{kSpecRestrictedAreaPairs, 3};

LONG KxCodeMap::ToApi(std::int32_t internal) const {
  const auto found = std::ranges::find(pairs, internal, &KxCodePair::internal);
  return found == pairs.end() ? pairs.front().api : found->api;
}

HRESULT KxCodeMap::ToInternal(LONG api, int& internal) const {
  const auto allowed = pairs.first(writable);
  const auto found = std::ranges::find(allowed, api, &KxCodePair::api);
  // The argument is the sole one of the member that writes the code.
  KX_REQUIRE(found != allowed.end(),
             KxRefuseArgument(E_INVALIDARG, {}, KxArgumentFault::kUnknownCode));
  internal = found->internal;
  return S_OK;
}

bool KxZoneRules::HasSecond(const DUx3daGDTZoneData& zone) const {
  return restrictedArea ? zone.kind != 0 && zone.kind != 2 : zone.on && zone.kind == 2;
}

HRESULT KxZoneRules::SetFirst(DUx3daGDTZoneData& zone, double value) const {
  KX_REQUIRE(HasFirst(zone), E_FAIL);
  zone.value = value;
  return S_OK;
}

// A projected or offset zone given a second value has both from then on.
HRESULT KxZoneRules::SetSecond(DUx3daGDTZoneData& zone, double value) const {
  KX_REQUIRE(restrictedArea ? HasSecond(zone) : zone.on, E_FAIL);
  zone.value2 = value;
  if (!restrictedArea) {
    zone.kind = 2;
  }
  return S_OK;
}

void KxSetZonePresent(DUx3daGDTZoneData& zone, bool present) {
  if (zone.on != present) {
    zone.on = present;
    zone.kind = present ? 1 : 0;
  }
}

void KxSetRestrictedAreaShape(DUx3daGDTZoneData& zone, int shape) {
  zone.kind = shape;
  zone.on = shape != 0;
}

std::int32_t KxCombinationModifierAt(const std::vector<std::int32_t>& list, std::size_t position) {
  return position < list.size() ? list[position] : 0;
}

void KxSetCombinationModifierAt(std::vector<std::int32_t>& list, std::size_t position,
                                std::int32_t code) {
  KxPadToTwoEntries(list);
  list[position] = code;
}

void KxSetThirdCombinationModifier(std::vector<std::int32_t>& list, bool on) {
  KxPadToTwoEntries(list);
  if (on && list.size() < 3) {
    list.push_back(50);
  } else if (!on && list.size() > 2) {
    list.resize(2);
  }
}

bool KxHasCode(const std::vector<std::int32_t>& list, std::int32_t code) {
  return std::ranges::find(list, code) != list.end();
}

void KxSetCode(std::vector<std::int32_t>& list, std::int32_t code, bool on) {
  const auto found = std::ranges::find(list, code);
  if (on && found == list.end()) {
    list.push_back(code);
  } else if (!on && found != list.end()) {
    list.erase(found);
  }
}
