#pragma once

#include <utility>

#include "objstore/object.h"

// A value of a stored object. Changing it is all that undo and redo need.
template <class T>
class RSeField {
 public:
  explicit RSeField(RSeIDed* owner, T value = T()) : owner_(owner), value_(std::move(value)) {}
  RSeField(const RSeField&) = delete;
  RSeField& operator=(const RSeField&) = delete;

  const T& Get() const { return value_; }
  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }

  void Set(T value) {
    const RSeEffect effect = RSeEffectOfSetting(value_, value);
    owner_->Apply([this, other = std::move(value)]() mutable { std::swap(value_, other); },
                  RSeStamping::kStamps, effect);
  }

  // Changes part of a record: `style_.Edit([&](Style& style) { style.width = width; })`.
  template <class Function>
  void Edit(Function edit) {
    T value = value_;
    edit(value);
    Set(std::move(value));
  }

 protected:
  RSeIDed* Owner() const { return owner_; }

 private:
  RSeIDed* owner_;
  T value_;
};
