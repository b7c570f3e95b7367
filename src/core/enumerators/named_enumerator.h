#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/enumerators/enumerator.h"
#include "core/item_lookup.h"

// Orders names as the user's locale does, letter case included.
struct KxNameOrder {
  bool operator()(const std::wstring& left, const std::wstring& right) const;
};

using KxNamedItems = std::map<std::wstring, CComPtr<IDispatch>, KxNameOrder>;

// A snapshot of named objects, in the order of their names.
class KxNamedSnapshot final : public KxSnapshot {
 public:
  explicit KxNamedSnapshot(const KxNamedItems& items, KxNameMatch match = KxNameMatch::kExact);

  HRESULT MakeEnumVariant(IUnknown** result) const override;

 private:
  HRESULT FindName(const std::wstring& name, LONG& index) const override;
  bool Matches(const std::wstring& candidate, const std::wstring& name) const;

  std::vector<std::wstring> names_;
  KxNameMatch match_;
};

// An enumerator made from KxNamedItems, whose Item takes a position or a name.
template <class Automation, class ItemInterface, LONG kType>
using CKxVariantEnumT = CKxNewEnumT<Automation, ItemInterface, kType, KxNamedSnapshot>;
