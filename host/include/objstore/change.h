#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Whether a change puts in a value other than the one that it takes out. A transaction whose
// changes all leave their values as they were leaves the document as it was, and is no undo step.
enum class RSeEffect { kChanges, kLeavesAsItWas };

class RSeIDed;

// One entry of the journal. It is its own inverse: toggling it does, undoes and redoes the change.
class RSeChange {
 public:
  explicit RSeChange(RSeEffect effect = RSeEffect::kChanges) : effect_(effect) {}
  virtual ~RSeChange() = default;
  virtual void Toggle() = 0;

  bool LeavesAsItWas() const { return effect_ == RSeEffect::kLeavesAsItWas; }

  // The object that the change stamps, each time it is played back as when it was made; null for
  // a change that leaves the stamp.
  const RSeIDed* Stamped() const { return stamped_; }
  void SetStamped(const RSeIDed* object) { stamped_ = object; }

 private:
  RSeEffect effect_;
  const RSeIDed* stamped_ = nullptr;
};

// The change that a function object makes.
template <class Function>
class RSeChangeOf final : public RSeChange {
 public:
  explicit RSeChangeOf(Function toggle, RSeEffect effect = RSeEffect::kChanges)
      : RSeChange(effect), toggle_(std::move(toggle)) {}
  void Toggle() override { toggle_(); }

 private:
  Function toggle_;
};

// Whether two values are the same to their last bit, where that can be told without knowing
// their type: values copied as bytes compare as bytes (so -0 is not 0, and a point is not another
// that is near it), texts and lists of such values element by element. Any other value is taken to
// differ, so that a change is never taken for none.
template <class T>
struct RSeExactly {
  static bool Same(const T& left, const T& right) {
    if constexpr (std::is_trivially_copyable_v<T>) {
      return std::memcmp(&left, &right, sizeof(T)) == 0;
    } else {
      return false;
    }
  }
};

template <class Char, class Traits, class Allocator>
struct RSeExactly<std::basic_string<Char, Traits, Allocator>> {
  static bool Same(const std::basic_string<Char, Traits, Allocator>& left,
                   const std::basic_string<Char, Traits, Allocator>& right) {
    return left == right;
  }
};

template <class T, class Allocator>
struct RSeExactly<std::vector<T, Allocator>> {
  static bool Same(const std::vector<T, Allocator>& left, const std::vector<T, Allocator>& right) {
    if (left.size() != right.size()) {
      return false;
    }
    for (std::size_t index = 0; index < left.size(); ++index) {
      if (!RSeExactly<T>::Same(left[index], right[index])) {
        return false;
      }
    }
    return true;
  }
};

template <class T>
struct RSeExactly<std::optional<T>> {
  static bool Same(const std::optional<T>& left, const std::optional<T>& right) {
    return left.has_value() == right.has_value() &&
           (!left.has_value() || RSeExactly<T>::Same(*left, *right));
  }
};

// What putting `incoming` in place of `held` does.
template <class T>
RSeEffect RSeEffectOfSetting(const T& held, const T& incoming) {
  return RSeExactly<T>::Same(held, incoming) ? RSeEffect::kLeavesAsItWas : RSeEffect::kChanges;
}

using RSeChanges = std::vector<std::unique_ptr<RSeChange>>;
