#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/com.h"

// The weld on one side of a joint: its contour and its values as texts, in the order of
// `DUxWeldValue`.
struct DUxWeldSymbolState {
  LONG contour = 0x2F501;
  std::array<std::wstring, 9> values;

  bool operator==(const DUxWeldSymbolState&) const = default;
};

enum class DUxWeldValue : int {
  kAngle,
  kGap,
  kLegLength1,
  kLegLength2,
  kIntermittentLength,
  kIntermittentCount,
  kIntermittentPitch,
  kSpacing,
  kThickness,
};

// One weld of a welding symbol, with the symbols of its arrow side and its other side.
struct DUxSubWeldState {
  bool allAround = false;
  LONG identificationLine = 0x2F301;
  bool swapArrowAndSymbols = false;
  LONG stagger = 0x2F401;
  std::wstring tailNote;
  bool closedTail = false;
  bool field = false;
  bool useSpacer = false;
  std::array<DUxWeldSymbolState, 2> symbols;

  bool operator==(const DUxSubWeldState&) const = default;
};

// One step of an edit of a welding symbol's welds: a key and its value.
//   "AddSubWeld" = position: a new weld there, or last past the end;
//   "DeleteSubweld" = position: the weld that stood there before the edit goes;
//   "SubWeldIndex" = position: the weld that the next values are for;
//   the values: "AllAround", "IdentificationLine", "Swap", "Stagger", "TailNote", "ClosedTail",
//   "Field", "UseSpacer", and "Symbol1.Contour" or "Symbol1.Value<n>" (n from 0 to 8, in the
//   order of `DUxWeldValue`), the same for "Symbol2".
struct KxWeldEditRecord {
  KxWeldEditRecord(std::wstring name, LONG value) : key(std::move(name)), number(value) {}
  KxWeldEditRecord(std::wstring name, std::wstring value)
      : key(std::move(name)), text(std::move(value)) {}

  std::wstring key;
  LONG number = 0;
  // Set for a record whose value is a text.
  std::optional<std::wstring> text;
};

// Writes a value record into the weld; E_INVALIDARG for a key or value of no weld value.
KX_HOST_API HRESULT DUxApplyWeldValue(DUxSubWeldState& weld, const KxWeldEditRecord& record);
// The value records of every value of the weld.
KX_HOST_API void DUxAppendWeldValues(const DUxSubWeldState& weld,
                                     std::vector<KxWeldEditRecord>& records);
// The edit applied to the welds; E_INVALIDARG for a malformed record or one that names no weld.
KX_HOST_API HRESULT DUxApplyWeldEdit(std::vector<DUxSubWeldState>& welds,
                                     const std::vector<KxWeldEditRecord>& records);
