/*
 * Walks the C runtime heap and adds up the sizes of the blocks in use.
 */
#include "heap.h"

#include <malloc.h>

#include <cstddef>

double HeapBytesInUse() {
  std::size_t bytes = 0;
  for (_HEAPINFO block{}; _heapwalk(&block) == _HEAPOK;) {
    if (block._useflag == _USEDENTRY)
      bytes += block._size;
  }
  return static_cast<double>(bytes);
}
