#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/enumerators/enum_variant.h"
#include "core/item_lookup.h"
#include "core/stock_members.h"

// `Count`, `Item` and `_NewEnum` of a collection that reads the model afresh on every call. `Base`
// is the KxAutomation; a collection says how to list its entries and how to wrap one, and if it
// has names, how to read them. As in KxAutomation, the interface picks the members it declares.
template <class Base, class ItemInterface, class Entry>
class KxCollection : public Base {
 public:
  using Base::Base;

  HRESULT Count(LONG* count) { return GetCount(count); }
  HRESULT get_Count(LONG* count) { return GetCount(count); }

  HRESULT Item(LONG index, ItemInterface** result) { return GetItem(index, result); }
  HRESULT Item(VARIANT index, ItemInterface** result) { return GetItem(index, result); }
  HRESULT get_Item(LONG index, ItemInterface** result) { return GetItem(index, result); }
  HRESULT get_Item(VARIANT index, ItemInterface** result) { return GetItem(index, result); }

  HRESULT _NewEnum(IUnknown** result) { return GetEnumerator(result); }
  HRESULT get__NewEnum(IUnknown** result) { return GetEnumerator(result); }

 protected:
  using Entries = std::vector<Entry>;

  virtual HRESULT ListItems(Entries& entries) = 0;
  virtual HRESULT WrapItem(const Entry& entry, ItemInterface** result) = 0;

  virtual KxItemRules ItemRules() const { return {}; }

  // The names that an entry answers to, best first. A better name wins over an earlier entry.
  virtual KxItemNames NamesOf(const Entry&) { return {}; }

  HRESULT GetCount(LONG* count) {
    KX_CLEAR_OUT(count);
    Entries entries;
    KX_TRY(ListItems(entries));
    *count = static_cast<LONG>(entries.size());
    return S_OK;
  }

  template <class Index>
  HRESULT GetItem(const Index& index, ItemInterface** result) {
    KX_CLEAR_OUT(result);
    Entries entries;
    KX_TRY(ListItems(entries));

    const KxItemLookup lookup(ItemRules(), entries.size(),
                              [&](std::size_t position) { return NamesOf(entries[position]); });
    std::size_t position = 0;
    KX_TRY(lookup.Find(index, position));
    return WrapItem(entries[position], result);
  }

  HRESULT GetEnumerator(IUnknown** result) {
    KX_CLEAR_OUT(result);
    std::vector<CComPtr<IUnknown>> items;
    KX_TRY(WrapAll(items));
    return KxMakeEnumVariant(items, result);
  }

  HRESULT WrapAll(std::vector<CComPtr<IUnknown>>& items) {
    Entries entries;
    KX_TRY(ListItems(entries));
    items.reserve(entries.size());
    for (const Entry& entry : entries) {
      CComPtr<ItemInterface> item;
      KX_TRY(WrapItem(entry, &item));
      items.emplace_back(static_cast<ItemInterface*>(item));
    }
    return S_OK;
  }
};
