#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "core/object.h"

// An owner's automation objects by key, so that one model object is one automation object.
template <class Key, class Class, KxKeep keep = KxKeep::kWhileInUse, class Less = std::less<Key>>
class KxCache {
 public:
  KxCache() = default;
  KxCache(const KxCache&) = delete;
  KxCache& operator=(const KxCache&) = delete;
  ~KxCache() { Clear(); }

  CComPtr<Class> Find(const Key& key) const {
    const auto found = entries_.find(key);
    return CComPtr<Class>(found == entries_.end() ? nullptr : found->second.Object());
  }

  // The object of `key`, or else a new `Concrete` made from the arguments. Null when memory is
  // exhausted.
  template <class Concrete = Class, class... Arguments>
  CComPtr<Class> GetOrCreate(const Key& key, Arguments&&... arguments) {
    if (CComPtr<Class> cached = Find(key))
      return cached;
    return Insert(key, KxNew<Concrete>(std::forward<Arguments>(arguments)...));
  }

  // Keeps `object`, which the caller holds and no other cache does, in place of any other under
  // `key`. Null when `object` is, or memory is exhausted.
  CComPtr<Class> Insert(const Key& key, Class* object) {
    if (!object)
      return {};
    Erase(key);
    const HRESULT inserted = KxCatchAllocation([&] {
      const auto position = entries_.try_emplace(key).first;
      position->second.Keep(*object, entries_, position->first);
      return S_OK;
    });
    return CComPtr<Class>(SUCCEEDED(inserted) ? object : nullptr);
  }

  // An entry is taken out before it is destroyed, since its object may release its neighbours.
  void Erase(const Key& key) { entries_.extract(key); }

  // Files the object of `from` under `to`, which no object has, allocating nothing.
  void Move(const Key& from, const Key& to) {
    auto entry = entries_.extract(from);
    if (entry) {
      entry.key() = to;
      entries_.insert(std::move(entry));
    }
  }

  void Clear() {
    while (!entries_.empty())
      entries_.extract(entries_.begin());
  }

  // The objects in key order, held so that the cache may change while they are visited.
  std::vector<CComPtr<Class>> Objects() const {
    std::vector<CComPtr<Class>> objects;
    for (const auto& [key, entry] : entries_)
      objects.emplace_back(entry.Object());
    return objects;
  }

  std::size_t Size() const { return entries_.size(); }

 private:
  class Entry;
  using Entries = std::map<Key, Entry, Less>;

  class Entry final : public KxHold {
   public:
    Entry() : KxHold(keep) {}

    Class* Object() const { return static_cast<Class*>(Held()); }

    void Keep(Class& object, Entries& entries, const Key& key) {
      entries_ = &entries;
      key_ = &key;
      Take(object);
    }

   private:
    void Leave() override { entries_->extract(*key_); }

    Entries* entries_ = nullptr;
    const Key* key_ = nullptr;
  };

  Entries entries_;
};
