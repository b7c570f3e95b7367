#include "core/item_lookup.h"

#include <algorithm>
#include <limits>

#include "apikit/early_return.h"
#include "apikit/variant_readers.h"
#include "platform/text.h"

HRESULT KxItemLookup::Find(LONG index, std::size_t& position) const {
  KX_TRY(CheckNotEmpty());
  KX_REQUIRE(index >= 1 && static_cast<std::size_t>(index) <= count_, rules_.outOfRange);
  position = static_cast<std::size_t>(index) - 1;
  return S_OK;
}

HRESULT KxItemLookup::Find(const VARIANT& index, std::size_t& position) const {
  KX_TRY(CheckNotEmpty());
  if (std::wstring name; KxUtil::GetString(index, name))
    return Find(name, position);

  CComVariant number;
  KX_TRY(KxUtil::DereferenceVariant(index, number));
  KX_TRY(number.ChangeType(VT_I4));
  return Find(number.lVal, position);
}

HRESULT KxItemLookup::Find(const std::wstring& name, std::size_t& position) const {
  KX_TRY(CheckNotEmpty());
  KX_REQUIRE(!name.empty(), E_INVALIDARG);

  constexpr std::size_t kNoMatch = std::numeric_limits<std::size_t>::max();
  std::size_t bestRank = kNoMatch;
  for (std::size_t candidate = 0; candidate < count_ && bestRank > 0; ++candidate) {
    const KxItemNames names = namesAt_(candidate);
    for (std::size_t rank = 0; rank < std::min(names.size(), bestRank); ++rank) {
      if (Matches(names[rank], name)) {
        bestRank = rank;
        position = candidate;
      }
    }
  }
  return bestRank == kNoMatch ? rules_.unknownName : S_OK;
}

bool KxItemLookup::Matches(const std::wstring& candidate, const std::wstring& name) const {
  return rules_.names == KxNameMatch::kExact ? candidate == name
                                             : EqualsIgnoringCase(candidate, name);
}
