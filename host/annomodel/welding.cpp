/*
 * Turns welds into keyed records and applies such records back to them. One set of key tables
 * serves both directions, so a key added there is read and written alike. DUxApplyWeldEdit works
 * on a list of welds and passes the keys that are not list commands to DUxApplyWeldValue, for the
 * weld that the records last selected.
 */
#include "annomodel/welding.h"

#include <optional>
#include <string_view>

#include "apikit/early_return.h"

namespace {

// The position in this array is the index into the weld's symbols, so the order matters.
constexpr std::wstring_view kSymbolKeys[] = {L"Symbol1.", L"Symbol2."};

struct FlagKey {
  const wchar_t* key;
  bool DUxSubWeldState::*field;
};

constexpr FlagKey kFlags[] = {
    {L"AllAround", &DUxSubWeldState::allAround},   {L"Swap", &DUxSubWeldState::swapArrowAndSymbols},
    {L"ClosedTail", &DUxSubWeldState::closedTail}, {L"Field", &DUxSubWeldState::field},
    {L"UseSpacer", &DUxSubWeldState::useSpacer},
};

struct CodeKey {
  const wchar_t* key;
  LONG DUxSubWeldState::*field;
};

constexpr CodeKey kCodes[] = {
    {L"IdentificationLine", &DUxSubWeldState::identificationLine},
    {L"Stagger", &DUxSubWeldState::stagger},
};

// A record holds a text or a number: this gives null for a text record, and TextOf gives null for
// a number, which is how a wrong kind of value is refused.
const LONG* NumberOf(const KxWeldEditRecord& record) {
  return record.text ? nullptr : &record.number;
}

const std::wstring* TextOf(const KxWeldEditRecord& record) {
  return record.text ? &*record.text : nullptr;
}

HRESULT ApplySymbolValue(DUxWeldSymbolState& symbol, std::wstring_view key,
                         const KxWeldEditRecord& record) {
  if (key == L"Contour") {
    KX_REQUIRE(NumberOf(record), E_INVALIDARG);
    symbol.contour = *NumberOf(record);
    return S_OK;
  }
  constexpr std::wstring_view kValue = L"Value";
  // The key is "Value" and one character, so "Value3" has the right length and "Value10" is
  // refused.
  KX_REQUIRE(key.size() == kValue.size() + 1 && key.starts_with(kValue) && TextOf(record),
             E_INVALIDARG);
  const int index = key.back() - L'0';
  // The character may be something other than a digit, so the difference is checked against both
  // ends of the array.
  KX_REQUIRE(index >= 0 && index < static_cast<int>(symbol.values.size()), E_INVALIDARG);
  symbol.values[static_cast<std::size_t>(index)] = *TextOf(record);
  return S_OK;
}

}  // namespace

// Example: "Symbol2.Value3" matches the second prefix, leaves "Value3", and sets values[3] of
// symbols[1] if the array reaches that far. An unknown key or a value of the wrong kind gives
// E_INVALIDARG and leaves the weld as it was.
HRESULT DUxApplyWeldValue(DUxSubWeldState& weld, const KxWeldEditRecord& record) {
  for (const FlagKey& flag : kFlags) {
    if (record.key == flag.key) {
      KX_REQUIRE(NumberOf(record), E_INVALIDARG);
      weld.*flag.field = *NumberOf(record) != 0;
      return S_OK;
    }
  }
  for (const CodeKey& code : kCodes) {
    if (record.key == code.key) {
      KX_REQUIRE(NumberOf(record), E_INVALIDARG);
      weld.*code.field = *NumberOf(record);
      return S_OK;
    }
  }
  if (record.key == L"TailNote") {
    KX_REQUIRE(TextOf(record), E_INVALIDARG);
    weld.tailNote = *TextOf(record);
    return S_OK;
  }
  for (std::size_t side = 0; side < 2; ++side) {
    if (std::wstring_view(record.key).starts_with(kSymbolKeys[side])) {
      return ApplySymbolValue(weld.symbols[side],
                              std::wstring_view(record.key).substr(kSymbolKeys[side].size()),
                              record);
    }
  }
  return E_INVALIDARG;
}

// Writes records that DUxApplyWeldValue can read back. The records name no weld, so a reader of
// several welds has to select one first. Flags go out as 1 or 0, though any nonzero number is read
// as true.
void DUxAppendWeldValues(const DUxSubWeldState& weld, std::vector<KxWeldEditRecord>& records) {
  for (const FlagKey& flag : kFlags) {
    records.push_back({flag.key, LONG{weld.*flag.field ? 1 : 0}});
  }
  for (const CodeKey& code : kCodes) {
    records.push_back({code.key, weld.*code.field});
  }
  records.push_back({L"TailNote", weld.tailNote});
  for (std::size_t side = 0; side < 2; ++side) {
    const std::wstring prefix(kSymbolKeys[side]);
    records.push_back({prefix + L"Contour", weld.symbols[side].contour});
    for (std::size_t index = 0; index < weld.symbols[side].values.size(); ++index) {
      records.push_back(
          {prefix + L"Value" + std::to_wstring(index), weld.symbols[side].values[index]});
    }
  }
}

// Each weld remembers where it stood before the edit, which deletions name.
HRESULT DUxApplyWeldEdit(std::vector<DUxSubWeldState>& welds,
                         const std::vector<KxWeldEditRecord>& records) {
  // An added weld has no earlier position, so a deletion in the same edit cannot name it.
  struct Entry {
    std::optional<std::size_t> before;
    DUxSubWeldState weld;
  };
  std::vector<Entry> entries;
  for (std::size_t index = 0; index < welds.size(); ++index) {
    entries.push_back({index, welds[index]});
  }
  std::optional<std::size_t> target;
  for (const KxWeldEditRecord& record : records) {
    const LONG* number = NumberOf(record);
    if (record.key == L"AddSubWeld") {
      KX_REQUIRE(number && *number >= 0, E_INVALIDARG);
      // A position past the end appends: with two welds, 5 becomes 2.
      const std::size_t at =
          std::min<std::size_t>(static_cast<std::size_t>(*number), entries.size());
      entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), Entry{});
      // The insertion may have shifted the selected weld, so the records must select again before
      // they set values.
      target.reset();
    } else if (record.key == L"DeleteSubweld") {
      KX_REQUIRE(number, E_INVALIDARG);
      // Matched by the position before the edit: of welds 0, 1 and 2, deleting 0 and then 2 leaves
      // weld 1, although the last one stood at 1 by then.
      const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.before && static_cast<LONG>(*entry.before) == *number;
      });
      KX_REQUIRE(found != entries.end(), E_INVALIDARG);
      entries.erase(found);
      target.reset();
    } else if (record.key == L"SubWeldIndex") {
      // Unlike a deletion, a selection counts positions as they stand now, with added welds
      // included.
      KX_REQUIRE(number && *number >= 0 && static_cast<std::size_t>(*number) < entries.size(),
                 E_INVALIDARG);
      target = static_cast<std::size_t>(*number);
    } else {
      KX_REQUIRE(target, E_INVALIDARG);
      KX_TRY(DUxApplyWeldValue(entries[*target].weld, record));
    }
  }
  // The caller's list changes only here, after all records were applied, so a refused record
  // leaves it whole. The result may be empty, which is for the caller to judge.
  welds.clear();
  for (Entry& entry : entries) {
    welds.push_back(std::move(entry.weld));
  }
  return S_OK;
}
