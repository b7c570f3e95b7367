#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "annomodel/gdt.h"
#include "annotations/gdt/fcf/specification_values.h"
#include "platform/com.h"

// Where a datum entry stands among a line's compartments: the compartment, from 0, and whether it
// is the compartment's second entry.
struct KxDatumEntryKey {
  std::uint64_t index = 0;
  bool second = false;

  auto operator<=>(const KxDatumEntryKey&) const = default;
};

// The keys of a line's entries, in frame order: for each compartment whose first entry has a
// datum, its first entry, then its second one when it has one.
std::vector<KxDatumEntryKey> KxDatumEntryKeys(const DUx3daGDTLineData& line);

// The entry at the key; null for none.
const DUx3daGDTDatumData* KxFindDatumEntry(const DUx3daGDTLineData& line, KxDatumEntryKey key);

// The one edit of a datum entry: `change` is applied to a copy of the entry at the key, which is
// written back with its compartment only when the change succeeds. E_FAIL for a key past the
// compartments or a second entry that is not there.
using KxDatumEntryChange = std::function<HRESULT(DUx3daGDTDatumData&)>;
HRESULT KxEditDatumEntry(DUx3daGDTLineData& line, KxDatumEntryKey key,
                         const KxDatumEntryChange& change);

// The modifiers that an entry shows: its co-datum's when it has one, else its datum's.
const std::vector<std::int32_t>& KxEffectiveModifiers(const DUx3daGDTDatumData& entry);
std::vector<std::int32_t>& KxEffectiveModifiers(DUx3daGDTDatumData& entry);

// A set of codes of which an entry shows at most one, each standing for a client's value: read in
// the order of `choices`, `none` when the entry shows none of them.
struct KxDatumCodeChoice {
  LONG none;
  std::span<const KxCodePair> choices;

  LONG Read(const DUx3daGDTDatumData& entry) const;
  // E_INVALIDARG for a value that is not among them.
  HRESULT Write(DUx3daGDTDatumData& entry, LONG value) const;
};

extern const KxDatumCodeChoice kKxDatumMaterialConditions;
extern const KxDatumCodeChoice kKxDatumModifierPairs;
extern const KxDatumCodeChoice kKxDatumModifierTriples;

// Whether the entry's material condition has a value: code 16 or 15 is shown.
bool KxHasMaterialConditionCode(const DUx3daGDTDatumData& entry);
// The value of the co-datum's material condition for an entry with a co-datum, else the datum's;
// 0 without one.
double KxMaterialConditionValue(const DUx3daGDTDatumData& entry);
// E_FAIL unless the entry shows code 16 or 15. The precision stays.
HRESULT KxSetMaterialConditionValue(DUx3daGDTDatumData& entry, double value);

// Whether the co-datum is the datum itself.
bool KxCoDatumIsDatum(const DUx3daGDTDatumData& entry);
// E_FAIL while the datum is gone, or for one that has a co-datum of its own. The modifiers stay
// where they are.
HRESULT KxSetCoDatumIsDatum(DUx3daGDTDatumData& entry, bool same);

// The datum and co-datum (none for an empty reference) that a client names.
struct KxDatumPair {
  RSeRef<DUx3daDatumNameState> datum;
  RSeRef<DUx3daDatumNameState> coDatum;
};

// An IEnumUnknown of one or two datums, datum identifiers or datum targets: E_INVALIDARG for a
// null, empty or longer list or an item of another kind, E_FAIL for one whose datum is gone.
HRESULT KxReadDatumPair(IUnknown* list, KxDatumPair& pair);

// The entry's datum and co-datum become the pair's; the modifiers that it shows move with the
// co-datum's coming or going, so that it shows the same.
void KxReplaceDatums(DUx3daGDTDatumData& entry, const KxDatumPair& pair);

// Where a new entry goes: the first compartment without a datum, else a new compartment while
// there are fewer than three, else the first second entry that is free; none without room.
std::optional<KxDatumEntryKey> KxFreeDatumEntry(const DUx3daGDTLineData& line);
// Puts the pair at a free key, adding the compartment that it needs. E_FAIL for a key that is
// taken.
HRESULT KxAddDatumEntry(DUx3daGDTLineData& line, KxDatumEntryKey key, const KxDatumPair& pair);
// A second entry goes alone; a first one with its whole compartment.
HRESULT KxRemoveDatumEntry(DUx3daGDTLineData& line, KxDatumEntryKey key);
// The first entry of a compartment becomes the second one of the compartment before it (`second`
// set), or a second entry becomes the first one of a compartment of its own just after its own.
// The check gives E_FAIL where that cannot be: a merge needs a compartment before, and neither
// may have a second entry; a split needs room for one more compartment.
HRESULT KxCheckMoveDatumEntry(const DUx3daGDTLineData& line, KxDatumEntryKey key, bool second);
HRESULT KxMoveDatumEntry(DUx3daGDTLineData& line, KxDatumEntryKey key, bool second);
// The key of the entry once it has moved.
KxDatumEntryKey KxMovedDatumEntryKey(KxDatumEntryKey key);
