#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <ranges>
#include <utility>

#include "objstore/object.h"

// A journaled ordered map.
template <class Key, class Value, class Less = std::less<>>
class RSeMap {
 public:
  explicit RSeMap(RSeIDed* owner) : owner_(owner) {}
  RSeMap(const RSeMap&) = delete;
  RSeMap& operator=(const RSeMap&) = delete;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  template <class Lookup>
  const Value* Find(const Lookup& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : &found->second;
  }

  // The entries from `first` up to, and without, `last`.
  template <class Lookup>
  std::ranges::subrange<typename std::map<Key, Value, Less>::const_iterator> Between(
      const Lookup& first, const Lookup& last) const {
    return {entries_.lower_bound(first), entries_.lower_bound(last)};
  }

  template <class Lookup>
  Value ValueOr(const Lookup& key, Value fallback = Value()) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  void Set(Key key, Value value) {
    std::map<Key, Value, Less> made;
    Key lookup = key;
    made.emplace(std::move(key), std::move(value));
    Exchange(std::move(lookup), made.extract(made.begin()));
  }
  void Erase(Key key) { Exchange(std::move(key), Node()); }

 private:
  using Node = typename std::map<Key, Value, Less>::node_type;

  // Puts the entry `outside` in place of the one under `key`, or only takes that one out when
  // `outside` is empty. The entry is made beforehand and the one taken out is kept whole, so that
  // neither the change nor its rollback, undo or redo allocates: none of them can stop half-way.
  void Exchange(Key key, Node outside) {
    owner_->Apply([this, key = std::move(key), outside = std::move(outside)]() mutable {
      Node inside = entries_.extract(key);
      if (!outside.empty()) {
        entries_.insert(std::move(outside));
      }
      outside = std::move(inside);
    });
  }

  RSeIDed* owner_;
  std::map<Key, Value, Less> entries_;
};
