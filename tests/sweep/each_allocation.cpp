/*
 * Repeats the call with a later allocation failing each time, and compares digests of the
 * databases taken before and after a refused attempt.
 */
#include "sweep/each_allocation.h"

#include "support/host_test.h"
#include "sweep/failing_allocator.h"
#include "sweep/store_digest.h"

void ExpectEachAllocationFailureRefused(const std::vector<RSeDatabase*>& databases,
                                        const std::function<HRESULT()>& call) {
  for (size_t failing = 1;; ++failing) {
    const std::uint64_t before = DigestOf(databases);
    HRESULT result = E_FAIL;
    const FailingAllocator::Count counted =
        FailingAllocator::Run(failing, [&] { result = call(); });
    // No allocation failed, so the call made fewer than `failing`: one that makes three ends here
    // at four.
    if (!counted.failed) {
      ASSERT_OK(result);
      return;
    }
    if (SUCCEEDED(result)) {
      EXPECT_TRUE(counted.failedQuietly) << "it succeeds with allocation " << failing << " failing";
      return;
    }
    EXPECT_HR(result, E_OUTOFMEMORY) << "allocation " << failing;
    ASSERT_EQ(DigestOf(databases), before) << "allocation " << failing;
  }
}
