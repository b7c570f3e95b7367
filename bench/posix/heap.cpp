#include "heap.h"

#include <cstddef>

// The Linux build always runs under the address sanitizer, whose allocator keeps the count; GCC
// ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

double HeapBytesInUse() {
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
}
