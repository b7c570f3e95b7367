#pragma once

#include <functional>
#include <span>

#include <gtest/gtest.h>

#include "support/late.h"
#include "support/results.h"

// A call that a member refuses, with the code and the whole description that its client reads.
struct RefusalCase {
  const char* what;
  std::function<Late()> call;
  HRESULT code;
  const wchar_t* description;
};

// Each call fails with its code, and a client reads the same description late-bound, from the
// exception, and early-bound, from the error object that the call leaves.
inline void ExpectEachRefusal(std::span<const RefusalCase> cases) {
  for (const RefusalCase& given : cases) {
    SCOPED_TRACE(given.what);
    const Late refused = given.call();
    EXPECT_HR(refused.Result(), given.code);
    EXPECT_EQ(refused.Description(), given.description);
    EXPECT_EQ(ErrorInfoDescription(), refused.Description());
  }
}
