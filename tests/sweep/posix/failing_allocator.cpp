/*
 * Replaces malloc, operator new and their relatives for the whole program, so that one chosen
 * allocation of a call can be made to fail. Run resets the count, arms it, makes the call and
 * disarms it again; in between, each allocation made here asks MayAllocate, which numbers it and
 * refuses the chosen one. The rest goes to AddressSanitizer's allocator. The state is plain
 * globals without a lock, so runs must neither nest nor overlap.
 */
#include "sweep/failing_allocator.h"

#include <cerrno>
#include <cstdlib>
#include <new>

// The allocator of AddressSanitizer, which keeps finding overruns and leaks in what is allocated
// here. This file replaces the program's own allocation functions, so it calls that allocator by
// the names under which its runtime exports it.
extern "C" {
void* __interceptor_malloc(size_t size);
void* __interceptor_calloc(size_t count, size_t size);
void* __interceptor_realloc(void* block, size_t size);
void* __interceptor_aligned_alloc(size_t alignment, size_t size);
void __interceptor_free(void* block);
}

namespace {

// One thread calls the members; the others allocate nothing while a call is armed.
bool armed = false;
// Counted from 1, so 0 makes none fail and a run only counts.
size_t failing = 0;
FailingAllocator::Count counted;

// Counts the allocation; false for the one that is to fail.
bool MayAllocate() {
  if (!armed)
    return true;
  // With failing at 3, the first two allocations pass, the third is refused and the fourth passes
  // again, so the code that handles the failure can allocate.
  if (++counted.allocations != failing)
    return true;
  counted.failed = true;
  return false;
}

// Calls the sanitizer's functions directly: going through the malloc below would count each
// operator new twice. An alignment of 0 means the default one.
void* Allocate(size_t size, bool throws, size_t alignment = 0) {
  void* block = nullptr;
  if (MayAllocate()) {
    // operator new must not return null for a size of 0, so it asks for one byte.
    const size_t bytes = size ? size : 1;
    // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become (20 + 15) / 16 * 16 =
    // 32.
    block = alignment ? __interceptor_aligned_alloc(alignment,
                                                    (bytes + alignment - 1) / alignment * alignment)
                      : __interceptor_malloc(bytes);
  }
  // Marks a null that only the caller's own check can notice. The malloc family does not set it.
  if (!block && !throws)
    counted.failedQuietly = true;
  if (!block && throws)
    throw std::bad_alloc();
  return block;
}

}  // namespace

bool FailingAllocator::IsPresent() {
  return true;
}

FailingAllocator::Count FailingAllocator::Run(size_t failingAllocation,
                                              const std::function<void()>& call) {
  // Reset before arming, so that nothing from an earlier run is counted.
  counted = {};
  failing = failingAllocation;
  armed = true;
  try {
    call();
  } catch (...) {
    // Disarmed before the exception goes on, or the caller's own allocations would be counted and
    // might fail. The caller then gets no count.
    armed = false;
    throw;
  }
  armed = false;
  return counted;
}

extern "C" {

void* malloc(size_t size) {
  if (MayAllocate())
    return __interceptor_malloc(size);
  errno = ENOMEM;
  return nullptr;
}

void* calloc(size_t count, size_t size) {
  if (MayAllocate())
    return __interceptor_calloc(count, size);
  errno = ENOMEM;
  return nullptr;
}

// A refused call leaves the old block untouched and still owned by the caller, as the C standard
// demands.
void* realloc(void* block, size_t size) {
  if (MayAllocate())
    return __interceptor_realloc(block, size);
  errno = ENOMEM;
  return nullptr;
}

// Freeing is not counted and goes on as usual while a call is armed.
void free(void* block) {
  __interceptor_free(block);
}

}  // extern "C"

void* operator new(size_t size) {
  return Allocate(size, true);
}

void* operator new[](size_t size) {
  return Allocate(size, true);
}

// The nothrow forms must pass false: an exception that left a noexcept function would end the
// program.
void* operator new(size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, false);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, false);
}

void* operator new(size_t size, std::align_val_t alignment) {
  return Allocate(size, true, static_cast<size_t>(alignment));
}

void* operator new[](size_t size, std::align_val_t alignment) {
  return Allocate(size, true, static_cast<size_t>(alignment));
}

void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, false, static_cast<size_t>(alignment));
}

void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, false, static_cast<size_t>(alignment));
}

// Each form of delete ends in the same free, because Allocate takes its blocks from the malloc
// side whatever their size or alignment.
void operator delete(void* block) noexcept {
  __interceptor_free(block);
}

void operator delete[](void* block) noexcept {
  __interceptor_free(block);
}

void operator delete(void* block, size_t) noexcept {
  __interceptor_free(block);
}

void operator delete[](void* block, size_t) noexcept {
  __interceptor_free(block);
}

void operator delete(void* block, const std::nothrow_t&) noexcept {
  __interceptor_free(block);
}

void operator delete[](void* block, const std::nothrow_t&) noexcept {
  __interceptor_free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
  __interceptor_free(block);
}

void operator delete[](void* block, std::align_val_t) noexcept {
  __interceptor_free(block);
}

void operator delete(void* block, size_t, std::align_val_t) noexcept {
  __interceptor_free(block);
}

void operator delete[](void* block, size_t, std::align_val_t) noexcept {
  __interceptor_free(block);
}

void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  __interceptor_free(block);
}

void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
  __interceptor_free(block);
}
