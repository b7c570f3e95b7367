#pragma once

#include <compare>

#include "platform/com.h"
#include "platform/export.h"

// A GUID that can be ordered and drawn at random. It starts as all zeroes.
class KX_HOST_API UTxGUID {
 public:
  constexpr UTxGUID() = default;
  constexpr UTxGUID(const GUID& guid) : guid_(guid) {}

  constexpr const GUID& GetGUID() const { return guid_; }
  bool IsNull() const { return *this == UTxGUID(); }
  void Randomize();
  std::strong_ordering Compare(const UTxGUID& other) const;

  friend bool operator==(const UTxGUID& a, const UTxGUID& b) { return std::is_eq(a.Compare(b)); }
  friend std::strong_ordering operator<=>(const UTxGUID& a, const UTxGUID& b) {
    return a.Compare(b);
  }

 private:
  GUID guid_{};
};
