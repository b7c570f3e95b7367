#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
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

  template <class Lookup>
  Value ValueOr(const Lookup& key, Value fallback = Value()) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  void Set(Key key, Value value) { Exchange(std::move(key), std::move(value)); }
  void Erase(Key key) { Exchange(std::move(key), std::nullopt); }

 private:
  void Exchange(Key key, std::optional<Value> outside) {
    owner_->Apply([this, key = std::move(key), outside = std::move(outside)]() mutable {
      std::optional<Value> inside;
      if (auto entry = entries_.extract(key)) {
        inside = std::move(entry.mapped());
      }
      if (outside) {
        entries_.emplace(key, std::move(*outside));
      }
      outside = std::move(inside);
    });
  }

  RSeIDed* owner_;
  std::map<Key, Value, Less> entries_;
};
