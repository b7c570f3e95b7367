#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/com.h"

// Where an enumerator stands in a list whose size it is told.
class KxEnumPosition {
 public:
  size_t Index() const { return index_; }
  void Advance() { ++index_; }

  HRESULT Reset() {
    index_ = 0;
    return S_OK;
  }

  // How many of the wanted items are left.
  ULONG Available(ULONG wanted, size_t size) const {
    return static_cast<ULONG>(std::min<size_t>(wanted, size - std::min(index_, size)));
  }

  HRESULT Skip(ULONG count, size_t size) {
    const ULONG skipped = Available(count, size);
    index_ += skipped;
    return skipped == count ? S_OK : S_FALSE;
  }

 private:
  size_t index_ = 0;
};

// Whether a client's index, which counts from 1, names an item of the list.
inline bool KxIsItemIndex(LONG index, size_t size) {
  return index >= 1 && static_cast<size_t>(index) <= size;
}
