#pragma once

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/com.h"

// Values end to end, without padding, in the processor's byte order (little-endian).
class UTxByteWriter {
 public:
  template <class Value>
  requires std::is_trivially_copyable_v<Value>
  void Write(const Value& value) {
    WriteBytes({reinterpret_cast<const BYTE*>(&value), sizeof value});
  }

  void WriteBytes(std::span<const BYTE> bytes) {
    std::ranges::copy(bytes, std::back_inserter(bytes_));
  }

  std::span<const BYTE> Bytes() const { return bytes_; }

 private:
  std::vector<BYTE> bytes_;
};

// Reads what UTxByteWriter wrote. A read that would pass the end takes nothing and answers false.
class UTxByteReader {
 public:
  explicit UTxByteReader(std::span<const BYTE> bytes) : rest_(bytes) {}

  template <class Value>
  requires std::is_trivially_copyable_v<Value>
  [[nodiscard]] bool Read(Value& value) {
    std::span<const BYTE> bytes;
    if (!ReadBytes(sizeof value, bytes))
      return false;
    std::memcpy(&value, bytes.data(), sizeof value);
    return true;
  }

  // The count is checked against the block before anything is allocated.
  template <class Value>
  [[nodiscard]] bool ReadList(std::size_t count, std::vector<Value>& values) {
    if (count > rest_.size() / sizeof(Value))
      return false;
    values.resize(count);
    return std::ranges::all_of(values, [this](Value& value) { return Read(value); });
  }

  [[nodiscard]] bool ReadBytes(std::size_t count, std::span<const BYTE>& bytes) {
    if (count > rest_.size())
      return false;
    bytes = rest_.first(count);
    rest_ = rest_.subspan(count);
    return true;
  }

  std::span<const BYTE> Rest() const { return rest_; }

 private:
  std::span<const BYTE> rest_;
};
