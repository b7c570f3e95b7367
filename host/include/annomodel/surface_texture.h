#pragma once

#include <array>
#include <optional>
#include <string>

#include "annomodel/styles.h"
#include "objstore/ref.h"
#include "platform/export.h"

// What a surface-texture symbol keeps of the style that it was made under: the drafting standard
// that was active then, and the style itself, whose text style its texts are written in.
struct DUxSurfaceTextureStyleWrapper {
  // The standard's code, 1 to 13.
  int draftingStandard = 1;
  RSeRef<DUxSurfaceTextureStyle> style;

  int GetDraftingStandard() const { return draftingStandard; }
  // Null when the symbol has no style, or its style is gone.
  DUxTextStyle* GetTextStyle() const { return style ? style->GetTextStyle() : nullptr; }
  bool operator==(const DUxSurfaceTextureStyleWrapper&) const = default;
};

// What a surface-texture symbol states: its kind, its flags and its fifteen text values, of
// which the direction of lay (5) and the profile direction (14) are codes written as decimals.
struct KX_HOST_API DUxSurfTXTState {
  static constexpr int kValueCount = 15;
  static constexpr int kDirectionOfLay = 5;
  static constexpr int kProfileDirection = 14;

  std::array<std::wstring, kValueCount> values;
  int subType = 0;  // 0, 1 or 2.
  bool allAround = false;
  bool majority = false;
  bool forcedTail = false;
  // The style that the symbol was made under; none for a record that has none yet.
  std::optional<DUxSurfaceTextureStyleWrapper> style;

  const std::wstring& GetValue(int index) const { return values.at(static_cast<size_t>(index)); }
  int GetSubType() const { return subType; }
  bool IsAllAround() const { return allAround; }
  bool IsMajority() const { return majority; }
  bool IsForcedTail() const { return forcedTail; }
  // The codes of slots 5 and 14; 0 for an empty or unreadable text.
  int GetDirectionLay() const { return CodeOf(kDirectionOfLay); }
  int GetProfileDirectionSymbol() const { return CodeOf(kProfileDirection); }

  bool operator==(const DUxSurfTXTState&) const = default;

 private:
  int CodeOf(int index) const;
};
