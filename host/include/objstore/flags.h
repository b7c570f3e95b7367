#pragma once

#include <cstdint>

#include "objstore/field.h"

// A journaled word of flags. `Flag` is an enumeration of masks, or a plain unsigned number.
template <class Flag>
class RSeFlags {
 public:
  explicit RSeFlags(RSeIDed* owner, Flag initial = Flag()) : bits_(owner, Mask(initial)) {}

  bool Has(Flag flag) const { return (*bits_ & Mask(flag)) != 0; }

  void Set(Flag flag, bool on) {
    const std::uint32_t bits = on ? *bits_ | Mask(flag) : *bits_ & ~Mask(flag);
    if (bits != *bits_) {
      bits_.Set(bits);
    }
  }

 private:
  static std::uint32_t Mask(Flag flag) { return static_cast<std::uint32_t>(flag); }

  RSeField<std::uint32_t> bits_;
};
