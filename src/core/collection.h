#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/enumerators/enum_variant.h"
#include "core/item_lookup.h"
#include "core/list_stamp.h"
#include "core/stock_members.h"

// `Count`, `Item` and `_NewEnum` of a collection of the model. `Base` is the KxAutomation; a
// collection says how to list its entries and how to wrap one, and if it has names, how to read
// them. As in KxAutomation, the interface picks the members it declares.
//
// For `Count` and `Item`, the last list is kept with the revision of the store that it was made at,
// and is made again only once that differs, so a loop over `Item(i)` lists once. A collection whose
// entries depend on anything but the store says so in `ListFollowsStore`, and is listed on every
// call.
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

  // False where the entries depend on something that is not in the store, such as what the
  // library itself holds.
  virtual bool ListFollowsStore() const { return true; }

  // Lists for `Count` and `Item`. A collection that keeps its list between calls may hand out the
  // one it keeps, unchanged while it is shared, rather than a copy of it.
  virtual HRESULT ListShared(std::shared_ptr<const Entries>& entries) {
    auto fresh = std::make_shared<Entries>();
    KX_TRY(ListItems(*fresh));
    entries = std::move(fresh);
    return S_OK;
  }

  HRESULT GetCount(LONG* count) {
    KX_CLEAR_OUT(count);
    Listed entries;
    KX_TRY(GetEntries(entries));
    *count = static_cast<LONG>(entries->size());
    return S_OK;
  }

  template <class Index>
  HRESULT GetItem(const Index& index, ItemInterface** result) {
    KX_CLEAR_OUT(result);
    Listed listed;
    KX_TRY(GetEntries(listed));

    const Entries& entries = *listed;
    const KxItemLookup lookup(ItemRules(), entries.size(),
                              [&](std::size_t position) { return NamesOf(entries[position]); });
    std::size_t position = 0;
    KX_TRY(lookup.Find(index, position));
    return WrapItem(entries[position], result);
  }

  // An enumeration lists afresh and keeps nothing.
  HRESULT GetEnumerator(IUnknown** result) {
    KX_CLEAR_OUT(result);
    Entries entries;
    KX_TRY(ListItems(entries));
    return Enumerate(std::move(entries), result);
  }

  // The enumerator of what was just listed, with every entry wrapped at once. A collection whose
  // entries stay safe to keep once their objects are gone may wrap each only as it is handed out
  // (`CKxWrappingEnum`), so that a walk does not keep an object alive for every entry.
  virtual HRESULT Enumerate(Entries entries, IUnknown** result) {
    std::vector<CComPtr<IUnknown>> items;
    KX_TRY(WrapAll(entries, items));
    return KxMakeEnumVariant(items, result);
  }

  HRESULT WrapAll(std::vector<CComPtr<IUnknown>>& items) {
    Entries entries;
    KX_TRY(ListItems(entries));
    return WrapAll(entries, items);
  }

  HRESULT WrapAll(const Entries& entries, std::vector<CComPtr<IUnknown>>& items) {
    items.reserve(entries.size());
    for (const Entry& entry : entries) {
      CComPtr<ItemInterface> item;
      KX_TRY(WrapItem(entry, &item));
      items.emplace_back(static_cast<ItemInterface*>(item));
    }
    return S_OK;
  }

 private:
  // Shared, so that a list stays whole for the caller while wrapping an entry lists again.
  using Listed = std::shared_ptr<const Entries>;

  HRESULT GetEntries(Listed& entries) {
    const KxListStamp now = KxListStamp::Now();
    if (listed_ && listedAt_ == now && ListFollowsStore()) {
      entries = listed_;
      return S_OK;
    }
    listed_.reset();
    Listed fresh;
    KX_TRY(ListShared(fresh));
    entries = std::move(fresh);
    // Listing may itself have changed the store, and then the list is already out of date.
    if (ListFollowsStore() && KxListStamp::Now() == now) {
      listed_ = entries;
      listedAt_ = now;
    }
    return S_OK;
  }

  Listed listed_;
  KxListStamp listedAt_;
};
