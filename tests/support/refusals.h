#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "support/late.h"
#include "support/results.h"

// A call that a member refuses, and what its client must read of it.
struct Refusal {
  Late refused;
  HRESULT code;
  std::wstring description;
};

// Each refusal keeps its code, and a client that binds late reads the whole description.
inline void ExpectRefusals(std::span<const Refusal> refusals) {
  for (const Refusal& given : refusals) {
    SCOPED_TRACE(testing::PrintToString(given.description));
    EXPECT_HR(given.refused.Result(), given.code);
    EXPECT_EQ(given.refused.Description(), given.description);
  }
}
