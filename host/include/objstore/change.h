#pragma once

#include <memory>
#include <utility>
#include <vector>

// One entry of the journal. It is its own inverse: toggling it does, undoes and redoes the change.
class RSeChange {
 public:
  virtual ~RSeChange() = default;
  virtual void Toggle() = 0;
};

// The change that a function object makes.
template <class Function>
class RSeChangeOf final : public RSeChange {
 public:
  explicit RSeChangeOf(Function toggle) : toggle_(std::move(toggle)) {}
  void Toggle() override { toggle_(); }

 private:
  Function toggle_;
};

using RSeChanges = std::vector<std::unique_ptr<RSeChange>>;
