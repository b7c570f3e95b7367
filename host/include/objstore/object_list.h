#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "objstore/object.h"
#include "objstore/sequence.h"

// A journaled list of distinct objects of the owner's database, in which finding, inserting and
// removing stay cheap at any length. Whoever deletes an object takes it out of the list.
template <class T>
class RSeObjectList {
 public:
  // Walks by position; walk `Items()` to change the list on the way.
  class Iterator {
   public:
    using value_type = T*;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const RSeObjectList* list, std::size_t index) : list_(list), index_(index) {}

    T* operator*() const { return static_cast<T*>(list_->sequence_.At(index_, block_)); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    Iterator operator++(int) {
      const Iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const Iterator& other) const {
      return list_ == other.list_ && index_ == other.index_;
    }

   private:
    const RSeObjectList* list_ = nullptr;
    std::size_t index_ = 0;
    // Where the last object read stood, so that a walk does not look for each one's block.
    mutable std::size_t block_ = 0;
  };

  explicit RSeObjectList(RSeIDed* owner, RSeStamping stamping = RSeStamping::kStamps)
      : owner_(owner), stamping_(stamping) {}

  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }
  std::size_t size() const { return sequence_.Size(); }
  bool empty() const { return size() == 0; }
  T* operator[](std::size_t index) const { return static_cast<T*>(sequence_.At(index)); }

  // Moves at every change but an append at the end, made, undone, redone or aborted alike: while
  // it stays, the first objects that a reader found, as many as the size it read with it, are
  // still those. Not journaled, for it only grows.
  std::uint64_t Reshapes() const { return reshapes_; }
  // The same, but it stays also when the last object is taken out, as an undo of an append does:
  // while it stays, the first objects that a reader found, as many as the smaller of the size it
  // read with it and the size now, are still those.
  std::uint64_t Rearrangements() const { return rearrangements_; }

  std::optional<std::size_t> IndexOf(const T* object) const { return sequence_.IndexOf(object); }
  bool Contains(const T* object) const { return IndexOf(object).has_value(); }

  // A copy of the list, or of those of its objects that are a `Kind`.
  template <class Kind = T>
  std::vector<Kind*> Items() const {
    std::vector<Kind*> items;
    for (T* object : *this) {
      if (Kind* item = KxMetaCast<Kind>(object)) {
        items.push_back(item);
      }
    }
    return items;
  }

  // An object that is in the list already stays where it is.
  void Append(T* object) { Insert(size(), object); }
  void Insert(std::size_t index, T* object) {
    if (!Contains(object)) {
      Exchange(index, object, false);
    }
  }

  bool Remove(T* object) {
    const std::optional<std::size_t> index = IndexOf(object);
    if (index) {
      Exchange(*index, object, true);
    }
    return index.has_value();
  }

 private:
  void Exchange(std::size_t index, RSeIDed* object, bool listed) {
    owner_->Apply(
        [this, index, object, listed]() mutable {
          if (listed || index != sequence_.Size()) {
            ++reshapes_;
          }
          if (index + (listed ? 1 : 0) != sequence_.Size()) {
            ++rearrangements_;
          }
          if (listed) {
            sequence_.EraseAt(index);
          } else {
            sequence_.Insert(index, object);
          }
          listed = !listed;
        },
        stamping_);
  }

  RSeIDed* owner_;
  RSeStamping stamping_;
  RSeSequence sequence_;
  std::uint64_t reshapes_ = 0;
  std::uint64_t rearrangements_ = 0;
};
