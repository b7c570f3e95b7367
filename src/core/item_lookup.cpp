/*
 * Turns a client's number or name into a position from 0. All three forms of `Find` ask
 * `CheckNotEmpty` first, so a collection's own answer for being empty comes before any complaint
 * about the index. The variant form only sorts its input and passes it to one of the other two.
 */
#include "core/item_lookup.h"

#include <algorithm>
#include <limits>

#include "apikit/argument_refusal.h"
#include "apikit/call_boundary.h"
#include "apikit/early_return.h"
#include "apikit/variant_readers.h"
#include "platform/text.h"

HRESULT KxRequireItemIndex(LONG index, std::size_t count, HRESULT outOfRange) {
  const HRESULT found = KxRequirePosition(index, count, L"index");
  // Keeps the reason that the range check gave but replaces its code with the collection's own.
  return SUCCEEDED(found) ? S_OK : KxFailBecause(outOfRange, KxFailureReason(found));
}

HRESULT KxItemLookup::Find(LONG index, std::size_t& position) const {
  KX_TRY(CheckNotEmpty());
  KX_TRY(KxRequireItemIndex(index, count_, rules_.outOfRange));
  // The range check has ruled out 0 and negative numbers, so the subtraction cannot wrap: with
  // three items, 1 to 3 become 0 to 2.
  position = static_cast<std::size_t>(index) - 1;
  return S_OK;
}

HRESULT KxItemLookup::Find(const VARIANT& index, std::size_t& position) const {
  KX_TRY(CheckNotEmpty());
  // Text is tried before any conversion, so a string "2" is looked up as a name and not taken as
  // the second item.
  if (std::wstring name; KxUtil::GetString(index, name))
    return Find(name, position);

  CComVariant number;
  KX_TRY(KxUtil::DereferenceVariant(index, number));
  const HRESULT changed = number.ChangeType(VT_I4);
  // Running out of memory passes this test and is returned unchanged below, so that it is not
  // blamed on the argument.
  KX_REQUIRE(SUCCEEDED(changed) || changed == E_OUTOFMEMORY,
             changed == DISP_E_OVERFLOW
                 ? KxRefuseConversion(changed, VT_I4, L"index")
                 : KxRefuseArgument(changed, L"index", KxArgumentFault::kWrongType,
                                    L"a number from 1 or a name"));
  KX_TRY(changed);
  return Find(number.lVal, position);
}

HRESULT KxItemLookup::Find(const std::wstring& name, std::size_t& position) const {
  KX_TRY(CheckNotEmpty());
  KX_REQUIRE(!name.empty(), KxRefuseArgument(E_INVALIDARG, L"index", KxArgumentFault::kEmpty));

  constexpr std::size_t kNoMatch = std::numeric_limits<std::size_t>::max();
  std::size_t bestRank = kNoMatch;
  // A lower rank in an item's list of names wins over a lower position. If item 0 has the names
  // "A", "B" and item 1 has "B", then "B" first matches item 0 at rank 1 and then item 1 at rank
  // 0, which gives position 1. At equal rank the earlier item stays, and rank 0 ends the search.
  for (std::size_t candidate = 0; candidate < count_ && bestRank > 0; ++candidate) {
    const KxItemNames names = namesAt_(candidate);
    for (std::size_t rank = 0; rank < std::min(names.size(), bestRank); ++rank) {
      if (Matches(names[rank], name)) {
        bestRank = rank;
        position = candidate;
      }
    }
  }
  return bestRank == kNoMatch
             ? KxFailBecause(rules_.unknownName, L"no item is named \"" + name + L"\"")
             : S_OK;
}

// Whatever a client names, by number or by name, is out of the range of an empty collection.
HRESULT KxItemLookup::CheckNotEmpty() const {
  // Index 0 of 0 items is always out of range, so this call serves to produce `whenEmpty` with a
  // reason.
  return count_ != 0 || rules_.whenEmpty == S_OK ? S_OK
                                                 : KxRequireItemIndex(0, 0, rules_.whenEmpty);
}

bool KxItemLookup::Matches(const std::wstring& candidate, const std::wstring& name) const {
  return rules_.names == KxNameMatch::kExact ? candidate == name
                                             : EqualsIgnoringCase(candidate, name);
}
