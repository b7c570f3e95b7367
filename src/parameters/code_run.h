#pragma once

#include <optional>

// Consecutive codes of clients that stand for consecutive values of the host.
template <class Code, class Value>
class KxCodeRun {
 public:
  constexpr KxCodeRun(Code first, Code last, Value firstValue)
      : first_(first), last_(last), offset_(static_cast<int>(firstValue) - first) {}

  constexpr bool Has(Code code) const { return first_ <= code && code <= last_; }

  // For a code that the run has.
  constexpr Value ValueOf(Code code) const { return static_cast<Value>(code + offset_); }

  constexpr std::optional<Code> CodeOf(Value value) const {
    const auto code = static_cast<Code>(static_cast<int>(value) - offset_);
    return Has(code) ? std::optional(code) : std::nullopt;
  }

 private:
  Code first_;
  Code last_;
  int offset_;
};
