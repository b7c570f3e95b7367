#include "sweep/failing_allocator.h"

// The Windows build counts nothing and fails nothing.
bool FailingAllocator::IsPresent() {
  return false;
}

FailingAllocator::Count FailingAllocator::Run(size_t, const std::function<void()>& call) {
  call();
  return {};
}
