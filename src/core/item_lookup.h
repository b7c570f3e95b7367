#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/com.h"

enum class KxNameMatch { kIgnoreCase, kExact };

// How the `Item` of one collection differs from that of most.
struct KxItemRules {
  KxNameMatch names = KxNameMatch::kIgnoreCase;
  HRESULT outOfRange = E_INVALIDARG;
  HRESULT unknownName = E_INVALIDARG;
  // The answer to any index while the collection is empty; S_OK for no answer of its own.
  HRESULT whenEmpty = S_OK;
};

using KxItemNames = std::vector<std::wstring>;

// S_OK for an index from 1 to `count`; else `outOfRange`, which says the range, for the collections
// whose clients have always been told another code than E_INVALIDARG.
HRESULT KxRequireItemIndex(LONG index, std::size_t count, HRESULT outOfRange);

// Turns a client's index, a number from 1 or a name, into a position from 0.
class KxItemLookup {
 public:
  using NamesAt = std::function<KxItemNames(std::size_t position)>;

  KxItemLookup(const KxItemRules& rules, std::size_t count, NamesAt namesAt)
      : rules_(rules), count_(count), namesAt_(std::move(namesAt)) {}

  HRESULT Find(LONG index, std::size_t& position) const;
  HRESULT Find(const VARIANT& index, std::size_t& position) const;
  HRESULT Find(const std::wstring& name, std::size_t& position) const;

 private:
  HRESULT CheckNotEmpty() const;
  bool Matches(const std::wstring& candidate, const std::wstring& name) const;

  KxItemRules rules_;
  std::size_t count_;
  NamesAt namesAt_;
};
