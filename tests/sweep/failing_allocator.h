#pragma once

#include <cstddef>
#include <functional>

// Makes one allocation of one call fail, in the Linux test programs; elsewhere nothing fails. While
// a call is armed, its allocations are counted, all of them: operator new in every form and
// malloc, calloc and realloc, in the library and the host alike. The allocation `failing` (the
// first is 1) throws std::bad_alloc, or returns null where that is how it fails; the others go
// through. Nothing is counted outside the armed call.
namespace FailingAllocator {

// What happened during an armed call.
struct Count {
  size_t allocations = 0;
  bool failed = false;
  // The one that failed was asked for without exceptions, by code that does without it.
  bool failedQuietly = false;
};

// Whether allocations can be made to fail in this program.
bool IsPresent();

// Runs `call`, armed. With `failing` 0, every allocation goes through and is counted.
Count Run(size_t failing, const std::function<void()>& call);

}  // namespace FailingAllocator
