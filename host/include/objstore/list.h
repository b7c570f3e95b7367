/*
 * Keeps a vector that changes only through the owner's `Apply`, as closures that undo themselves
 * when run again. Replacing an item or the whole list swaps it with the value the closure holds,
 * while insertion and removal share one toggle. Reads go straight to the vector.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "objstore/object.h"

// A journaled list of values. For a long list of objects, use `RSeObjectList`.
template <class T>
class RSeList {
 public:
  explicit RSeList(RSeIDed* owner, std::vector<T> items = {})
      : owner_(owner), items_(std::move(items)) {}
  RSeList(const RSeList&) = delete;
  RSeList& operator=(const RSeList&) = delete;

  const std::vector<T>& Items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](std::size_t index) const { return items_[index]; }

  std::optional<std::size_t> IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? std::nullopt : std::optional<std::size_t>(found - begin());
  }
  bool Contains(const T& item) const { return IndexOf(item).has_value(); }

  void Append(T item) { Insert(size(), std::move(item)); }
  void Insert(std::size_t index, T item) { Exchange(index, std::move(item)); }
  void EraseAt(std::size_t index) { Exchange(index, std::nullopt); }

  // Erases the first item equal to `item`, and tells whether there was one.
  bool Remove(const T& item) {
    const std::optional<std::size_t> index = IndexOf(item);
    if (index) {
      EraseAt(*index);
    }
    return index.has_value();
  }

  void SetAt(std::size_t index, T item) {
    // Worked out before the capture below moves `item` away; `index` is not checked and must be
    // below `size()`.
    const RSeEffect effect = RSeEffectOfSetting(items_[index], item);
    owner_->Apply(
        [this, index, other = std::move(item)]() mutable { std::swap(items_[index], other); },
        RSeStamping::kStamps, effect);
  }

  void Assign(std::vector<T> items) {
    const RSeEffect effect = RSeEffectOfSetting(items_, items);
    owner_->Apply([this, other = std::move(items)]() mutable { items_.swap(other); },
                  RSeStamping::kStamps, effect);
  }

 private:
  // Puts `outside` into the list, or takes the item at `index` out when there is none.
  void Exchange(std::size_t index, std::optional<T> outside) {
    // With [a, b, c], `EraseAt(1)` moves b into `outside` and leaves [a, c]; the next run finds
    // `outside` filled and puts b back at 1. An insertion may use `index` equal to `size()`, a
    // removal may not.
    owner_->Apply([this, index, outside = std::move(outside)]() mutable {
      const auto position = items_.begin() + index;
      if (outside) {
        items_.insert(position, std::move(*outside));
        // Moving from an optional's value leaves it engaged, so without this reset the next run
        // would insert again instead of taking the item out.
        outside.reset();
      } else {
        outside = std::move(*position);
        items_.erase(position);
      }
    });
  }

  RSeIDed* owner_;
  std::vector<T> items_;
};
